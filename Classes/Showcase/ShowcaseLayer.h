#pragma once

#include "layout/LayoutBinder.h"
#include "scene/Layer.h"

namespace qan {

class EditBox;
class Label;

/// Shows the theme, and greets whoever types a name.
class ShowcaseLayer : public Layer, public LayoutOwner {
public:
    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;

private:
    void greet();

    RefPtr<Label> m_greeting;
    RefPtr<Node> m_field;
    RefPtr<EditBox> m_name;
};

}  // namespace qan
