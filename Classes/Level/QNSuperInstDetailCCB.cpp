/*
 * Extends the instance pop-up with the names of its drops, set out in rows inside a node that the
 * layout must provide.
 */
#include "Level/QNSuperInstDetailCCB.h"

#include "Data/QNDataHelper.h"
#include "ModelItem.pb.h"
#include "PBLevel.pb.h"
#include "UI/SortContainer.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

constexpr size_t kNamesPerRow = 3;
constexpr float kNameFontSize = 20;
constexpr Color kNameColor{66, 3, 0};
constexpr float kGap = 10;

}  // namespace

void QNSuperInstDetailCCB::bindLayout(LayoutBinder& layout) {
    QNInstDetail::bindLayout(layout);
    layout.require("m_prizeNode", m_prizeNode);
}

void QNSuperInstDetailCCB::setData(int levelId, const protocol::InstData& inst) {
    QNInstDetail::setData(levelId, inst);
    const float width = m_prizeNode->size().width;
    Node* row = nullptr;
    for (const int modelId : inst.dropitems()) {
        const model::ModelItem* item = QNDataHelper::getItemModel(modelId);
        if (!item) continue;
        // A drop without an item model takes no place, so a row starts only for a name that will
        // fill it: 7 known drops give rows of 3, 3 and 1.
        if (!row || row->children().size() == kNamesPerRow) row = m_prizeNode->addChild(create<Node>());
        auto* name = row->addChild(create<TextLabel>(item->name(), kNameFontSize));
        name->setColor(kNameColor);
        // In a node 390 wide, each name may take 390 / 3 - 10 = 120.
        name->setMaxWidth(width / kNamesPerRow - kGap);
    }
    // Spacing waits until the rows have all their names.
    for (Node* filled : m_prizeNode->children()) sortContainerNodeAverage(*filled, width);
    sortContainerNodeAVVertical(*m_prizeNode, kGap);
}

}  // namespace qan
