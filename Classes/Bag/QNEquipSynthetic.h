#pragma once

#include "Bag/QNEquipSyntheticCCB.h"
#include "PBItem.pb.h"
#include "UI/QNSceneLayer.h"

namespace qan {

/// The crafting screen, which the bag pushes on its navigation controller for a drawing or a piece of gear:
///
///     present(create<QNEquipSynthetic>(item));
class QNEquipSynthetic : public QNSceneLayer {
public:
    /// Keeps a copy of the item, which a craft takes out of the bag.
    explicit QNEquipSynthetic(const protocol::ItemData& item) : QNSceneLayer(kFrame), m_item(item) {}

    bool init() override;

    /// Null when its layout could not be read; the screen then opens empty.
    QNEquipSyntheticCCB* panel() const { return m_panel; }

protected:
    void onFirstEnter() override;

private:
    static const QNScreenFrame kFrame;
    protocol::ItemData m_item;
    RefPtr<QNEquipSyntheticCCB> m_panel;
};

}  // namespace qan
