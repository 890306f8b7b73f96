#pragma once

#include <string>

#include "Resources/Layouts.h"
#include "UI/QNSceneLayer.h"

namespace qan {

/// A pop-up screen around one layout class, which it reads as it is made. It cannot be made without it, with an error
/// in the log, so `panel()` is never null and needs no guard.
///
///     QNPrizeLayer::QNPrizeLayer() : QNPanelLayer("ccbi/prize_panel.ccbi") {}
///     void QNPrizeLayer::setTip(const std::string& tip) { panel().setTip(tip); }
template <class Panel>
class QNPanelLayer : public QNSceneLayer {
public:
    bool init() override {
        if (!QNSceneLayer::init()) return false;
        m_panel = addChild(readCCBNode<Panel>(m_layout));
        return m_panel != nullptr;
    }

protected:
    explicit QNPanelLayer(std::string layout) : m_layout(std::move(layout)) {}

    Panel& panel() const { return *m_panel; }

private:
    std::string m_layout;
    RefPtr<Panel> m_panel;
};

}  // namespace qan
