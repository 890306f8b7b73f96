#pragma once

#include <array>

#include "UI/QNLayer.h"
#include "scene/Sprite.h"
#include "widgets/Button.h"

namespace qan {

class QNTeamCtrlsListener;

/// The posture picker of the formation: the warrior's, the assassin's and the wizard's buttons, the mark under the
/// hero's own posture, and the way to the bonds' buffs.
class QNTalentList : public QNLayer {
public:
    static constexpr int kPostures = 3;

    void bindLayout(LayoutBinder& layout) override;
    void setListener(QNTeamCtrlsListener* listener) { m_listener = listener; }
    /// Marks the hero's own posture, and locks those not open yet, as the player's record has them.
    void showPostures();
    /// Whether the posture's button shows its lock.
    bool showsLock(int posture) const;
    Button* postureButton(int posture) const;

private:
    void onPostureTap(int posture);

    std::array<RefPtr<Button>, kPostures> m_talents;
    std::array<RefPtr<Sprite>, kPostures> m_locks;
    QNTeamCtrlsListener* m_listener = nullptr;
};

}  // namespace qan
