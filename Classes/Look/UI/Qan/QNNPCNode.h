#pragma once

#include <string_view>

#include "UI/Qan/QNUnitNode.h"

namespace qan {

class QNNPCNode;

/// Told of a tap on a figure.
class QNNPCNodeListener {
public:
    virtual void NPCTouchedNotify(QNNPCNode& figure) = 0;

protected:
    ~QNNPCNodeListener() = default;
};

/// A character standing in a scene or on a card, with its feet at the node's position. It faces left at first.
class QNNPCNode : public Layer {
public:
    /// A pet, a monster or one of the townsfolk.
    explicit QNNPCNode(int ccbId);
    /// The hero.
    QNNPCNode(int posture, int gender);
    /// Whatever the layout shows; null gives an empty figure.
    explicit QNNPCNode(Node* layout);

    bool init() override;

    /// -1 for the hero.
    int npcId() const { return m_npcId; }

    void runAnimation(std::string_view name);
    void turnLeft();
    void turnRight();
    bool isLeft() const;
    /// Scales the body without its shadow, and makes it face left.
    void setNPCScale(float scale);
    void showShadow(bool show);
    void fadeOut(float duration, float delay = 0);

    /// Told of a tap on the figure's box, which stands on its feet. Without one the figure takes no touch.
    QNNPCNodeListener* m_listener = nullptr;

private:
    RefPtr<Node> m_layout;
    RefPtr<Node> m_body;
    RefPtr<Node> m_shadow;
    float m_scale = 1;
    int m_npcId = -1;
};

}  // namespace qan
