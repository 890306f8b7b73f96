#pragma once

#include "scene/Node.h"

namespace qan {

class Sprite;
class TextLabel;

/// One talent of the talent screen: its icon on a light tile.
class QNTalentCell : public Node {
public:
    bool init() override;

    /// Keeps the former picture when the talent has none.
    void setTalentImage(int iconId);
    /// The tile shows no name and no highlight, as the screen has always drawn it.
    void setTalentName(const std::string&) {}
    void setHightlighted(bool) {}

private:
    RefPtr<Sprite> m_icon;
    RefPtr<TextLabel> m_level;
};

}  // namespace qan
