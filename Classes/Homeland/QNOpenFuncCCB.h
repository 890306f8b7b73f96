#pragma once

#include <functional>

#include "UI/QNLayer.h"

namespace qan {

class Button;
class Sprite;

/// The pop-up that announces one newly opened function.
class QNOpenFuncCCB : public QNLayer {
public:
    /// Returns the pop-up, or null when its layout cannot be read. Its button closes it and then calls back.
    static QNOpenFuncCCB* show(int functionId, std::function<void()> onClosed);
    /// The pop-up of a function, not yet shown; null when its layout cannot be read.
    static QNOpenFuncCCB* readFromCCB(int functionId);

    void bindLayout(LayoutBinder& layout) override;

private:
    void setFunctionID(int functionId);
    void onObtainClick();

    RefPtr<Sprite> m_funcIcon;
    RefPtr<Button> m_button;
    std::function<void()> m_onClosed;
};

}  // namespace qan
