#pragma once

#include "UI/Qan/QNRootDialog.h"

namespace qan {

/// A bubble of text, placed by its lower left corner, which keeps clear of the window's top and right edges.
class QNBubbleDialog : public QNRootDialog {
public:
    void setPosition(Vec2 position) override;

protected:
    bool initBubble(const std::string& picture, Rect textArea);
};

/// What a figure says.
class QNPopDialog : public QNBubbleDialog {
public:
    bool init() override { return initBubble("images/result/ui_dialog2.png", {{20, 35}, {220, 80}}); }
};

/// What a figure thinks.
class QNMindPopDialog : public QNBubbleDialog {
public:
    bool init() override { return initBubble("images/result/ui_dialog3.png", {{40, 50}, {200, 80}}); }
};

/// A bubble with a moving smiley. It posts its event by itself after 2.2 seconds.
class QNSmileDialog : public QNRootDialog {
public:
    void setSmileIndex(int index);

    bool init() override;
};

}  // namespace qan
