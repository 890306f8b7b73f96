#pragma once

#include <functional>
#include <string>

namespace qan {

class Node;
class QNLongPress;

/// Makes a row show a tooltip while a finger rests on it, such as a skill's description, and take it away when the
/// finger lifts, moves or the row leaves the stage. The tooltip stands at the row's right edge, over the running
/// screen; empty words show none.
///
///     addHoldTip(*row, [this] { return m_skill.description; });
QNLongPress* addHoldTip(Node& row, std::function<std::string()> words);

}  // namespace qan
