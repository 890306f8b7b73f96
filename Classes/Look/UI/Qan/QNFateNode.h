#pragma once

#include <memory>

#include "PBForward.h"
#include "UI/Qan/QNThingSlot.h"

namespace qan {

/// A fate's icon and name, 100 points square.
class QNFateNode : public QNThingSlot {
public:
    QNFateNode();

    /// Keeps a copy. Null, or a fate of an unknown model, leaves the icon and the name as they are.
    void setFateData(const protocol::PBFateData* fate);
    const protocol::PBFateData* getFateData() const { return m_fateData.get(); }

    void setShowName(bool show);
    /// The mark is the caller's to add, under `kSelectionTag`. Deselecting removes it.
    void setSelected(bool selected);
    /// Lights the frame of the fate that is to be upgraded.
    void setUpgrade(bool upgrade);

    static constexpr int kSelectionTag = 10;

private:
    std::shared_ptr<const protocol::PBFateData> m_fateData;
    bool m_upgrade = false;
};

}  // namespace qan
