#pragma once

#include <vector>

#include "scene/Node.h"

namespace qan {

class NineSlice;

/// One row of buttons that fans out of the menu's toggle, on a bar as long as it needs. Its origin is the toggle's
/// centre, and the button added first ends up farthest from it.
class MenuFan : public Node {
public:
    static constexpr float kFanTime = 0.4f;

    enum class Direction { Left, Up };

    explicit MenuFan(Direction direction) : m_direction(direction) {}

    bool init() override;

    /// For a collapsed row.
    void add(Node* button);
    void clear();
    void expand(bool animate);
    void collapse(bool animate);

private:
    Vec2 along(float distance) const;
    /// Ends whatever animation runs.
    void reset(bool visible);

    Direction m_direction;
    RefPtr<NineSlice> m_bar;
    std::vector<RefPtr<Node>> m_buttons;
};

}  // namespace qan
