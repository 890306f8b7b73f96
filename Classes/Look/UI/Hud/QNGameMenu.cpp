/*
 * Fills a menu bar with the entries whose gates are open, and keeps its prize, mail and sign-in
 * buttons in step with the data. The mode's init method must run before the bar enters the stage,
 * since it makes the toggle that expandButtons changes. Entering the stage, and later each
 * kOpenFuncUINotify, rebuilds the rows from the mode's list; in Main mode the bar also follows
 * prize, message and sign-in events. Buttons are found by id in m_buttons, except mail, which is
 * held apart and outlives the rebuilds.
 */
#include "UI/Hud/QNGameMenu.h"

#include "Data/QNDataEvents.h"
#include "Data/QNDataManager.h"
#include "Localize/Text.h"
#include "PBChange.pb.h"
#include "PBChat.pb.h"
#include "PBPrize.pb.h"
#include "UI/Hud/MenuButton.h"
#include "UI/Hud/MenuFan.h"
#include "UI/QNSceneManager.h"
#include "UI/ScreenPoint.h"
#include "actions/Actions.h"
#include "scene/Sprite.h"

namespace qan {
namespace {

constexpr Vec2 kToggleFromCorner{-55, 79};
constexpr Size kToggleSize{100, 100};
constexpr int kToggleGuideTag = 524;
/// The toggle runs an action with this tag for as long as the rows move.
constexpr int kAnimatingTag = 1;

constexpr float kTopRowDrop = 60;
constexpr float kTopSpacing = 110;
constexpr float kTopSpacingAfterRemoval = 140;
constexpr Vec2 kMailPlace{100, 390};
constexpr int kMillisecondsPerSecond = 1000;

// The pointer is weak, so the shared entry does not keep a bar alive after its scene has let it
// go.
struct TownMenu : Singleton<TownMenu> {
    WeakPtr<QNGameMenu> bar;
};

// The background becomes the button's parent. removeTopMenu and updateMessageState rely on this:
// they remove or hide the pair through the button's parent().
Node* onRoundBackground(MenuButton& button) {
    auto* background = create<Sprite>();
    background->setFrame("menu_bg.png");
    background->addChild(&button);
    button.setHome(background->size().center());
    return background;
}

}  // namespace

QNGameMenu::QNGameMenu() = default;

QNGameMenu::~QNGameMenu() = default;

QNGameMenu* QNGameMenu::sharedInstance() {
    return TownMenu::sharedInstance().bar.get();
}

bool QNGameMenu::init() {
    m_horizontal = addChild(create<MenuFan>(MenuFan::Direction::Left));
    m_vertical = addChild(create<MenuFan>(MenuFan::Direction::Up));
    if (!m_horizontal || !m_vertical) return false;

    // The same point as the toggle's centre in initExpandButton; the two must change together, or
    // the rows no longer start from the toggle.
    const Vec2 center = VQXGetScreenPoint(kToggleFromCorner, kAlignBottomRight);
    m_horizontal->setPosition(center);
    m_vertical->setPosition(center);
    m_topRow = addChild(create<Node>());
    return true;
}

void QNGameMenu::initMainGameMenu() {
    initExpandButton();
    m_mode = Mode::Main;
    TownMenu::sharedInstance().bar = this;
}

void QNGameMenu::initLevelGameMenu() {
    initExpandButton();
    m_mode = Mode::Level;
}

void QNGameMenu::initExpandButton() {
    // A repeated init call may change the mode, but must not put a second toggle over the first.
    if (m_toggle) return;
    m_openImage = create<Sprite>("menu_open.png");
    m_closeImage = create<Sprite>("menu_close.png");
    m_toggle = addChild(create<VQXButton>(m_openImage.get()), 0, kToggleGuideTag);
    m_toggle->setName("menuToggle");
    m_toggle->setAnchor({0.5f, 0.5f});
    m_toggle->setPosition(VQXGetScreenPoint(kToggleFromCorner, kAlignBottomRight));
    m_toggle->setSize(kToggleSize);
    m_toggle->m_useContentRect = true;
    m_toggle->onTap([this] { onExpandClick(); });
}

/// A tap while the rows fan out or in is not taken.
void QNGameMenu::onExpandClick() {
    if (!m_toggle->hasAction(kAnimatingTag)) expandButtons(!m_expanded, true);
}

void QNGameMenu::setExpandButtons(bool expand) {
    expandButtons(expand, false);
}

void QNGameMenu::onEnter() {
    Layer::onEnter();
    observeWhileOnStage(kOpenFuncUINotify, [this] { updateGameMenu(); });
    updateGameMenu();
    if (m_mode != Mode::Main) return;

    observeWhileOnStage(kUIOLPrizeCoolDownUpdate, [this] { OLPrizeChangeNotify(); });
    observeWhileOnStage(kUIMessageChanged, [this] { messageChangeNotify(); });
    observeWhileOnStage(kUISignChanged, [this] { signChangeNotify(); });
    // updateGameMenu brings the prize and sign-in buttons up to date but not mail, so mail gets
    // its first state here.
    updateMessageState();
}

void QNGameMenu::onExit() {
    Layer::onExit();
    setExpandButtons(false);
}

void QNGameMenu::expandButtons(bool expand, bool animate) {
    // Stores the new state and compares the old one with it. A request for the state the bar is
    // already in ends here, before the toggle is touched.
    if (std::exchange(m_expanded, expand) == expand) return;
    m_toggle->setButtonImage(expand ? m_closeImage : m_openImage, nullptr, nullptr, false);
    // The delay below changes nothing on screen: it only carries the tag for the length of the
    // fan, and onExpandClick refuses taps meanwhile. Stopping the former one lets a change without
    // animation lift that lock at once.
    m_toggle->stopAction(kAnimatingTag);
    if (animate) m_toggle->runAction(act::delay(MenuFan::kFanTime), kAnimatingTag);
    for (MenuFan* row : {m_horizontal, m_vertical}) expand ? row->expand(animate) : row->collapse(animate);
}

MenuButton* QNGameMenu::getButton(QNMenuId id) const {
    // Mail is not in m_buttons; this is null until updateMessageState has made it.
    if (id == QNMenuId::Mail) return m_mail;
    const auto found = m_buttons.find(id);
    return found == m_buttons.end() ? nullptr : found->second.get();
}

void QNGameMenu::updateGameMenu() {
    // Folding comes first, so that the new buttons join closed rows and the toggle shows the
    // matching picture.
    setExpandButtons(false);
    m_horizontal->clear();
    m_vertical->clear();
    m_topRow->removeAllChildren();
    m_buttons.clear();

    for (const QNMenuId id : m_mode == Mode::Main ? townMenu() : levelMenu()) addMenu(id);
    if (m_mode != Mode::Main) return;
    // The buttons have just been made afresh, so the prize's tip and countdown and the sign-in hop
    // must be applied again.
    OLPrizeChangeNotify();
    signChangeNotify();
}

void QNGameMenu::addMenu(QNMenuId id) {
    const MenuEntry* entry = findMenuEntry(id);
    // OLPrizeChangeNotify asks for the prize entry at every ready state, so an entry already held
    // must not be added twice.
    if (!entry || m_buttons.contains(id)) return;
    // An entry without a gate is shown unconditionally.
    if (const auto gate = entry->gate(); gate && !dataManager().isFunctionOpen(*gate)) return;

    MenuButton& button = createButtonWithFuncID(*entry);
    switch (entry->place) {
        case MenuPlace::Horizontal: addMenuBarButton(button, true); break;
        case MenuPlace::Vertical: addMenuBarButton(button, false); break;
        case MenuPlace::Top: addTopMenu(button); break;
    }
}

MenuButton& QNGameMenu::createButtonWithFuncID(const MenuEntry& entry) {
    auto* button = create<MenuButton>(entry);
    m_buttons[entry.id] = button;
    return *button;
}

void QNGameMenu::addMenuBarButton(MenuButton& button, bool horizontal) {
    (horizontal ? m_horizontal : m_vertical)->add(&button);
}

void QNGameMenu::addTopMenu(MenuButton& button) {
    m_topRow->addChild(onRoundBackground(button));
    placeTopMenus(kTopSpacing);
}

void QNGameMenu::removeTopMenu(QNMenuId id) {
    MenuButton* button = getButton(id);
    if (!button) return;
    // Meant for entries of the top row, whose parent is their own background. The map still holds
    // the button here, so it is erased only after this use.
    button->parent()->removeFromParent();
    m_buttons.erase(id);
    placeTopMenus(kTopSpacingAfterRemoval);
}

void QNGameMenu::placeTopMenus(float spacing) {
    // The first child stands half a spacing from the right edge and each next one a whole spacing
    // further: at 110 they stand at 55, 165 and 275.
    float fromRight = spacing / 2;
    for (Node* entry : m_topRow->children()) {
        entry->setPosition(VQXGetScreenPoint(-fromRight, -kTopRowDrop, kAlignTopRight));
        fromRight += spacing;
    }
}

void QNGameMenu::OLPrizeChangeNotify() {
    const auto* prize = dataManager().onlinePrize().getOLPrizeData();
    if (!prize) return;
    const auto wait = prize->cd();
    // The special values are told apart before any countdown. After this removal, a later ready
    // state can bring the button back through addMenu.
    if (wait == QNOnlinePrize::kUnavailable) return removeTopMenu(QNMenuId::OnlinePrize);
    if (wait == QNOnlinePrize::kReady) addMenu(QNMenuId::OnlinePrize);

    // Looked up only after addMenu, which may have just made it; still null if the gate is closed.
    MenuButton* button = getButton(QNMenuId::OnlinePrize);
    if (!button) return;
    button->setButtonTip(wait == QNOnlinePrize::kReady ? 1 : 0);
    if (wait == QNOnlinePrize::kNoneLeftToday) {
        button->setButtonShowValue(text("OLPrize.Tommorrow"));
    } else if (wait > 0) {
        // Whole seconds, rounded down: 90500 shows as 90.
        button->setButtonShowValue(int64_t{wait / kMillisecondsPerSecond});
    } else {
        button->setButtonShowValue("");
    }
}

void QNGameMenu::messageChangeNotify() {
    updateMessageState();
}

void QNGameMenu::updateMessageState() {
    // Made once and added to the layer itself rather than to the top row, so updateGameMenu's
    // clearing leaves it in place.
    if (!m_mail) {
        m_mail = create<MenuButton>(*findMenuEntry(QNMenuId::Mail));
        addChild(onRoundBackground(*m_mail))->setPosition(kMailPlace);
    }
    const auto count = playerData().mailCount();
    // With no mail the button is hidden with its background, not removed, so it can return without
    // being built again.
    m_mail->parent()->setVisible(count > 0);
    m_mail->setButtonTip(static_cast<int>(count));
}

void QNGameMenu::signChangeNotify() {
    MenuButton* button = getButton(QNMenuId::Signin);
    if (button) button->setHopping(dataManager().signin().isTodayDue());
}

}  // namespace qan
