#pragma once

#include <memory>

#include "PBForward.h"
#include "UI/Qan/QNThingSlot.h"

namespace qan {

/// An item's slot, 90 points square at first, with its count and a mark on equipment that can be crafted further. Its
/// callers give it its border.
class QNBagItem : public QNThingSlot {
public:
    explicit QNBagItem(const protocol::ItemData* item = nullptr);

    /// Keeps a copy. Null, or an item of an unknown model, shows nothing.
    void setItemData(const protocol::ItemData* item);
    /// Null when the node shows only a model or an icon.
    const protocol::ItemData* getItemData() const { return m_itemData.get(); }

    // These replace the icon, at the size that the node has now.
    void setItemIcon(int iconId);
    /// An unknown model changes nothing.
    void setItemModelId(int modelId);

protected:
    /// Only a model that stacks shows its count.
    void showThing() override;

private:
    std::shared_ptr<const protocol::ItemData> m_itemData;
    RefPtr<Node> m_craftMark;
};

}  // namespace qan
