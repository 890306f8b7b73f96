#pragma once

#include "layout/LayoutBinder.h"
#include "scene/Layer.h"

namespace qan {

/// The timelines that every figure has. An attack or a skill numbered 1 moves to its target; 2 stays in place.
inline constexpr char kNormalAction[] = "normal";
inline constexpr char kRunAction[] = "run";
inline constexpr char kEncounterAction[] = "encounter";
inline constexpr char kAttack1Action[] = "attack1";
inline constexpr char kAttack2Action[] = "attack2";
inline constexpr char kSkill1Action[] = "skill1";
inline constexpr char kSkill2Action[] = "skill2";
inline constexpr char kHurtAction[] = "hurt";
inline constexpr char kDeadAction[] = "dead";
inline constexpr char kRageAction[] = "rage";

/// Is told of the marks in a figure's attack timelines.
class QNUnitNodeListener {
public:
    virtual void onAttackToBodyNotify() = 0;
    virtual void onBeginMoveNotify() = 0;
    virtual void onMoveEndNotify() = 0;
    virtual void onMoveBackNotify() = 0;

protected:
    ~QNUnitNodeListener() = default;
};

/// The root of every figure's layout.
class QNUnitNode : public Layer, public LayoutOwner {
public:
    static constexpr int kBodyTag = 10;
    static constexpr int kBoxTag = 11;
    static constexpr char kBeginMoveMark[] = "onBeginMove";
    static constexpr char kMoveEndMark[] = "onMoveEnd";

    /// Adds a figure's layout to `parent`, and its body beside it, so that the body can be turned and faded as one
    /// piece. Gives the body; null when there is no layout or it has none.
    static Node* addUnitChild(Node* layout, Node& parent);
    /// How wide and high the figure stands; nothing when its layout does not say.
    static Size figureSize(const Node* layout);

    void setListener(QNUnitNodeListener* listener) { m_listener = listener; }

    void bindLayout(LayoutBinder& layout) override;

private:
    QNUnitNodeListener* m_listener = nullptr;
};

}  // namespace qan
