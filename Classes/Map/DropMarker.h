#pragma once

#include <string>

#include "scene/Node.h"

namespace qan {

/// Something to pick up, which bobs in a ring of light above its place.
class DropMarker : public Node {
public:
    /// Without an icon there is only the light.
    explicit DropMarker(std::string icon) : m_iconName(std::move(icon)) {}

    bool init() override;
    /// The icon spins off upwards, and the marker removes itself.
    void flyAway();

private:
    std::string m_iconName;
    RefPtr<Node> m_glow;
    RefPtr<Node> m_ring;
    RefPtr<Node> m_icon;
};

}  // namespace qan
