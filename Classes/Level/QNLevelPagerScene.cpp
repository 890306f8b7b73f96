/*
 * Builds a paged screen for one kind of level and keeps its title, level range and arrows in step
 * with the pager. init() creates the widgets and pages and turns to the level entered last. After
 * that an arrow only asks the pager to turn, and onTabIndexChanged() brings the rest up to date. A
 * page's index in the pager is also its level's index in the data manager's list, and the lookups
 * here rely on that.
 */
#include "Level/QNLevelPagerScene.h"

#include <fmt/core.h>

#include "Data/QNDataManager.h"
#include "Data/QNLists.h"
#include "Level/QNLevelLayer.h"
#include "Localize/Text.h"
#include "Localize/UnitText.h"
#include "PBLevel.pb.h"
#include "Resources/Layouts.h"
#include "UI/QNSceneManager.h"
#include "UI/ScreenPoint.h"
#include "UI/UIConstants.h"
#include "Widgets/VQXButton.h"
#include "scene/Sprite.h"
#include "text/Label.h"
#include "widgets/Button.h"

namespace qan {
namespace {

constexpr int kNameTag = 40;
constexpr int kRangeTag = 41;
constexpr int kArrowZ = 2;
constexpr Vec2 kCloseOffset{-45, -45};

}  // namespace

QNLevelPagerScene::QNLevelPagerScene(QNLevelKind kind) : m_kind(kind) {}

QNLevelPagerScene::~QNLevelPagerScene() = default;

bool QNLevelPagerScene::init() {
    if (!QNPrizeSceneLayer::init()) return false;
    m_playSceneSound = true;
    m_background = addChild(readCCBNode("ccbi/level_mapbg.ccbi"));
    if (!m_background) return false;
    m_nameLabel = m_background->childByTag<Label>(kNameTag);
    m_rangeLabel = m_background->childByTag<Label>(kRangeTag);
    // Both arrows must exist before addMissingPages() below, which ends by setting their
    // visibility.
    m_leftArrow = addArrow(true);
    m_rightArrow = addArrow(false);
    addCloseButton();

    // Inside the background, so that the pages slide under its frame and its title.
    m_pager = m_background->addChild(create<VQXScrollTabController>(Size{kStandardWidth, kStandardHeight}));
    m_pager->setX(getHorizonSpace());
    m_pager->m_scrollListener = this;
    addMissingPages();
    const QNLevelProgress& levels = dataManager().levels();
    // A negative index, as for a level that is not in the list, becomes the first page.
    m_pager->setCurrentView(std::max(levels.getLevelIdx(m_kind, levels.getLastEnterInst(m_kind).levelId), 0));
    return true;
}

void QNLevelPagerScene::onEnter() {
    QNPrizeSceneLayer::onEnter();
    // Filled in on entering, because a subclass may create what its updateContent() fills only
    // after the base init() has returned.
    showCurrentLevel();
}

// One picture serves both sides, mirrored for the left. The anchor lies on the button's outer
// edge, so the margin is kept whatever the picture's width.
Node* QNLevelPagerScene::addArrow(bool left) {
    auto* picture = create<Sprite>("ui_arrow.png");
    if (picture) picture->setFlipX(left);
    auto* arrow = addChild(create<VQXButton>(picture), kArrowZ);
    arrow->setName(left ? "leftArrow" : "rightArrow");
    arrow->setIgnoresAnchor(false);
    arrow->setAnchor({left ? 0 : 1, 0.5f});
    const float margin = getHorizonSpace();
    arrow->setPosition(left ? VQXGetScreenPoint(margin, 0, kAlignLeft) : VQXGetScreenPoint(-margin, 0, kAlignRight));
    arrow->onTap([this, left] { left ? arrowLeftClicked() : arrowRightClicked(); });
    return arrow;
}

// The new index is not checked here: updateNextArrow() hides this arrow on the last page, and the
// left one on the first.
void QNLevelPagerScene::arrowRightClicked() {
    m_pager->setCurrentView(m_pager->currentIndex() + 1, true);
}

void QNLevelPagerScene::arrowLeftClicked() {
    m_pager->setCurrentView(m_pager->currentIndex() - 1, true);
}

void QNLevelPagerScene::addCloseButton() {
    auto* button = addChild(create<Button>("ui_closebtn.png", "ui_closebtn_sel.png"), kTopZorder);
    button->setName("closeLevels");
    button->setPosition(VQXGetScreenPoint(kCloseOffset, kAlignTopRight));
    button->onTap([] { closeButtonClicked(); });
}

void QNLevelPagerScene::closeButtonClicked() {
    sceneManager().popLayer();
}

// Starts at the number of pages already there, so existing pages stay and a repeated call adds
// nothing new: with 3 pages and 5 levels it adds indices 3 and 4. This holds as long as the list
// grows only at its end.
void QNLevelPagerScene::addMissingPages() {
    const auto& levels = dataManager().levels().getLevels(m_kind);
    for (int index = m_pager->pageCount(); index < levels.size(); ++index) {
        const int levelId = levels[index].id();
        m_pager->addTabView(m_kind == QNLevelKind::Super ? create<QNSuperLevelLayer>(levelId)
                                                         : create<QNLevelLayer>(levelId));
    }
    updateNextArrow();
}

QNLevelLayer* QNLevelPagerScene::currentPage() const {
    return m_pager->getTabView<QNLevelLayer>(m_pager->currentIndex());
}

void QNLevelPagerScene::onTabIndexChanged(int /*newIndex*/, int oldIndex) {
    showCurrentLevel();
    updateNextArrow();
    const QNLevelProgress& levels = dataManager().levels();
    auto* oldPage = m_pager->getTabView<QNLevelLayer>(oldIndex);
    // Only the page of the furthest instance keeps its marker when it is left. On another page the
    // marker dates from before the player moved on.
    if (oldPage && oldIndex != levels.getLevelIdx(m_kind, levels.getCurrInst(m_kind).levelId)) oldPage->hideTipAni();
}

void QNLevelPagerScene::showCurrentLevel() {
    const auto* level = elementAt(dataManager().levels().getLevels(m_kind), m_pager->currentIndex());
    // With no level at this index, the title and range stay as they are.
    if (level) updateContent(*level);
}

void QNLevelPagerScene::updateContent(const protocol::LevelData& level) {
    if (!m_nameLabel || !m_rangeLabel) return;
    m_nameLabel->setText(level.name());
    m_rangeLabel->setText(withUnit(fmt::format("{}-{}", level.lvlmin(), level.lvlmax()), text("String.Level")));
}

// With 3 pages, index 0 shows only the right arrow, index 1 both and index 2 only the left. A
// fourth page brings the right one back at index 2, as 3 < 4.
void QNLevelPagerScene::updateNextArrow() {
    m_leftArrow->setVisible(m_pager->currentIndex() > 0);
    m_rightArrow->setVisible(m_pager->currentIndex() + 1 < m_pager->pageCount());
}

}  // namespace qan
