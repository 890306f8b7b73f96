#pragma once

namespace qan {

class Node;
class VQXTransit;

/// Whoever changes the content behind a transit.
class VQXTransitDelegate {
public:
    virtual Node* createNextNode() { return nullptr; }
    /// The screen is covered: put the next node in place.
    virtual void showNextNodeNotify(VQXTransit& transit, Node* next) = 0;
    virtual void transitFinishNotify(VQXTransit& /*transit*/, Node* /*next*/) {}

protected:
    ~VQXTransitDelegate() = default;
};

}  // namespace qan
