#pragma once

#include <array>
#include <optional>
#include <string>

#include "PBCommon.pb.h"
#include "UI/QNLayer.h"
#include "scene/Sprite.h"
#include "text/Label.h"
#include "widgets/Button.h"

namespace qan {

class QNTeamCtrlsListener;

/// One posture's two super talents, of which the player taps the one to fight with. Going back with a choice tells
/// the listener, which asks the server; a locked talent tells what opens it.
class QNTalentInfo : public QNLayer {
public:
    static constexpr int kSuperTalents = 2;

    bool init() override;
    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;
    void setListener(QNTeamCtrlsListener* listener) { m_listener = listener; }

    /// Shows a copy of the posture. A posture with fewer super talents shows only those it has.
    void setPosture(const protocol::PostureData& posture);
    /// Marks the talent of that place, counted from 0, and shows its description.
    void selectSuperTalent(int index);
    /// The posture shown; nothing before the first.
    std::optional<int> postureId() const;
    /// The talent tapped since the posture was shown, or -1.
    int chosenId() const { return m_chosenId; }
    /// The place of the marked talent; nothing while none is.
    std::optional<int> markedIndex() const { return m_marked; }
    Button* talentFrame(int index) const { return m_skills[index].get(); }

private:
    void onTalentTap(int index);
    void onBackClick();
    bool isOpen(int index) const;
    std::string whyLocked(int index) const;

    std::optional<protocol::PostureData> m_posture;
    std::array<RefPtr<Button>, kSuperTalents> m_skills;
    std::array<RefPtr<Label>, kSuperTalents> m_skillNames;
    RefPtr<Label> m_title;
    RefPtr<Label> m_skillDetail;
    RefPtr<Sprite> m_confirm;
    QNTeamCtrlsListener* m_listener = nullptr;
    /// Read once from the layout: the title shows it filled with the posture's name.
    std::string m_titleFormat;
    int m_chosenId = -1;
    std::optional<int> m_marked;
};

}  // namespace qan
