#pragma once

#include <map>
#include <vector>

#include "Data/Thing.h"
#include "scene/ClipNode.h"

namespace qan {

/// The strip of a pool's showcase pets, which scrolls to the left for ever: a card that leaves on the left comes back
/// behind the last one. It draws only inside its own box. A tap on a card describes its pet.
class QNSummonShowList : public ClipNode {
public:
    explicit QNSummonShowList(Size size);

    bool init() override;
    void update(float elapsed) override;

    /// The pets of these data ids, each at the top of its line, as big as the strip is high.
    void setShowPets(const std::vector<int>& dataIds);
    const std::vector<RefPtr<Node>>& cards() const { return m_cards; }

private:
    /// Puts the card behind the last one.
    void addToList(Node& card);
    void describeCardAt(Vec2 world) const;

    Size m_size;
    RefPtr<Node> m_container;
    std::vector<RefPtr<Node>> m_cards;
    std::map<const Node*, Thing> m_pets;
};

}  // namespace qan
