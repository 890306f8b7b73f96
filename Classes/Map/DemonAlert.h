#pragma once

#include <string>

#include "PBForward.h"
#include "scene/Layer.h"

namespace qan {

class TextLabel;
class VQXButton;

/// Announces on a map that the player has met a raid boss, and keeps the button that leads to the raids.
class DemonAlert : public Layer {
public:
    bool init() override;
    void onEnter() override;

    /// During a battle an announcement waits.
    void setInBattle(bool inBattle);

private:
    void evilEncounterPush(const protocol::PBBadgePush& push);
    void handleEvilBegin();
    void showEncounterEffect();
    void encountCCBFinish();
    void flyToButton();

    void initEvilButton();
    void markButton();
    void onEvilClick();
    void onEvilClose();

    RefPtr<VQXButton> m_evilButton;
    RefPtr<Node> m_evilGlow;
    RefPtr<Node> m_badge;
    RefPtr<TextLabel> m_badgeLabel;
    std::string m_evilBadgeText;
    bool m_inBattle = false;
    bool m_evilOpen = false;  // the boss's board opens at once
    bool m_evilPending = false;
};

}  // namespace qan
