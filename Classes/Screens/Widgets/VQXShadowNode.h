#pragma once

#include "actions/Action.h"
#include "scene/Node.h"

namespace qan {

/// Wraps a node, and leaves a fading picture of it behind each time that it is scaled through the wrapper.
class VQXShadowNode : public Node {
public:
    explicit VQXShadowNode(Node* wrapped);

    /// These two concern the wrapped node's scale.
    float getScale() const { return m_wrapped->scale().x; }
    void setScale(float scale);
    /// Leaves a lasting picture of the wrapped node, and doubles its scale a moment later.
    void setEffect();

    bool init() override { return m_wrapped != nullptr; }

private:
    Node* addSnapshot(Size size);

    RefPtr<Node> m_wrapped;
};

/// Scales a node in steps: one each time that more than a fifth of the duration has gone by since the last.
class VQXSHadowScale : public Action {
public:
    VQXSHadowScale(float duration, float endScale) : Action(duration), m_endScale(endScale) {}

    void begin(Node& node) override;
    void seek(Node& node, double time) override;

private:
    float m_endScale;
    float m_startScale = 1;
    float m_lastStep = 0;
};

}  // namespace qan
