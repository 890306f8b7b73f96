#pragma once

#include "UI/QNSceneLayer.h"

namespace qan {

class EditBox;
class Label;

/// Shows the theme, and greets whoever types a name.
class ShowcaseLayer : public QNSceneLayer {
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
