#pragma once

#include <functional>
#include <string>

#include "Localize/DialogTitles.h"

/// The standard message boxes, shown on the running screen. A button closes its own dialog and then runs its action,
/// if it has one. Each function returns the dialog, for `closePopup`, or null when no screen runs yet.
namespace qan {

class VQXDialog;

/// One button. Any title but that of a notice comes with a warning sound.
VQXDialog* showDialog(const std::string& message, const std::string& titleKey = kNotifyInfo,
                      std::function<void()> onOk = {});

/// One button, a warning sound, and a darker screen on which it pops in.
VQXDialog* showWarningDialog(const std::string& message, std::function<void()> onOk = {});

/// One button, with no sound, shown once the layers that the running screen has queued before it are gone: a piece of
/// news that follows the level-up's banner.
VQXDialog* queueDialog(const std::string& message, const std::string& titleKey);

/// Two buttons. An empty `okText` is the usual one.
VQXDialog* showConfirmDialog(const std::string& message, std::function<void()> onOk,
                             std::function<void()> onCancel = {}, const std::string& okText = {});

}  // namespace qan
