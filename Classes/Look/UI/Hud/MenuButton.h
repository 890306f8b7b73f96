#pragma once

#include <cstdint>
#include <string>

#include "UI/Hud/MenuEntries.h"
#include "Widgets/VQXButton.h"

namespace qan {

/// One entry of the menu bar. It can hop to draw the eye, and carry a count or a small time board.
class MenuButton : public VQXButton {
public:
    explicit MenuButton(const MenuEntry& entry);

    /// Where the button rests between hops.
    void setHome(Vec2 home);
    void setHopping(bool hopping);
    /// Hops with a badge; 0 ends both.
    void setButtonTip(int count);
    /// An empty text removes the board.
    void setButtonShowValue(const std::string& value);
    /// A board that counts down, and goes at zero.
    void setButtonShowValue(int64_t seconds);

private:
    /// Makes the picture with its label on first use.
    TextLabel& labelOn(RefPtr<TextLabel>& label, const char* picture, Vec2 center);
    TextLabel& valueLabel();

    Vec2 m_home;
    RefPtr<TextLabel> m_count;
    RefPtr<TextLabel> m_value;
    int64_t m_valueEnd = 0;
};

}  // namespace qan
