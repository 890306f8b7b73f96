#pragma once

#include <array>
#include <optional>

#include "PBEquip.pb.h"
#include "PBItem.pb.h"
#include "UI/QNLayer.h"
#include "UI/Qan/QNBagItem.h"
#include "widgets/Button.h"

namespace qan {

class Label;
class QNEquipSyntheticCellCCB;

/// The crafting panel, "ccbi/equip_sythetic.ccbi": what a drawing or a piece of gear becomes, with its strengthening
/// level and each attribute beside that of the piece it replaces; up to six materials with how many are owned; and the
/// craft button, which the server's recipe enables. A material's detail tells where it drops.
///
///     panel->setItem(drawing);  // asks for the recipe
class QNEquipSyntheticCCB : public QNLayer {
public:
    static constexpr int kMostMaterials = 6;

    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;
    void onEnter() override;

    /// Keeps a copy of the item, which the craft's push takes out of the bag, and asks for its recipe.
    void setItem(const protocol::ItemData& item);
    /// The last recipe; none until it has come.
    const std::optional<protocol::PBSyntheticInfoResponse>& combineInfo() const { return m_combineInfo; }
    QNEquipSyntheticCellCCB* cell(int index) const;
    Button* button() const { return m_button; }
    Node* attributeRows() const { return m_attrNode; }

private:
    void requestSyntheticInfo();
    /// Asks again, unless a craft is on its way.
    void refreshRecipe();
    void setSyntheticInfo(const protocol::PBSyntheticInfoResponse& info);
    /// The piece that the result replaces: the opened item when it is gear, or else the material of the drawing's
    /// piece.
    const protocol::ItemData* replacedPiece(const protocol::PBSyntheticInfoResponse& info) const;
    void showAttributes(const protocol::ItemData& result, const protocol::ItemData& replaced);
    void onSyntheticClick();
    void syntheticCallback(const protocol::PBSyntheticResponse* reply);
    void clearCells();
    void finishSynthetic();
    void closeScene();
    void onMaterialCellClick(int index);

    RefPtr<Label> m_equipName;
    RefPtr<Label> m_equipUpLvl;
    RefPtr<Node> m_equipIconBg;
    RefPtr<Button> m_button;
    RefPtr<Node> m_attrNode;
    RefPtr<Node> m_vipDescript;
    std::array<RefPtr<QNEquipSyntheticCellCCB>, kMostMaterials> m_cell;
    RefPtr<QNBagItem> m_resultIcon;

    std::optional<protocol::PBSyntheticInfoResponse> m_combineInfo;
    std::optional<protocol::ItemData> m_item;
    int m_materialCount = 0;
};

}  // namespace qan
