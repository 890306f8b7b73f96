#pragma once

#include <string>

namespace qan {

class Button;

enum class QNButtonType { Green, Orange, Blue, Red };

/// The last two differ only in the size of the title.
enum class QNButtonSize { Large, Medium, SmallText };

/// A button of the theme, for code that has no layout.
Button* createButton(QNButtonType type, const std::string& title, QNButtonSize size);

}  // namespace qan
