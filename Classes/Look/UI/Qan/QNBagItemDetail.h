#pragma once

#include <memory>

#include "PBForward.h"
#include "UI/Qan/QNDetail.h"

namespace qan {

/// The pop-up that describes an item. Unlike the other details, it tells its listener when it hides.
class QNBagItemDetail : public QNDetail {
public:
    explicit QNBagItemDetail(const protocol::ItemData* item = nullptr, bool fromModel = false);

    /// Keeps a copy. With `fromModel` the attributes are the model's, and there is no price. Null changes nothing.
    void setItemData(const protocol::ItemData* item, bool fromModel);
    /// Describes a model alone: no levels and no price.
    void setItemModelID(int modelId);
    /// Null when only a model is described.
    const protocol::ItemData* getItemData() const { return m_itemData.get(); }

    void hide() override;

private:
    void describe(int modelId, bool fromModel);
    void describeEquipment(const MessageList<protocol::PBAttribute>& attributes);

    std::shared_ptr<const protocol::ItemData> m_itemData;
};

}  // namespace qan
