#pragma once

#include "scene/Node.h"
#include "scene/Viewport.h"

namespace qan {

/// The root of a tree that the `Director` can put on stage.
class Scene : public Node {
public:
    Scene() { Node::setSize(windowSize()); }
};

}  // namespace qan
