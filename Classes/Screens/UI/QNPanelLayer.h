#pragma once

#include <string>

#include "Resources/Layouts.h"
#include "UI/QNSceneLayer.h"
#include "UI/ScreenPoint.h"

namespace qan {

/// Where a screen's panel stands: where its layout puts it, in the middle of the screen, or at the left edge of the
/// standard width, which the screen centres in a wider window.
enum class QNPanelPlace { AsLaidOut, Centred, LeftOfTheMiddle };

/// A screen around one layout class, which it reads as it is made, with the frame that it declares. It cannot be made
/// without its layout, with an error in the log, so `panel()` is never null and needs no guard. A screen that only
/// hosts its panel is this declaration and no more:
///
///     QNPrizeLayer::QNPrizeLayer() : QNPanelLayer("ccbi/prize_panel.ccbi") {}
///     void QNPrizeLayer::setTip(const std::string& tip) { panel().setTip(tip); }
///     QNPetEvolve::QNPetEvolve() : QNPanelLayer("ccbi/pet_evolve.ccbi", kFrame, QNPanelPlace::LeftOfTheMiddle) {}
template <class Panel>
class QNPanelLayer : public QNSceneLayer {
public:
    bool init() override {
        if (!QNSceneLayer::init()) return false;
        m_panel = addChild(readCCBNode<Panel>(m_layout));
        if (m_panel && m_place == QNPanelPlace::Centred) {
            m_panel->setPosition(
                {(size().width - m_panel->size().width) / 2, (size().height - m_panel->size().height) / 2});
        } else if (m_panel && m_place == QNPanelPlace::LeftOfTheMiddle) {
            m_panel->setPosition({getHorizonSpace(), 0});
        }
        return m_panel != nullptr;
    }

protected:
    explicit QNPanelLayer(std::string layout, const QNScreenFrame& frame = kPlainFrame,
                          QNPanelPlace place = QNPanelPlace::AsLaidOut)
        : QNSceneLayer(frame), m_layout(std::move(layout)), m_place(place) {}

    Panel& panel() const { return *m_panel; }

private:
    std::string m_layout;
    QNPanelPlace m_place;
    RefPtr<Panel> m_panel;
};

}  // namespace qan
