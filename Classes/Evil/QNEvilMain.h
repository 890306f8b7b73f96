#pragma once

#include <functional>

#include "UI/QNLayer.h"

namespace qan {

class Button;
class Label;

/// The raid's hub, "ccbi/evil_ruqin.ccbi": the player's feats and feats rank, and the ways on: the list of bosses,
/// with a badge while a new one waits there, the feats awards, the medal shop, the summoning altar, the rankings and
/// the rules. It is opened from the town's menu and from the map's raid button, which may ask to hear of its closing.
class QNEvilMain : public QNLayer {
public:
    static constexpr int kBadgeTag = 10;

    void setCloseCallback(std::function<void()> onClose) { m_onClose = std::move(onClose); }

    void bindLayout(LayoutBinder& layout) override;
    void onEnter() override;

private:
    void updateInfo();
    void evilBtnShowTip(bool show);
    void requestEvilList();
    void requestEvilAward();
    void showRank();

    RefPtr<Label> m_feats;
    RefPtr<Label> m_rank;
    RefPtr<Button> m_evilButton;
    RefPtr<Node> m_glow;
    std::function<void()> m_onClose;
    bool m_raised = false;
};

}  // namespace qan
