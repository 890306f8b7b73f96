#pragma once

#include <memory>

#include "PBForward.h"
#include "UI/Qan/QNDetail.h"

namespace qan {

/// The pop-up that describes another player's escort, and what robbing it would yield.
class QNGoddessDetail : public QNDetail {
public:
    explicit QNGoddessDetail(const protocol::PBGoddessInfo* info) { setGoddessInfo(info); }

    /// Keeps a copy. Null changes nothing.
    void setGoddessInfo(const protocol::PBGoddessInfo* info);
    const protocol::PBGoddessInfo* getGoddessInfo() const { return m_goddessInfo.get(); }

private:
    std::shared_ptr<const protocol::PBGoddessInfo> m_goddessInfo;
};

}  // namespace qan
