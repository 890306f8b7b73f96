/*
 * Fills the small row of a pet or of the hero: head, quality border, level and name, plus one
 * extra part that depends on the list. That part is a QNPetItemVariety, which make picks by cell
 * type and QNPetItemCCB feeds with the same data, selection and enabled state. Set the cell type
 * first, because a variety made later does not learn what the cell was told before. Rows can be
 * filled again with another unit, so the setters also undo what the previous unit left, and where
 * data is missing they mostly keep the old text.
 */
#include "Pets/QNPetItem.h"

#include <fmt/format.h>

#include <algorithm>

#include "Data/QNDataManager.h"
#include "Localize/Text.h"
#include "ModelPet.pb.h"
#include "PBGameSetting.pb.h"
#include "PBPet.pb.h"
#include "PBPlayer.pb.h"
#include "Pets/PetListeners.h"
#include "Pets/PetMarks.h"
#include "Resources/Icons.h"
#include "Resources/Quality.h"
#include "UI/QNEffect.h"
#include "UI/SortContainer.h"
#include "Widgets/VQXRadio.h"
#include "render/FrameCache.h"
#include "scene/NineSlice.h"
#include "scene/Sprite.h"
#include "text/BitmapLabel.h"
#include "text/CharMapLabel.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

using namespace protocol;

constexpr Vec2 kVarietyCorner{10, 10};
constexpr float kValueFontSize = 16;
constexpr float kCaptionScale = 0.45f;
constexpr float kStarScale = 0.4f;
constexpr float kBadgeMargin = 6;

/// The row of a variety's caption and value, centred across its top.
void placeRow(Node& row, float spacing, float raise = 0) {
    // Sorted first, because the centring reads the row's size. In the 108 by 80 cell a row of 60
    // by 20 lands at x = 24 and y = 60, and raise lifts it from there.
    sortContainerNode(row, spacing);
    const Size size = QNPetItemVariety::kSize;
    row.setPosition({(size.width - row.size().width) / 2, size.height - row.size().height + raise});
}

std::string goverText(int goverForce) {
    return text("String.GoverLabel") + std::to_string(goverForce);
}

/// The head from the sheet of the rows' heads, which a row of cells draws at once; the figure's own icon otherwise.
void showHead(Sprite& icon, int ccbId, int gender) {
    // Only the hero's head depends on gender, and anything but female takes picture 1.
    const std::string head = ccbId == kHeroPetId ? fmt::format("pethead_hero{}.png", gender == GENDER_FEMALE ? 2 : 1)
                                                 : fmt::format("pethead{}.png", ccbId);
    SpriteFrame* frame = FrameCache::sharedInstance().find(head);
    frame ? icon.setFrame(frame) : icon.setFrame(getUnitIcon(ccbId));
}

/// Stars and gover cost.
class QNPetItemVarietyNormal : public QNPetItemVariety {
public:
    bool init() override {
        if (!QNPetItemVariety::init()) return false;
        m_row = addChild(create<Node>(), 1);
        if (auto* star = m_row->addChild(create<Sprite>("pet_star.png"))) {
            star->setScale(kStarScale);
            star->setAnchor({0, 0});
        }
        m_stars = m_row->addChild(makeStarDigits(0));
        // The digits may be missing, so they are checked here and again when the stars are set.
        if (m_stars) m_stars->setScale(kStarScale);
        m_gover = addChild(create<TextLabel>("", kValueFontSize));
        m_gover->setPosition({54, 30});
        return true;
    }

    void setPetData(const PetData& pet) override {
        if (m_stars) m_stars->setText(std::to_string(pet.star()));
        // A pet without a configuration keeps the cost that the row showed last.
        if (const auto* config = staticData().selectPetConfig(pet.star(), pet.quality())) {
            m_gover->setText(goverText(config->goverforce()));
        }
        // Showing the hero hides the row, so a cell that goes back to a pet has to bring it out
        // again.
        m_row->setVisible(true);
        // Centred anew each time, since the number of stars can change the row's width.
        placeRow(*m_row, -2);
    }

    void showHero(const MsgPlayerLoginResponse& hero) override {
        // The hero shows no stars, only the cost, which comes with the player's data rather than
        // from the pet configuration.
        m_row->setVisible(false);
        m_gover->setText(goverText(hero.goverforce()));
    }

private:
    RefPtr<Node> m_row;
    RefPtr<CharMapLabel> m_stars;
    RefPtr<TextLabel> m_gover;
};

/// A caption and a value over a selection mark.
class QNPetItemVarietyChoice : public QNPetItemVariety {
public:
    explicit QNPetItemVarietyChoice(std::string captionKey) : m_captionKey(std::move(captionKey)) {}

    // Makes the row and the value before the first layout. Subclasses call this before they set a
    // value or read the row's size.
    bool init() override {
        if (!QNPetItemVariety::init()) return false;
        m_row = addChild(create<Node>(), 1);
        auto* caption = m_row->addChild(create<BitmapLabel>(text(m_captionKey) + ":", "fonts/Font_UI.fnt"));
        caption->setScale(kCaptionScale);
        caption->setAnchor({0, 0});
        m_value = m_row->addChild(create<TextLabel>("", kValueFontSize));
        m_value->setAnchor({0.5f, 0});
        m_radio = addChild(VQXRadio::createWithBGOn("pet_ChoiceBG.png", "pet_ChoiceOn.png"));
        if (m_radio) m_radio->setPosition({(kSize.width - m_radio->size().width) / 2, 0});
        // A virtual call, so a subclass's layout already runs here, before the rest of its own
        // init. An override may use the row but not what the subclass adds later.
        layout();
        return true;
    }

    void setSelected(bool selected) override {
        if (m_radio) m_radio->setOn(selected);
    }
    void setEnable(bool enabled) override {
        if (m_radio) m_radio->setEnable(enabled);
    }

protected:
    void setValue(const std::string& value) {
        m_value->setText(value);
        // A new text can have another width, so the row is centred again after each change.
        layout();
    }
    virtual void layout() { placeRow(*m_row, 4); }

    RefPtr<Node> m_row;

private:
    std::string m_captionKey;
    RefPtr<TextLabel> m_value;
    RefPtr<VQXRadio> m_radio;
};

// A pet of level 35 whose star and quality allow 60 reads "35/60".
std::string levelOfMaximum(const PetData& pet) {
    return fmt::format("{}/{}", pet.level(), staticData().getPetMaxLevel(pet.star(), pet.quality()));
}

/// The level against the highest, for the pet that is to grow.
class QNPetItemVarietyUpMain : public QNPetItemVarietyChoice {
public:
    QNPetItemVarietyUpMain() : QNPetItemVarietyChoice("String.PetLevel") {}
    void setPetData(const PetData& pet) override { setValue(levelOfMaximum(pet)); }
    // The hero's level stands alone, without a maximum.
    void showHero(const MsgPlayerLoginResponse& hero) override { setValue(std::to_string(hero.level())); }
};

/// The experience that a pet gives when it is eaten.
class QNPetItemVarietyUpEat : public QNPetItemVarietyChoice {
public:
    QNPetItemVarietyUpEat() : QNPetItemVarietyChoice("Common.EXP") {}
    bool init() override {
        if (!QNPetItemVarietyChoice::init()) return false;
        // Stands until a pet with known data is set.
        setValue("0");
        return true;
    }
    void setPetData(const PetData& pet) override {
        const auto* info = staticData().selectPetInfo(pet.dataid(), pet.quality());
        // The sum needs the pet's career, which is in this record. Without it the value shown last
        // stays.
        if (!info) return;
        const int given =
            calcExpProvide(dataManager().pushed().petSwallowInfo.get(), pet.level(), pet.quality(), info->career());
        setValue(std::to_string(given));
    }
    void showHero(const MsgPlayerLoginResponse&) override {}
};

/// The level against the highest, and whether the pet can evolve.
class QNPetItemVarietyEvolve : public QNPetItemVarietyChoice {
public:
    QNPetItemVarietyEvolve() : QNPetItemVarietyChoice("String.PetLevel") {}
    bool init() override {
        if (!QNPetItemVarietyChoice::init()) return false;
        m_badge = addChild(create<Sprite>("pet_label5.png"));
        m_badge->setAnchor({0.5f, 1});
        // Within the cell, so that neighbours' badges keep apart.
        m_badge->setScale(std::min(1.0f, (kSize.width - 2 * kBadgeMargin) / m_badge->size().width));
        // Hung by its top edge from the height of the caption row, which the base init has laid
        // out by now.
        m_badge->setPosition({kSize.width / 2, kSize.height - m_row->size().height});
        return true;
    }
    void setPetData(const PetData& pet) override {
        setValue(levelOfMaximum(pet));
        // The state is worked out against the player's whole list of pets, so it depends on more
        // than the pet in this cell.
        showEvolveBadge(*m_badge, checkoutEvolveState(staticData(), playerData().snapshot().petdata(), pet));
    }
    void showHero(const MsgPlayerLoginResponse&) override {}

protected:
    // Raised by 5, which leaves that much room between the row and the badge under it.
    void layout() override { placeRow(*m_row, 4, 5); }

private:
    RefPtr<Sprite> m_badge;
};

}  // namespace

bool QNPetItemVariety::init() {
    if (!Node::init()) return false;
    setSize(kSize);
    return true;
}

// The caller gets null for Plain and has to check for it.
QNPetItemVariety* QNPetItemVariety::make(QNPetListCellType type) {
    switch (type) {
        case QNPetListCellType::Normal: return create<QNPetItemVarietyNormal>();
        case QNPetListCellType::UpgradeMain: return create<QNPetItemVarietyUpMain>();
        case QNPetListCellType::UpgradeFood: return create<QNPetItemVarietyUpEat>();
        case QNPetListCellType::Evolution: return create<QNPetItemVarietyEvolve>();
        case QNPetListCellType::Plain: break;
    }
    return nullptr;
}

void QNPetItemCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_border", m_border);
    layout.require("m_level", m_level);
    layout.require("m_upIcon", m_upIcon);
    layout.require("m_name", m_name);
    layout.require("m_petIcon", m_petIcon);
    layout.require("m_recommand", m_recommand);
}

void QNPetItemCCB::setCellType(QNPetListCellType type) {
    // A cell's type is set once, when it is made: a second variety would lie over the first.
    if (m_variety) removeChild(m_variety.get());
    // There may be no variety for the type, hence the check here and before each later use. A new
    // one starts blank until the next setPetData or showHero.
    m_variety = addChild(QNPetItemVariety::make(type));
    if (m_variety) m_variety->setPosition(kVarietyCorner);
}

void QNPetItemCCB::setPetData(const PetData& pet) {
    // For an unknown pet the head, border, name and mark stay as they were, while the level and
    // the variety are still updated.
    if (const auto* info = staticData().selectPetInfo(pet.dataid(), pet.quality())) showModel(*info);
    m_level->setText(std::to_string(pet.level()));
    if (m_variety) m_variety->setPetData(pet);
}

void QNPetItemCCB::showModel(const model::PBPetInfo& info) {
    setPetQuality(info.quality());
    m_recommand->setVisible(info.recommond());
    showHead(*m_petIcon, info.ccbid(), 0);
    m_name->setText(info.name());
}

void QNPetItemCCB::showHero(const MsgPlayerLoginResponse& hero) {
    // The hero has no quality of its own here and takes the border of quality 1.
    setPetQuality(1);
    m_level->setText(std::to_string(hero.level()));
    m_recommand->setVisible(false);
    showHead(*m_petIcon, kHeroPetId, hero.gender());
    m_name->setText(hero.name());
    if (m_variety) m_variety->showHero(hero);
}

void QNPetItemCCB::setPetQuality(int quality) {
    // A quality without a border picture keeps the present border.
    if (const char* frame = getPetQualityBorder(quality).icon) m_border->setFrame(frame);
}

void QNPetItemCCB::setSelect(bool selected) {
    if (m_variety) m_variety->setSelected(selected);
}

void QNPetItemCCB::setEnable(bool enabled) {
    // The cell starts enabled, so a first call with true does nothing. An unchanged value does not
    // reach the variety either.
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    enabled ? QNEffect::setSpriteToNormal(m_petIcon.get()) : QNEffect::setSpriteGrayMode(m_petIcon.get());
    if (m_variety) m_variety->setEnable(enabled);
}

void QNPetItemCCB::setIconGray() {
    // Greys the head without touching m_enabled, so the cell still counts as enabled and
    // setEnable(true) returns early without restoring the colour.
    QNEffect::setSpriteGrayMode(m_petIcon.get());
}

}  // namespace qan
