#pragma once

#include <functional>
#include <string>

#include "input/TextInput.h"
#include "scene/Layer.h"

namespace qan {

class EditBox;
class NineSlice;
class TextLabel;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    /// The player has confirmed the text: with the return key, or by changing it and touching something else.
    virtual void editBoxReturn(EditBox& box) = 0;
};

enum class InputMode {
    Text,
    Password,  ///< shown as dots
    Decimal,   ///< digits, one point, and a minus sign in front
};

/// One line of text for the player to type, anchored at its centre. A tap starts the typing; the return key, a touch
/// elsewhere or leaving the stage ends it. The delegate is not owned.
///
///     m_name = addChild(create<EditBox>(Size(290, 62), create<NineSlice>("ui_board21.png")));
///     m_name->setPlaceholder("Your name");
///     m_name->setMaxLength(6);
class EditBox : public Layer, private TextInputClient {
public:
    explicit EditBox(Size size, NineSlice* background = nullptr);

    const std::string& text() const { return m_text; }
    /// Takes the text as it is: the mode and the limit apply only to typing.
    void setText(std::string text);
    void setPlaceholder(std::string placeholder);
    /// An empty name means the default face.
    void setFont(const std::string& name, float size);
    void setTextColor(Color color);
    void setPlaceholderColor(Color color);
    /// In characters, not bytes; 0 is no limit.
    void setMaxLength(std::size_t characters) { m_maxLength = characters; }
    /// Called when the player types into a box that is full, which takes nothing more: to say so.
    void onFull(std::function<void()> full) { m_onFull = std::move(full); }
    void setInputMode(InputMode mode);
    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }

    bool isEditing() const { return m_editing; }
    /// Does what a tap does. Only on stage.
    void beginEditing();
    /// Tells the delegate nothing.
    void endEditing();

    void setSize(Size size) override;
    bool init() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    /// Sees every touch first while the box is typed into, and takes none.
    class OutsideTouchWatcher : public TouchHandler {
    public:
        explicit OutsideTouchWatcher(EditBox& box) : m_box(box) {}
        bool onTouchBegan(const Touch& touch) override;

    private:
        EditBox& m_box;
    };

    void onTextInserted(std::string_view text) override;
    void onDeleteBackward() override;
    void onComposition(std::string_view text) override;
    void onFocusLost() override;

    bool isFull() const;
    bool accepts(char32_t code) const;
    void confirm();
    std::string shownText() const;
    void refresh();

    RefPtr<NineSlice> m_background;
    RefPtr<TextLabel> m_label;
    RefPtr<TextLabel> m_placeholder;
    RefPtr<Node> m_caret;
    RefPtr<Node> m_underline;
    OutsideTouchWatcher m_watcher{*this};
    EditBoxDelegate* m_delegate = nullptr;
    std::function<void()> m_onFull;

    std::string m_text;
    std::string m_textBeforeEditing;
    std::string m_composition;
    std::size_t m_maxLength = 0;
    InputMode m_mode = InputMode::Text;
    bool m_editing = false;
};

}  // namespace qan
