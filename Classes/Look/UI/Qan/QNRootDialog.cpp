#include "UI/Qan/QNRootDialog.h"

#include "Data/QNDataManager.h"
#include "UI/QNSceneManager.h"
#include "UI/UIConstants.h"
#include "Widgets/TouchArea.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

constexpr float kFontSize = 26;
constexpr int kLabelZ = 5;

}  // namespace

bool QNRootDialog::init() {
    m_label = addChild(create<TextLabel>("", kFontSize), kLabelZ);
    m_label->setColor(kBlack);
    m_label->setAnchor({0, 0});
    // Any touch while it shows, wherever it ends, has the dialog go on.
    TouchArea* area = TouchArea::addTo(*this, kDefaultTouchPriority);
    area->setHitTest([this](Vec2) { return isVisible(); });
    area->onRelease([this](Vec2) {
        if (m_autoHide) hide();
        postEvent();
    });
    return true;
}

void QNRootDialog::show() {
    QNSceneLayer* screen = runningScreen();
    if (!screen || screen->hasPopLayer(this)) return;
    // A dialog that is used again may still be on the screen where it last spoke.
    if (parent()) closePopup();
    screen->showPopLayer(this, false);
}

void QNRootDialog::hide() {
    closePopup();
}

void QNRootDialog::postEvent() {
    if (const auto callback = m_onEvent) callback();
}

void QNRootDialog::postEventAfter(float seconds) {
    runAfter(seconds, [this] { postEvent(); });
}

void QNRootDialog::setText(const std::string& words) {
    m_label->setText(dataManager().replacePlayerNameSymbol(words));
}

}  // namespace qan
