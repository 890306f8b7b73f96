#pragma once

#include <array>
#include <vector>

#include "Level/QNInstDetail.h"

namespace qan {

class Button;
class QNThingSlot;
class QNThingTable;

/// The pop-up of a normal instance, which adds its stars' conditions and prizes, its drops, and the sweep.
class QNInstDetailCCB : public QNInstDetail {
public:
    QNInstDetailCCB();
    ~QNInstDetailCCB() override;

    /// Call once.
    void setData(int levelId, const protocol::InstData& inst) override;

    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;
    void onEnter() override;

private:
    void showHeadIcons(const protocol::InstData& inst);
    void showDrops(const protocol::InstData& inst);
    void onHeadIconClick(int index);
    void onItemClick(int index);
    void updateClearTimes();
    void onClearClick();
    /// Sweeps the instance.
    void clearMapNotify();

    RefPtr<Label> m_copperDesc;
    RefPtr<Label> m_silverDesc;
    RefPtr<Label> m_goldDesc;
    std::array<RefPtr<QNThingSlot>, 3> m_heads;
    RefPtr<Node> m_drop;
    /// The model ids of the drops that the data knows.
    RefPtr<QNThingTable> m_dropTable;
    RefPtr<Button> m_clearBtn;
    RefPtr<Label> m_clearTimes;
    RefPtr<Node> m_clearTimesLabel;
    RefPtr<Node> m_clearDesc;
};

}  // namespace qan
