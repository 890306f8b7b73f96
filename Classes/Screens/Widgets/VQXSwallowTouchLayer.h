#pragma once

#include <functional>

#include "scene/Layer.h"

namespace qan {

/// Claims every touch at its priority, wherever it falls and whether or not the layer is visible.
class VQXSwallowTouchLayer : public Layer {
public:
    explicit VQXSwallowTouchLayer(int priority) { enableTouches(priority); }

    /// Called when a touch ends.
    void onTap(std::function<void()> callback) { m_onTap = std::move(callback); }

    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch&) override {
        if (const auto callback = m_onTap) callback();
    }

private:
    std::function<void()> m_onTap;
};

}  // namespace qan
