#pragma once

#include <array>

#include "UI/QNLayer.h"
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
    /// Moves the mark to the posture, counted from 0; nothing for another number.
    void markPosture(int posture);
    Button* postureButton(int posture) const;

private:
    void onPostureTap(int posture);

    std::array<RefPtr<Button>, kPostures> m_talents;
    QNTeamCtrlsListener* m_listener = nullptr;
};

}  // namespace qan
