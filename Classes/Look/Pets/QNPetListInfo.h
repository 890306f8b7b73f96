#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "PBForward.h"
#include "UI/QNLayer.h"

namespace qan {

class BitmapLabel;
class Button;
class Label;
class NineSlice;
class QNPetListInfoListener;
class TextLabel;
enum class QNPetCardType;

/// The bar that the level-up screen puts on the side panel: what feeding costs, the experience it gives, and a
/// confirm button.
class QNPetListInfoUpgradeTip : public Node {
public:
    /// The tutorial knows the confirm button by it.
    static constexpr int kConfirmTag = 550;

    void setCostCoin(int coins);
    void setExp(int experience);
    void setConfirmEvent(std::function<void()> onConfirm) { m_onConfirm = std::move(onConfirm); }
    void setSize(Size size) override;

private:
    void build();

    RefPtr<TextLabel> m_coin;
    RefPtr<TextLabel> m_exp;
    std::function<void()> m_onConfirm;
    bool m_built = false;
};

/// The panel beside the big card, "ccbi/petlist_info.ccbi": level, the five main values with their bonuses, nature,
/// career, where the pet is found, a title picture or the cost bar, and the buttons that turn the cards to their
/// attributes, equipment, skills or fates.
class QNPetListInfo : public QNLayer {
public:
    enum class TitleTip { Team = 0, ChooseUpgrade = 1, ChooseEvolve = 2 };

    static QNPetListInfo* readNode();

    void setListener(QNPetListInfoListener* listener) { m_listener = listener; }
    /// The other player's team view keeps the buttons enabled whatever functions are open.
    void setKeepEnabled(bool keep) { m_keepEnabled = keep; }
    void setTitleTip(TitleTip kind);
    void setUpgradeTip(int coins, int experience);
    /// False disables the equipment, skill and fate buttons.
    void setNormal(bool normal);
    /// Marks the button of the face that the cards show; `None` marks none.
    void setOpenFace(QNPetCardType face);
    void setPetData(const protocol::PetData& pet);
    void showHeroInfo(const protocol::MsgPlayerLoginResponse& hero);

    void setSize(Size size) override;
    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;
    void onEnter() override;

private:
    static constexpr size_t kMainValues = 5;

    void showValues(const protocol::PetData* pet, const protocol::MsgPlayerLoginResponse* hero);
    /// Hidden below 1.
    void setApp(size_t row, int bonus);
    void setCareer(int career);
    void showTitleName(const std::string& name);

    QNPetListInfoListener* m_listener = nullptr;
    bool m_loaded = false;
    bool m_keepEnabled = false;
    std::optional<TitleTip> m_titleTip;
    /// The name of the unit shown last.
    std::string m_shownName;

    RefPtr<Label> m_level;
    std::array<RefPtr<Label>, kMainValues> m_values;
    std::array<RefPtr<Label>, kMainValues> m_bonuses;
    RefPtr<Label> m_chara;
    RefPtr<BitmapLabel> m_job;
    RefPtr<Node> m_getlabel;
    RefPtr<Label> m_from;
    RefPtr<Node> m_prop1;
    RefPtr<Node> m_prop2;
    RefPtr<NineSlice> m_tipboard;
    RefPtr<NineSlice> m_bg;
    RefPtr<Button> m_detailbtn;
    RefPtr<Button> m_equipbtn;
    RefPtr<Button> m_skillbtn;
    RefPtr<Button> m_fatebtn;
};

}  // namespace qan
