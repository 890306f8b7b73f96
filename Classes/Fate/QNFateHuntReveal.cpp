/*
 * Builds the whole board once, in init, from the layer's own copy of the hunted fate and the
 * static model that its model id names. The model gives the name and the quality, which in turn
 * picks the colours and the tip; the fate itself gives the level, attributes and experience.
 * Everything is placed by offsets from the window's centre, and later children are added after the
 * dimming layer so that they lie over it.
 */
#include "Fate/QNFateHuntReveal.h"

#include <algorithm>
#include <string>

#include "Data/QNDataManager.h"
#include "Localize/QNLocalizeManager.h"
#include "Localize/Text.h"
#include "Localize/UnitText.h"
#include "ModelFate.pb.h"
#include "Resources/Quality.h"
#include "UI/Qan/QNFateNode.h"
#include "UI/ScreenPoint.h"
#include "UI/SortContainer.h"
#include "UI/UIConstants.h"
#include "actions/Actions.h"
#include "scene/ColorLayer.h"
#include "scene/Sprite.h"
#include "text/BitmapLabel.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

constexpr Color kDim{0, 0, 0, 150};
constexpr Color kInk{67, 3, 0};
constexpr Color kAttributeGreen{40, 150, 40};
constexpr float kTipWidth = 440;
constexpr float kLineFontSize = 24;
constexpr float kColumnHeight = 126;
constexpr float kRaysTurn = 12;
constexpr float kRaysSize = 190;
/// From the board's middle.
constexpr Vec2 kTitleAt{0, 150};
constexpr Vec2 kTipAt{0, 92};
constexpr Vec2 kFateAt{-130, -50};
// Half a column below the icon's centre: -50 - 126 / 2 = -113, so a column that rises 126 from
// there is centred on the icon.
constexpr Vec2 kColumnAt{-20, -50 - kColumnHeight / 2};
constexpr Vec2 kHintAt{0, -178};

// Anchored at the lower left corner, so that lines of different lengths share a left edge in the
// column.
TextLabel* line(const std::string& words, Color color) {
    auto* label = create<TextLabel>(words, kLineFontSize);
    label->setColor(color);
    label->setAnchor({0, 0});
    return label;
}

}  // namespace

bool QNFateHuntReveal::init() {
    if (!VQXEventLayer::init()) return false;
    // Looked up before anything is added, so an unknown fate fails with no half-built board.
    const model::ModelFate* model = staticData().selectFateData(m_fate.modelid());
    if (!model) return false;
    setSwallow(true);
    addChild(create<ColorLayer>(kDim));

    const Vec2 centre = VQXGetScreenPoint({0, 0}, kAlignCenter);
    auto* board = addChild(create<Sprite>("images/fatehunt/fatehunt_dialog2.png"));
    board->setPosition(centre);
    // The fate shines on the board in its quality's colour.
    auto* rays = addChild(create<Sprite>("ui_rays.png"));
    rays->setPosition(centre + kFateAt);
    // Brings the picture to 190 across whatever its own width: one of 380 is scaled by 0.5. The
    // floor of 1 keeps a picture without a width from dividing by zero.
    rays->setScale(kRaysSize / std::max(rays->size().width, 1.0f));
    rays->setColor(getFateQualityColor(model->quality()));
    // Each step turns on from where the last one ended, so the repeats join into one steady spin.
    rays->runAction(act::forever(act::rotateBy(1, kRaysTurn)));

    auto* title = addChild(create<BitmapLabel>(text("Fate.Hunt.GivePrize"), kUIBitmapFont));
    title->setColor(kYellow);
    title->setPosition(centre + kTitleAt);

    // Keeps the text key within Tip0 to Tip5: a quality of 7 reads Tip5.
    const int quality = std::clamp(static_cast<int>(model->quality()), 0, kQualities - 1);
    auto* tip = addChild(create<TextLabel>(text("Fate.Hunt.Tip" + std::to_string(quality)), kLineFontSize));
    tip->setColor(kInk);
    tip->setBox({kTipWidth, 0});
    tip->setAlignment(TextAlign::Center);
    tip->setPosition(centre + kTipAt);

    auto* icon = addChild(create<QNFateNode>());
    icon->setFateData(&m_fate);
    icon->setShowName(false);
    // The board takes the tap, wherever it falls.
    icon->onTap({});
    icon->setIgnoresAnchor(false);
    icon->setAnchor({0.5f, 0.5f});
    icon->setPosition(centre + kFateAt);

    auto* column = addChild(create<Node>());
    // The name in its quality's colour, outlined so that the palest reads on the parchment too.
    TextLabel* name = line(model->name(), getFateQualityColor(model->quality()));
    name->setOutline(TextOutline{2, kInk});
    column->addChild(name);
    column->addChild(line(withUnit(m_fate.level(), text("Common.Level")), kInk));
    for (const auto& attribute : m_fate.attrs()) {
        const std::string name = QNLocalizeManager::sharedInstance().getPropName(attribute.id());
        column->addChild(line(name + " +" + std::to_string(attribute.value()), kAttributeGreen));
    }
    column->addChild(
        line(text("Common.EXP") + ": " + std::to_string(m_fate.currexp()) + "/" + std::to_string(m_fate.levelupexp()),
             kInk));
    // Runs after the last line is in, because the number of lines varies: name, level and
    // experience are fixed, so a fate with two attributes has five lines to arrange.
    sortContainerNodeVertical(*column, kColumnHeight);
    column->setPosition(centre + kColumnAt);

    auto* hint = addChild(create<TextLabel>(text("Fate.Hunt.TapOn"), kLineFontSize));
    hint->setColor(kInk);
    hint->setPosition(centre + kHintAt);
    // Ends at the opacity it began with, so the 1.6 second pulse repeats without a jump.
    hint->runAction(act::forever(act::sequence(act::fadeTo(0.8f, 120), act::fadeTo(0.8f, 255))));
    return true;
}

}  // namespace qan
