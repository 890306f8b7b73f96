#pragma once

#include "PBFate.pb.h"
#include "Widgets/VQXEventLayer.h"

namespace qan {

/// The board that shows a freshly hunted fate over the whole window: a word on its quality, its icon in a ring of
/// light, its name, level, attributes and experience. A tap anywhere puts it on the table.
class QNFateHuntReveal : public VQXEventLayer {
public:
    explicit QNFateHuntReveal(const protocol::PBFateData& fate) : m_fate(fate) {}

    /// Fails for a fate that the package does not know.
    bool init() override;

    static constexpr int kQualities = 6;

private:
    protocol::PBFateData m_fate;
};

}  // namespace qan
