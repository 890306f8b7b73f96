#pragma once

#include <array>
#include <functional>

#include "UI/QNLayer.h"

namespace qan {

class EditBox;
struct TestAttack;

/// A developer's panel that sets the move type, skill and figure of the hero in a test battle.
class QNTestBattleMenu : public QNLayer {
public:
    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;

    void setValue(const TestAttack& attack);

    std::function<void(const TestAttack&)> onConfirm;

private:
    enum Field { kMoveType, kSkill, kPet, kFieldCount };

    int valueOf(Field field) const;
    void confirmClick();

    std::array<RefPtr<Node>, kFieldCount> m_places;
    std::array<RefPtr<EditBox>, kFieldCount> m_boxes;
};

}  // namespace qan
