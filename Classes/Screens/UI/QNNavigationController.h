#pragma once

#include <string>
#include <vector>

#include "UI/QNSceneLayer.h"

namespace qan {

/// A screen that holds a stack of pages, of which only the top one is on stage. It never pops its root: that page is
/// told, and decides how to close.
class QNNavigationController : public QNSceneLayer {
public:
    explicit QNNavigationController(QNSceneLayer* root);

    bool init() override;

    /// An empty title hides the title bar, where there is one.
    virtual void setTitle(const std::string& /*title*/) {}

    QNSceneLayer* topLayer() const { return m_layers.empty() ? nullptr : m_layers.back().get(); }
    const std::vector<RefPtr<QNSceneLayer>>& getLayers() const { return m_layers; }

    void pushLayer(QNSceneLayer* page);
    /// Puts the page in place of the top one, which is told that it is popped; on an empty stack, pushes it.
    void replaceTopLayer(QNSceneLayer* page);
    void popLayer();
    void popToRootLayer();

private:
    void dropTopPage();

    RefPtr<QNSceneLayer> m_root;
    std::vector<RefPtr<QNSceneLayer>> m_layers;
};

}  // namespace qan
