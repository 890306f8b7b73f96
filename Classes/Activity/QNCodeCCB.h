#pragma once

#include <string>

#include "Widgets/VQXTabView.h"
#include "widgets/EditBox.h"

namespace qan {

class Button;
class Label;
class NineSlice;

/// The gift-code page of the activity board, "ccbi/exchangeCode.ccbi": the player types a code of at most eight bytes
/// and the server answers in its own words. The prize comes by the server's pushes.
class QNCodeCCB : public VQXTabView, private EditBoxDelegate {
public:
    static constexpr std::size_t kLongestCode = 8;

    void loadResource() override {}
    void bindLayout(LayoutBinder& layout) override;
    /// Fills the page; called right after its layout has been read.
    void initUi();

    EditBox* editBox() const { return m_editBox; }

private:
    EditBox* createInput(Size size, const std::string& placeholder, InputMode mode);
    void editBoxReturn(EditBox&) override {}
    void OnOkClick();
    void codeRequest(const std::string& code);

    RefPtr<NineSlice> m_CodeBack;
    RefPtr<Button> m_OkBtn;
    RefPtr<Label> m_PlayerName;
    RefPtr<EditBox> m_editBox;
};

}  // namespace qan
