#pragma once

#include "scene/Node.h"

namespace qan {

/// A node that arranges its children in a row or a column, and whose size is that of what it has placed.
class VQXLayout : public Node {
public:
    /// Also starts the row or column afresh.
    void removeAllChildren();

    // Each appends a node after a gap: to the right, to the left, below or above. Those to the left and below lie at
    // negative coordinates. The node's scale does not count, and null is ignored.
    void addChildL2R(Node* node, float gap);
    void addChildR2L(Node* node, float gap);
    void addChildT2B(Node* node, float gap);
    void addChildB2T(Node* node, float gap);

    // Each places all children again, at their scaled sizes: a fixed space apart, or spread over a length. With
    // `resize` the layout first takes the size that they need.
    void layoutHorizonBySpace(float space, bool resize);
    void layoutHorizonByAverage(float width, bool resize);
    /// The column stands 21 points above the layout's own box.
    void layoutVerticalBySpace(float space, bool resize);
    void layoutVerticalByAverage(float height, bool resize);

private:
    void appendToRow(Node& node, float x, float gap);
    void appendToColumn(Node& node, float y, float gap);
};

}  // namespace qan
