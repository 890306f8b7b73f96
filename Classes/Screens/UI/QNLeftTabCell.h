#pragma once

#include <string>

#include "scene/Node.h"

namespace qan {

class NineSlice;
class TextLabel;

/// One button in the column of a `QNLeftTabController`.
class QNLeftTabCell : public Node {
public:
    explicit QNLeftTabCell(Size size);

    void setTitle(const std::string& title);
    bool isHighlighted() const { return m_highlighted; }
    void setHightlight(bool on);

private:
    RefPtr<NineSlice> m_background;
    RefPtr<TextLabel> m_titleLabel;
    bool m_highlighted = false;
};

}  // namespace qan
