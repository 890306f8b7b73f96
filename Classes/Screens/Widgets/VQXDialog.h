#pragma once

#include <string>

#include "scene/Layer.h"

namespace qan {

class Button;
class Label;
class NineSlice;

enum class VQXDialogType { OkCancel, Ok };

/// The message box: a title, a text and one or two buttons, as tall as the text needs. Its creator gives the buttons
/// their callbacks, and closes it. UI/Dialogs.h does both.
class VQXDialog : public Layer {
public:
    VQXDialog(VQXDialogType type, std::string content, std::string title);

    void setTitle(std::string title);
    void setContent(std::string content);
    void setBackground(NineSlice* background);
    /// The title of the button in its normal and pressed states; nothing for a button that the dialog lacks.
    void setConfirmButtonText(const std::string& title);
    void setCancelButtonText(const std::string& title);

    Button* confirmButton() const;
    /// Null for a dialog with one button.
    Button* cancelButton() const;

private:
    Button* addButton(const std::string& title, float x);
    void updateView();

    RefPtr<Label> m_title;
    RefPtr<Label> m_content;
    RefPtr<Button> m_confirmButton;
    RefPtr<Button> m_cancelButton;
    RefPtr<NineSlice> m_background;
};

}  // namespace qan
