#pragma once

#include "scene/Layer.h"

namespace qan {

/// The toast: it pops up in the middle of the running screen, stays a moment, rises, fades and removes itself.
class VQXPopInfo : public Layer {
public:
    /// To be set before the content, which gives it its size.
    void setBackground(Node* background) { m_background = background; }
    void setContent(Node* content);

    /// Appears after `order` other toasts have had their turn.
    void show(int order);

private:
    void appear();

    RefPtr<Node> m_background;
};

}  // namespace qan
