#pragma once

#include <functional>
#include <string>

#include "UI/QNLayer.h"

namespace qan {

class TextLabel;

/// The base of the talk windows: a pop layer that takes every touch and reports it as its event. Unless auto-hide is
/// set, it stays until `hide` is called.
class QNRootDialog : public QNLayer {
public:
    /// Puts the dialog on the running screen. One that is already shown stays where it is.
    virtual void show();
    /// Removes this dialog, whatever lies above it.
    virtual void hide();

    /// The callback may hide the dialog, and replace itself.
    void setEventCallback(std::function<void()> callback) { m_onEvent = std::move(callback); }
    virtual void postEvent();

    bool getAutoHide() const { return m_autoHide; }
    void setAutoHide(bool autoHide) { m_autoHide = autoHide; }

    /// "%player" stands for the player's name.
    void setText(const std::string& words);

    bool init() override;

protected:
    /// Posts the event after a time on stage, as a touch would, but never hides the dialog.
    void postEventAfter(float seconds);

    RefPtr<TextLabel> m_label;

private:
    std::function<void()> m_onEvent;
    bool m_autoHide = false;
};

}  // namespace qan
