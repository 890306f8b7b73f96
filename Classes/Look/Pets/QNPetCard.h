#pragma once

#include "UI/QNPetListCells.h"

namespace qan {

class BitmapLabel;
class Button;
class ColorLayer;
class CharMapLabel;
class QNPetCardDetail;
class QNPetCardEquip;
class QNPetCardFate;
class QNNPCNode;
class QNPetCardListener;
class QNPetCardSkill;
class TextLabel;
class VQXRadio;
enum class QNPetCardType;

/// The big card of a carousel cell, "ccbi/petlist_card_nor.ccbi": the unit's figure on its element's backdrop, the
/// quality frame, name and stars, a button for the formation screens, a selection mark where the list picks several,
/// and the overlay of the list's card type (attributes, skills, equipment or fates). It shows a pet or the hero.
class QNPetCardCCB : public QNPetListViewCellCard {
public:
    static QNPetCardCCB* readNode();

    void setPetData(const protocol::PetData& pet) override;
    void showHero(const protocol::MsgPlayerLoginResponse& hero) override;
    void setCellType(QNPetListCellType type) override;
    void setSelect(bool selected) override;
    void setEnable(bool enabled) override;

    void setListener(QNPetCardListener* listener) { m_listener = listener; }
    void setCardType(QNPetCardType type);
    QNPetCardType cardType() const { return m_cardType; }
    /// Another player's unit: its overlays offer no action.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    /// The list sets it before each refresh.
    void setFormationButton(bool shown) { m_formationButton = shown; }
    void setButtonText(const std::string& title);
    /// Shows a pet model at a star count, as the summoning and evolution screens do.
    void showPetInfo(const model::PBPetInfo& info, int stars);

    /// -1 for the hero.
    int petId() const { return m_petId; }
    Node* getEquipSlot(int index) const;
    /// The overlay now shown, or null.
    Node* overlay() const;

    void bindLayout(LayoutBinder& layout) override;
    void onEnter() override;

private:
    void setBackdrop(const std::string& layout);
    void setPetNode(QNNPCNode* figure);
    void setStar(int stars);
    void setMaxStar(int stars);
    void showUnit(const model::PBPetInfo& info, int stars);
    void showEvolveState(const protocol::PetData& pet);
    void hideOverlays();
    template <class Overlay, class Make>
    Overlay& overlayOf(RefPtr<Overlay>& slot, Make make);
    void showOverlay(const protocol::PetData* pet, const protocol::MsgPlayerLoginResponse* hero);

    int m_petId = 0;
    QNPetCardType m_cardType{};
    QNPetListCellType m_cellType{};
    bool m_formationButton = false;
    bool m_readOnly = false;
    bool m_enabled = true;
    bool m_entered = false;
    QNPetCardListener* m_listener = nullptr;

    RefPtr<Sprite> m_onbattle;
    RefPtr<Node> m_petIcon;
    RefPtr<Button> m_upOrDown;
    RefPtr<Node> m_star;
    RefPtr<Sprite> m_recommand;
    RefPtr<Node> m_nodeBg;
    RefPtr<BitmapLabel> m_petname;
    RefPtr<ColorLayer> m_mask;
    RefPtr<BitmapLabel> m_maxStar;

    RefPtr<CharMapLabel> m_starDigits;
    RefPtr<TextLabel> m_heroName;
    RefPtr<VQXRadio> m_radio;
    RefPtr<Sprite> m_evolveBadge;
    RefPtr<QNPetCardDetail> m_detail;
    RefPtr<QNPetCardSkill> m_skills;
    RefPtr<QNPetCardEquip> m_equips;
    RefPtr<QNPetCardFate> m_fates;
};

}  // namespace qan
