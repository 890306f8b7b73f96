#pragma once

#include <functional>
#include <string>

#include "UI/QNLayer.h"

namespace qan {

class Label;

/// A framed panel with a ribbon for its title, which a feature fills and shows as a pop layer.
class QNBoard : public QNLayer {
public:
    explicit QNBoard(Size size);

    void setTitle(const std::string& title);
    /// Without a callback, the button closes the pop-up that the board is in.
    void showCloseButton(std::function<void()> onClose = {});
    /// The node to fill.
    Node* getContainer() const { return m_container; }

    /// Each replaces the inner panel: by nine-slice art stretched over it, or by a picture scaled to fit inside it.
    void setScaleBackGround(const std::string& picture);
    void setNormalBackGround(const std::string& picture);

private:
    Rect panelArea() const;
    void replacePanel(Node* panel);
    void addRibbon();

    RefPtr<Label> m_titleLabel;
    RefPtr<Node> m_container;
};

}  // namespace qan
