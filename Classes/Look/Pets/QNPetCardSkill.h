#pragma once

#include <vector>

#include "PBCommon.pb.h"
#include "PBForward.h"
#include "UI/QNLayer.h"
#include "UI/QNTable.h"

namespace qan {

class Button;
class Label;
class NineSlice;
class QNLongPress;
class QNPetCardListener;
class Sprite;
class TextLabel;
struct QNSkillData;

enum class QNPetCardSkillCellState { MaxLevel = 0, Upgradable = 1, NotOpen = 2 };

/// One skill of a unit, "ccbi/petlist_card_skillcell.ccbi": icon, name, level, what opens it while it is locked, and an
/// upgrade button. Held, it has the card's listener show its description.
class QNPetCardSkillCell : public QNLayer {
public:
    void setSkill(const protocol::TalentData& talent, const QNSkillData& skill, QNPetCardListener* listener);
    QNPetCardSkillCellState state() const { return m_state; }

    void setName(const std::string& name);
    void setLevel(int level);
    void setCoin(int coins);
    void setStone(int stones);
    void setSkillIcon(int iconId);
    void setOpenCondition(const std::string& condition);
    void setState(QNPetCardSkillCellState state);
    void setBackground(int kind);

    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;

private:
    void updateState();
    void showDescription();
    void hideDescription();

    const QNSkillData* m_skill = nullptr;
    QNPetCardListener* m_listener = nullptr;
    QNPetCardSkillCellState m_state = QNPetCardSkillCellState::Upgradable;
    bool m_tipShown = false;
    RefPtr<Label> m_coin;
    RefPtr<Label> m_stone;
    RefPtr<NineSlice> m_board;
    RefPtr<Sprite> m_skillBorder;
    RefPtr<Button> m_upBtn;
    RefPtr<Label> m_lv;
    RefPtr<Label> m_name;
    RefPtr<Node> m_ct;
    RefPtr<Sprite> m_icon;
    RefPtr<TextLabel> m_openCondition;
    RefPtr<QNLongPress> m_press;
};

/// The overlay of a card with the unit's skills, one row each, in a list that scrolls.
class QNPetCardSkill : public QNLayer {
public:
    explicit QNPetCardSkill(QNPetCardListener* listener) : m_listener(listener) {}

    bool init() override;
    /// Keeps a copy; null changes nothing.
    void setSkills(const MessageList<protocol::TalentData>* talents);
    QNTable* table() const { return m_table.get(); }

private:
    void fill(QNPetCardSkillCell& row, int index);

    QNPetCardListener* m_listener;
    std::vector<protocol::TalentData> m_talents;
    RefPtr<QNTable> m_table;
};

}  // namespace qan
