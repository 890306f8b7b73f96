/*
 * Builds the message boxes and puts them on the running screen. `makeDialog` gives every box its
 * look and its confirm button, and the four public functions differ in sound, in shade and in how
 * the screen takes the box. Each checks for a running screen before it plays or builds anything.
 */
#include "UI/Dialogs.h"

#include "Localize/Text.h"
#include "Sound/QNSoundManager.h"
#include "UI/ButtonTitle.h"
#include "UI/Popup.h"
#include "UI/QNSceneLayer.h"
#include "UI/QNSceneManager.h"
#include "UI/ScreenPoint.h"
#include "UI/UIConstants.h"
#include "Widgets/VQXDialog.h"
#include "scene/ColorLayer.h"
#include "scene/NineSlice.h"

namespace qan {
namespace {

constexpr char kWarningSound[] = "sound/warn_info.mp3";
// Carried by the shade around the question, not by the dialog itself.
constexpr int kConfirmDialogTag = 128;

void setUpButton(VQXDialog& dialog, Button& button, std::function<void()> action) {
    modifyControlButton(button, kUIBitmapFont, 0.9f);
    // The dialog is captured by reference, so it must live for as long as its button can be
    // tapped. An empty action leaves a button that only closes.
    button.onTap([&dialog, action = std::move(action)] {
        closePopup(dialog);
        if (action) action();
    });
}

// `titleKey` is looked up as a text key, while `okText` is shown word for word. The dialog has no
// parent yet: the caller has to put it on a shade or pass it to `showPopup`.
VQXDialog& makeDialog(VQXDialogType type, const std::string& message, const std::string& titleKey,
                      const std::string& okText, std::function<void()> onOk) {
    VQXDialog& dialog = *create<VQXDialog>(type, message, text(titleKey));
    dialog.setBackground(create<NineSlice>("ui_board2.png"));
    dialog.setConfirmButtonText(okText.empty() ? text("Common.Confirm") : okText);
    setUpButton(dialog, *dialog.confirmButton(), std::move(onOk));
    return dialog;
}

VQXDialog* showOnLightShade(VQXDialog& dialog, int tag) {
    auto* shade = create<ColorLayer>(kBlack.withAlpha(100));
    shade->setTag(tag);
    // `addChild` runs first, so the dialog is centred when it already belongs to the shade.
    centerInWindow(*shade->addChild(&dialog));
    runningScreen()->showPopLayer(shade, false);
    return &dialog;
}

}  // namespace

VQXDialog* showDialog(const std::string& message, const std::string& titleKey, std::function<void()> onOk) {
    if (!runningScreen()) return nullptr;
    if (titleKey != kNotifyInfo) QNSoundManager::sharedInstance().playEffect(kWarningSound);
    return showOnLightShade(makeDialog(VQXDialogType::Ok, message, titleKey, {}, std::move(onOk)), kNoTag);
}

VQXDialog* showWarningDialog(const std::string& message, std::function<void()> onOk) {
    if (!runningScreen()) return nullptr;
    QNSoundManager::sharedInstance().playEffect(kWarningSound);
    VQXDialog& dialog = makeDialog(VQXDialogType::Ok, message, kNotifyWarn, {}, std::move(onOk));
    // Takes the dialog itself, with no shade made here.
    showPopup(&dialog);
    return &dialog;
}

VQXDialog* queueDialog(const std::string& message, const std::string& titleKey) {
    QNSceneLayer* screen = runningScreen();
    if (!screen) return nullptr;
    VQXDialog& dialog = makeDialog(VQXDialogType::Ok, message, titleKey, {}, {});
    auto* shade = create<ColorLayer>(kBlack.withAlpha(100));
    centerInWindow(*shade->addChild(&dialog));
    // Queued rather than shown at once, which is why the shade is built here and not by
    // `showOnLightShade`.
    screen->addStackLayers(shade);
    return &dialog;
}

VQXDialog* showConfirmDialog(const std::string& message, std::function<void()> onOk, std::function<void()> onCancel,
                             const std::string& okText) {
    if (!runningScreen()) return nullptr;
    QNSoundManager::sharedInstance().playEffect("sound/warn_confirm.mp3");
    VQXDialog& dialog = makeDialog(VQXDialogType::OkCancel, message, "Notify.Confirm", okText, std::move(onOk));
    dialog.setCancelButtonText(text("Common.Cancel"));
    // `makeDialog` has wired the confirm button only. A caller that must undo something on a no
    // passes `onCancel`, as `QNCellOffer` does to clear its lit cells.
    setUpButton(dialog, *dialog.cancelButton(), std::move(onCancel));
    return showOnLightShade(dialog, kConfirmDialogTag);
}

}  // namespace qan
