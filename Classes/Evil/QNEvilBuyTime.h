#pragma once

#include <string>

#include "PBForward.h"
#include "UI/QNLayer.h"

namespace qan {

class Label;

/// Buying mana, "ccbi/evil_buytime.ccbi": the server's prices, and buttons that buy one point, the most that may be
/// bought, or nothing. A purchase has no reply: the mana comes as a change, which ends the wait, as do a notice and
/// the time-out.
class QNEvilBuyTime : public QNLayer {
public:
    static QNEvilBuyTime* create(const protocol::MsgDemonorAuleBuyInitResponse& terms);

    void setDesc(const std::string& desc);

    void bindLayout(LayoutBinder& layout) override;

private:
    void buyAoli(int count);

    RefPtr<Label> m_desc;
    int m_maximum = 0;
};

}  // namespace qan
