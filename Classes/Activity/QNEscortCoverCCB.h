#pragma once

#include "Widgets/VQXTabView.h"

namespace qan {

class Label;

/// The escort's page of the activity board, "ccbi/escortCover.ccbi": what the escort is, and the way in.
class QNEscortCoverCCB : public VQXTabView {
public:
    void loadResource() override {}
    void bindLayout(LayoutBinder& layout) override;

private:
    void onEnterClick();

    RefPtr<Label> m_ttfDesc;
};

}  // namespace qan
