#pragma once

#include "scene/Layer.h"
#include "scene/Scene.h"

namespace qan {

/// An empty layer on which to try actions out.
class VQXActions : public Layer {
public:
    /// A new scene that holds one.
    static Scene* scene() {
        auto* scene = create<Scene>();
        scene->addChild(create<VQXActions>());
        return scene;
    }
};

}  // namespace qan
