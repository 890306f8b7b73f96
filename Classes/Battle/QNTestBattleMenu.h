#pragma once

#include <array>

#include "UI/QNLayer.h"

namespace qan {

class EditBox;
class QNTestBattleMenuListener;
struct TestAttack;

/// A developer's panel that sets the move type, skill and figure of the hero in a test battle.
class QNTestBattleMenu : public QNLayer {
public:
    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;

    void setValue(const TestAttack& attack);

    /// Without one, "Done" changes nothing and leaves the menu up.
    QNTestBattleMenuListener* m_listener = nullptr;

private:
    enum Field { kMoveType, kSkill, kPet, kFieldCount };

    int valueOf(Field field) const;
    void confirmClick();

    std::array<RefPtr<Node>, kFieldCount> m_places;
    std::array<RefPtr<EditBox>, kFieldCount> m_boxes;
};

}  // namespace qan
