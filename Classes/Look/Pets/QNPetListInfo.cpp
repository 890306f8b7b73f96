/*
 * Runs the panel that describes the selected unit: its values and bonuses, career, nature and
 * origin, a title board, and four buttons that ask the listener for a face of the card. The layout
 * binds the labels and buttons first; after that setSize spreads them and onEnter greys the faces
 * whose function is closed. setPetData and showHeroInfo fill the same labels, so each also resets
 * what the other changed. The title board holds one thing at a time, a picture, the unit's name or
 * the upgrade tip, and the methods that set it replace one another's child.
 */
#include "Pets/QNPetListInfo.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

#include "Data/QNDataManager.h"
#include "Localize/Text.h"
#include "ModelPet.pb.h"
#include "PBPet.pb.h"
#include "PBPlayer.pb.h"
#include "Pets/PetListeners.h"
#include "Pets/PetUnit.h"
#include "Resources/Layouts.h"
#include "UI/ButtonTitle.h"
#include "UI/QNEffect.h"
#include "UI/Screens.h"
#include "UI/SortContainer.h"
#include "UI/StandardButton.h"
#include "UI/UIConstants.h"
#include "scene/NineSlice.h"
#include "scene/Sprite.h"
#include "text/BitmapLabel.h"
#include "text/TextLabel.h"
#include "widgets/Button.h"

namespace qan {
namespace {

using namespace protocol;

// Shared by the title picture, the name and the upgrade tip, so that removing the child with this
// tag clears the board whichever of them stands there.
constexpr int kTipTag = 10;
constexpr float kColumnInset = 30;
constexpr float kButtonTitleScale = 0.7f;
// Indexed by the value of TitleTip, so the order has to follow that enum.
constexpr const char* kTitlePictures[] = {"fonts/pet_txt_team.png", "fonts/pet_txt_choseup.png",
                                          "fonts/pet_txt_choseevl.png"};
constexpr const char* kNoNature = "---";
constexpr Color kTitleColor{255, 198, 0};
constexpr Color kOpenFaceTitle{255, 214, 64};
/// The hero's postures have only the first three careers.
constexpr int kHeroCareers = 3;

constexpr float kTipFontSize = 24;
constexpr Size kTipPlate{84, 30};
constexpr float kTipGroupSpacing = 2;
constexpr float kTipInset = 30;
/// Low enough to stand inside the tip board.
constexpr Size kConfirmSize{136, 48};
constexpr float kConfirmTitleScale = 0.6f;

/// A caption and a value on a plate, in a row.
Node* makeTipGroup(const std::string& caption, RefPtr<TextLabel>& value) {
    // Returns the group for the caller to add, and hands the value's label back through the
    // reference so that its text can be changed later.
    auto* group = create<Node>();
    group->addChild(create<TextLabel>(caption, kTipFontSize))->setAnchor({0, 0.5f});
    auto* plate = group->addChild(create<NineSlice>("ui_board15.png", kTipPlate));
    value = plate->addChild(create<TextLabel>("0", kTipFontSize));
    value->setPosition(kTipPlate.center());
    sortContainerNode(*group, kTipGroupSpacing);
    return group;
}

}  // namespace

void QNPetListInfoUpgradeTip::setSize(Size size) {
    Node::setSize(size);
    // Built at the first sizing, because the row is spread over the tip's width. A later size does
    // not lay the row out again.
    if (!m_built) build();
}

void QNPetListInfoUpgradeTip::build() {
    m_built = true;
    auto* row = addChild(create<Node>());
    row->addChild(makeTipGroup(text("PetList.TipCost"), m_coin));
    row->addChild(makeTipGroup(text("PetList.TipExp"), m_exp));
    auto* confirm =
        row->addChild(createButton(QNButtonType::Green, text("Common.Confirm"), QNButtonSize::Medium), 0, kConfirmTag);
    confirm->setTouchPriority(kButtonTouchPriority);
    confirm->setSize(kConfirmSize);
    modifyControlButton(*confirm, "fonts/Font_UI.fnt", kConfirmTitleScale);
    confirm->onTap([this] {
        // Read at the time of the tap, so the event may be set before or after the tip is built.
        if (m_onConfirm) m_onConfirm();
    });
    // The inset is taken off both sides: a tip 600 wide spreads its row over 540, from x = 30 to
    // 570.
    sortContainerNodeAverage(*row, size().width - 2 * kTipInset);
    row->setPosition({kTipInset, (size().height - row->size().height) / 2});
}

void QNPetListInfoUpgradeTip::setCostCoin(int coins) {
    // The labels exist only once the tip has a size; an amount set earlier is dropped.
    if (m_coin) m_coin->setText(std::to_string(coins));
}

void QNPetListInfoUpgradeTip::setExp(int experience) {
    if (m_exp) m_exp->setText(std::to_string(experience));
}

QNPetListInfo* QNPetListInfo::readNode() {
    return readCCBNode<QNPetListInfo>("ccbi/petlist_info.ccbi");
}

void QNPetListInfo::bindLayout(LayoutBinder& layout) {
    layout.require("m_level", m_level);
    // A bonus label is bound under the member name of its value with "plus" at the end, so the
    // layout's names have to keep to that pattern.
    for (size_t row = 0; row < kMainValues; ++row) {
        const std::string member = kMainAttributes[row].member;
        layout.require(member, m_values[row]);
        layout.require(member + "plus", m_bonuses[row]);
    }
    layout.require("m_chara", m_chara);
    layout.require("m_job", m_job);
    layout.require("m_getlabel", m_getlabel);
    layout.require("m_from", m_from);
    layout.require("m_prop1", m_prop1);
    layout.require("m_prop2", m_prop2);
    layout.require("m_tipboard", m_tipboard);
    layout.require("m_bg", m_bg);
    layout.require("m_detailbtn", m_detailbtn);
    layout.require("m_equipbtn", m_equipbtn);
    layout.require("m_skillbtn", m_skillbtn);
    layout.require("m_fatebtn", m_fatebtn);
    // A face whose function is still closed says where it opens instead.
    const auto tell = [this](void (QNPetListInfoListener::*notify)(), std::optional<QNFunctionDef> gate) {
        return [this, notify, gate] {
            // The details have no gate and always go through. For the others sayIfClosed both
            // tells the player and stops the tap, unless m_keepEnabled skips the test.
            if (gate && !m_keepEnabled && sayIfClosed(*gate)) return;
            if (m_listener) (m_listener->*notify)();
        };
    };
    layout.onTap("onDetailClick", tell(&QNPetListInfoListener::detailClickNotify, std::nullopt));
    layout.onTap("onEquipClick", tell(&QNPetListInfoListener::equipClickNotify, kFunctionBag));
    layout.onTap("onSkillClick", tell(&QNPetListInfoListener::skillClickNotify, kFunctionTalent));
    layout.onTap("onFateClick", tell(&QNPetListInfoListener::fateClickNotify, kFunctionFate));
}

void QNPetListInfo::onLayoutLoaded() {
    m_loaded = true;
}

void QNPetListInfo::setSize(Size size) {
    QNLayer::setSize(size);
    // Before the layout is loaded there is nothing to arrange, so the panel needs a size again
    // afterwards. Only widths and x positions change here; the boards keep their heights.
    if (!m_loaded) return;
    m_bg->setSize({size.width, m_bg->size().height});
    m_tipboard->setSize({size.width, m_tipboard->size().height});
    m_prop1->setX(kColumnInset);
    m_prop2->setX(size.width / 2 + kColumnInset);
    // The buttons share the width evenly.
    Button* const buttons[] = {m_detailbtn.get(), m_equipbtn.get(), m_skillbtn.get(), m_fatebtn.get()};
    const float share = size.width / static_cast<float>(std::size(buttons));
    for (size_t column = 0; column < std::size(buttons); ++column) {
        modifyControlButton(*buttons[column], "fonts/Font_UI.fnt", kButtonTitleScale);
        // The middle of each share: at a width of 640 a share is 160 and the buttons stand at 80,
        // 240, 400 and 560.
        buttons[column]->setX(share * (static_cast<float>(column) + 0.5f));
    }
}

void QNPetListInfo::onEnter() {
    QNLayer::onEnter();
    // What is open now decides, also on coming back from a screen that opened something. A closed face looks grey,
    // but still takes the tap that says where it opens.
    const QNDataManager& data = dataManager();
    // The details button is left out, since no function gates it.
    const std::pair<Button*, bool> faces[] = {
        {m_fatebtn.get(), m_keepEnabled || data.isFunctionOpen(kFunctionFate)},
        {m_equipbtn.get(), m_keepEnabled || data.isFunctionOpen(kFunctionBag)},
        {m_skillbtn.get(), data.isFunctionOpen(kFunctionTalent)},
    };
    for (const auto& [button, open] : faces) {
        // Also lifts the disabling by setNormal(false), which therefore lasts only until the panel
        // is next entered.
        button->setEnabled(true);
        open ? QNEffect::RecursivelySetSpriteToNormal(button) : QNEffect::RecursivelySetSpriteGrayMode(button);
    }
}

void QNPetListInfo::setOpenFace(QNPetCardType face) {
    const std::pair<Button*, QNPetCardType> buttons[] = {{m_detailbtn.get(), QNPetCardType::Attributes},
                                                         {m_equipbtn.get(), QNPetCardType::Equipment},
                                                         {m_skillbtn.get(), QNPetCardType::Skills},
                                                         {m_fatebtn.get(), QNPetCardType::Fates}};
    // Pressed, with a golden title.
    for (const auto& [button, shows] : buttons) {
        // Set for the highlighted state alone, so the titles of the other buttons keep their
        // colour. A face that matches none of the four leaves no button pressed.
        button->setTitleColor(kOpenFaceTitle, ButtonState::Highlighted);
        button->setHighlighted(shows == face);
    }
}

void QNPetListInfo::setTitleTip(TitleTip kind) {
    // Stored before the name is shown again below, because showTitleName decides by it.
    m_titleTip = kind;
    m_tipboard->removeChildByTag(kTipTag);
    const auto index = static_cast<size_t>(kind);
    // A kind beyond the pictures leaves the board empty.
    if (index >= std::size(kTitlePictures)) return;
    if (auto* title = m_tipboard->addChild(create<Sprite>(kTitlePictures[index]), 1, kTipTag)) {
        title->setPosition(m_tipboard->size().center());
    }
    // For the team the name replaces the picture just added, so that picture is seen only until a
    // name is known. For the other kinds this call returns early and the picture stays.
    if (!m_shownName.empty()) showTitleName(m_shownName);
}

void QNPetListInfo::showTitleName(const std::string& name) {
    // Remembered even when it is not shown, so that a later switch to the team's title can bring
    // it back.
    m_shownName = name;
    // The team's panel is titled by the unit that it shows; a list that picks keeps the title of its task.
    if (m_titleTip != TitleTip::Team || m_tipboard->childByTag<QNPetListInfoUpgradeTip>(kTipTag)) return;
    // Looks for a label, so a picture under the same tag gives null and is removed below. A label
    // that already stands is reused and only gets the new text.
    auto* title = m_tipboard->childByTag<BitmapLabel>(kTipTag);
    if (!title) {
        m_tipboard->removeChildByTag(kTipTag);
        title = m_tipboard->addChild(create<BitmapLabel>("", "fonts/Font_UI.fnt"), 1, kTipTag);
        title->setColor(kTitleColor);
        title->setPosition(m_tipboard->size().center());
    }
    title->setText(name);
}

void QNPetListInfo::setUpgradeTip(int coins, int experience) {
    auto* tip = m_tipboard->childByTag<QNPetListInfoUpgradeTip>(kTipTag);
    // Takes the place of a picture or a name. A tip that already stands is kept, and only its
    // amounts change.
    if (!tip) {
        m_tipboard->removeChildByTag(kTipTag);
        tip = m_tipboard->addChild(create<QNPetListInfoUpgradeTip>(), 1, kTipTag);
        tip->setConfirmEvent([this] {
            if (m_listener) m_listener->upgradeConfirm();
        });
        // This is what builds the tip's labels, so it has to come before the amounts are set.
        tip->setSize(m_tipboard->size());
    }
    tip->setCostCoin(coins);
    tip->setExp(experience);
}

void QNPetListInfo::setNormal(bool normal) {
    // Passing true does not enable the buttons again. The details button works in both cases.
    if (normal) return;
    for (Button* button : {m_equipbtn.get(), m_skillbtn.get(), m_fatebtn.get()}) button->setEnabled(false);
}

void QNPetListInfo::setApp(size_t row, int bonus) {
    // Zero and negative bonuses are hidden; a bonus of 3 reads "+ 3".
    m_bonuses[row]->setVisible(bonus >= 1);
    if (bonus >= 1) m_bonuses[row]->setText(fmt::format("+ {}", bonus));
}

void QNPetListInfo::showValues(const PetData* pet, const MsgPlayerLoginResponse* hero) {
    // Exactly one of the two has to be given: the hero is dereferenced without a check when pet is
    // null.
    const QNUnitView unit = pet ? unitOf(*pet) : unitOf(*hero);
    for (size_t row = 0; row < kMainValues; ++row) {
        const uint8_t attribute = kMainAttributes[row].attribute;
        m_values[row]->setText(attributeText(unit, attribute));
        setApp(row, getPropValue(unit.bonus, attribute));
    }
}

void QNPetListInfo::setCareer(int career) {
    // A career without a name leaves the label as it was.
    if (const std::string name = careerName(career); !name.empty()) m_job->setText(name);
}

void QNPetListInfo::setPetData(const PetData& pet) {
    m_level->setText(fmt::format("{}/{}", pet.level(), staticData().getPetMaxLevel(pet.star(), pet.quality())));
    // Level and values do not need the pet's record, so they are set before the lookup and are
    // right even for an unknown pet. Name, nature, origin and career then stay as they were.
    showValues(&pet, nullptr);
    const auto* info = staticData().selectPetInfo(pet.dataid(), pet.quality());
    if (!info) return;
    showTitleName(info->name());
    if (const auto nature = staticData().selectPetNature(info->natureid())) m_chara->setText(nature->name);
    // showHeroInfo hides the origin and its caption, so they are brought back here.
    m_getlabel->setVisible(true);
    m_from->setVisible(true);
    m_from->setText(info->way2obtain());
    setCareer(info->career());
}

void QNPetListInfo::showHeroInfo(const MsgPlayerLoginResponse& hero) {
    m_level->setText(std::to_string(hero.level()));
    showTitleName(hero.name());
    showValues(nullptr, &hero);
    m_getlabel->setVisible(false);
    m_from->setVisible(false);
    m_chara->setText(kNoNature);
    const PostureData* posture = currentPosture(hero);
    // Only ids below 3 name a career for the hero. With no posture or a higher id the label keeps
    // its last text.
    if (posture && posture->id() < kHeroCareers) setCareer(posture->id());
}

}  // namespace qan
