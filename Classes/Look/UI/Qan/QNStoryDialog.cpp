#include "UI/Qan/QNStoryDialog.h"

#include <charconv>
#include <string_view>

#include <fmt/format.h>

#include "Data/QNDataManager.h"
#include "Data/QNGender.h"
#include "PBPlayer.pb.h"
#include "Resources/AssetLoader.h"
#include "Sound/QNSoundManager.h"
#include "UI/Qan/Panels.h"
#include "UI/ScreenPoint.h"
#include "UI/UIConstants.h"
#include "Widgets/WidgetColors.h"
#include "actions/Actions.h"
#include "render/SpriteFrame.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

constexpr Size kNamePlateSize{260, 76};
constexpr float kNameMargin = 22;
constexpr Color kContentColor{170, 158, 147};
/// In a window of the standard width; it widens with the window.
constexpr Size kContentSize{730, 94};
/// A speaker is shown as a bust: the upper part of the picture, larger, cut off behind the box. A pet's picture is its
/// whole figure, which a speaking pet also has on the field: it is cut closer and drawn larger, a portrait of its head
/// rather than a second of it beside the first.
struct Bust {
    float share;
    float scale;
};
constexpr Bust kRoleBust{0.7f, 1.2f};
constexpr Bust kPetBust{0.5f, 1.55f};
constexpr std::string_view kFigures = "petimage/petImage";
/// The townsfolk's figures are numbered after every pet's and creature's. They stand as the hero does, and only
/// speak off the field, so they are cut as the hero is: their faces lie lower than half of the picture.
constexpr int kFirstTownsfolkFigure = 501;

const Bust& bustFor(std::string_view picture) {
    if (!picture.starts_with(kFigures)) return kRoleBust;
    picture.remove_prefix(kFigures.size());
    int figure = 0;
    std::from_chars(picture.data(), picture.data() + picture.size(), figure);
    return figure >= kFirstTownsfolkFigure ? kRoleBust : kPetBust;
}

RefPtr<SpriteFrame> bustOf(const SpriteFrame& figure, float share) {
    const Rect whole = figure.rect();
    return create<SpriteFrame>(figure.texture(), Rect{whole.origin, {whole.size.width, whole.size.height * share}});
}

}  // namespace

bool QNStoryDialog::init() {
    if (!QNRootDialog::init()) return false;
    addBox();
    addNamePlate();
    m_roleSprite = addChild(create<Sprite>(), -1);
    m_roleSprite->setAnchor({1, 0});
    m_hint = addChild(create<Sprite>("ui_click.png"));
    updateDirection();
    return true;
}

void QNStoryDialog::addBox() {
    const auto [width, height] = windowSize();
    addPanel(*this, "ui_dialog1.png", {{20, -2}, {width * 0.96f, height * 0.26f}});

    m_label->setFontSize(34);
    m_label->setColor(kContentColor);
    m_label->setBox({width - kStandardWidth + kContentSize.width, kContentSize.height});
    m_label->setPosition({120, 20});
}

void QNStoryDialog::addNamePlate() {
    m_namePlate = addChild(create<Node>());
    addPanel(*m_namePlate, "ui_dialogname.png", {{}, kNamePlateSize});
    m_nameLabel = m_namePlate->addChild(create<TextLabel>("", 32));
    m_nameLabel->setOutline(kCaptionOutline);
    m_nameLabel->setMaxWidth(kNamePlateSize.width - 2 * kNameMargin);
    m_nameLabel->setPosition(kNamePlateSize.center());
}

// Hiding stops the hint's action, so it starts with each entry.
void QNStoryDialog::onEnter() {
    QNRootDialog::onEnter();
    if (!m_hint) return;
    m_hint->stopAllActions();
    m_hint->setPosition(VQXGetScreenPoint(-120, 35, kAlignBottomRight));
    m_hint->runAction(
        act::forever(act::sequence(act::moveBy(0.3f, {0, -6}), act::moveBy(0.3f, {0, 6}), act::delay(0.5f))));
}

void QNStoryDialog::setName(const std::string& speaker) {
    m_nameLabel->setText(speaker);
}

void QNStoryDialog::setLeft(bool left) {
    m_left = left;
    updateDirection();
}

void QNStoryDialog::setRoleFilename(const std::string& picture) {
    if (picture.empty()) return;
    SpriteFrame* frame = AssetLoader::getSpriteFrame(picture);
    if (!frame) return;
    const Bust& bust = bustFor(picture);
    m_bustScale = bust.scale;
    m_roleSprite->setFrame(bustOf(*frame, bust.share));
    updateDirection();
}

void QNStoryDialog::setRoleCCBid(int id) {
    if (id >= 0) return setRoleFilename(fmt::format("petimage/petImage{}.png", id));
    const int gender = playerData().hasSnapshot() ? playerData().snapshot().gender() : kGenderBoy;
    if (gender == kGenderBoy) setRoleFilename("petimage/roleImage_man.png");
    if (gender == kGenderGirl) setRoleFilename("petimage/roleImage_girl.png");
}

// Figures are drawn facing left, so the one on the left is mirrored.
void QNStoryDialog::updateDirection() {
    const VQXAlignment corner = m_left ? kAlignBottomLeft : kAlignBottomRight;
    m_roleSprite->setScale({m_left ? -m_bustScale : m_bustScale, m_bustScale});
    m_roleSprite->setPosition(VQXGetScreenPoint(m_left ? 41 : -41, 146, corner));
    m_namePlate->setPosition(VQXGetScreenPoint(m_left ? 50 : -312, 116, corner));
}

void QNStoryDialog::show() {
    QNRootDialog::show();
    if (m_sound.empty()) return;
    auto& sound = QNSoundManager::sharedInstance();
    sound.stopAllEffects();
    m_soundId = sound.playEffect(m_sound);
}

void QNStoryDialog::hide() {
    stopVoice();
    QNRootDialog::hide();
}

void QNStoryDialog::postEvent() {
    stopVoice();
    QNRootDialog::postEvent();
}

void QNStoryDialog::stopVoice() {
    if (m_soundId != kNoVoice) QNSoundManager::sharedInstance().stopEffect(std::exchange(m_soundId, kNoVoice));
}

}  // namespace qan
