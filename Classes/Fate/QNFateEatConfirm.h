#pragma once

#include <functional>
#include <string>

#include "layout/LayoutBinder.h"
#include "scene/Layer.h"
#include "text/TextLabel.h"
#include "widgets/Button.h"

namespace qan {

/// The bar under the fate bag while a fate is chosen food: which fate grows, by how much experience, and the buttons
/// that confirm or cancel. The root of "ccbi/fatebag_eatconfirm.ccbi".
///
///     auto* bar = readCCBNode<QNFateEatConfirm>("ccbi/fatebag_eatconfirm.ccbi");
///     bar->setName(model.name(), color);
///     bar->m_onConfirm = [this] { confirmUpgrade(); };
class QNFateEatConfirm : public Layer, public LayoutOwner {
public:
    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;

    /// The fate that grows, and the colour of the sentence.
    void setName(const std::string& name, Color color);
    /// The experience of the chosen food.
    void setNumber(int experience);
    int number() const { return m_experience; }

    std::function<void()> m_onConfirm;
    std::function<void()> m_onCancel;

private:
    /// Lines up the words of the row in the middle of its room.
    void updateTextNode();

    RefPtr<Button> m_confirm;
    RefPtr<Button> m_cancel;
    RefPtr<Node> m_text;
    RefPtr<TextLabel> m_line;
    std::string m_name;
    int m_experience = 0;
};

}  // namespace qan
