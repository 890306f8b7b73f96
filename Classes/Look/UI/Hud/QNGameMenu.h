#pragma once

#include <map>

#include "UI/Hud/MenuEntries.h"
#include "scene/Layer.h"

namespace qan {

class MenuButton;
class MenuFan;
class Sprite;
class VQXButton;

/// The menu bar of the town and the map: two rows that fan out of a toggle in the lower right corner, and a row along
/// the top edge. It shows the entries whose functions are open, and opens their screens through the table of screens.
/// Its owner picks the town's entries or the map's before the bar enters the stage:
///
///     addChild(create<QNGameMenu>())->initLevelGameMenu();
class QNGameMenu : public Layer {
public:
    QNGameMenu();
    ~QNGameMenu() override;

    /// The town's bar; null while there is no town.
    static QNGameMenu* sharedInstance();

    bool init() override;
    /// The town's bar, which becomes the shared one.
    void initMainGameMenu();
    /// The map's bar.
    void initLevelGameMenu();
    void onEnter() override;
    void onExit() override;

    void expandButtons(bool expand, bool animate);
    /// At once, without the fan's animation.
    void setExpandButtons(bool expand);
    /// Null when the bar does not hold the entry.
    MenuButton* getButton(QNMenuId id) const;

private:
    enum class Mode { Main, Level };

    void initExpandButton();
    void onExpandClick();
    void updateGameMenu();
    void addMenu(QNMenuId id);
    /// Made afresh each time the bar is filled again.
    MenuButton& createButtonWithFuncID(const MenuEntry& entry);
    /// In the row that fans out to the left, or in the one that fans out upwards.
    void addMenuBarButton(MenuButton& button, bool horizontal);
    void addTopMenu(MenuButton& button);
    void removeTopMenu(QNMenuId id);
    void placeTopMenus(float spacing);

    void OLPrizeChangeNotify();
    void messageChangeNotify();
    void updateMessageState();
    void signChangeNotify();

    Mode m_mode = Mode::Main;
    bool m_expanded = false;
    RefPtr<VQXButton> m_toggle;
    RefPtr<Sprite> m_openImage;
    RefPtr<Sprite> m_closeImage;
    RefPtr<MenuFan> m_horizontal;
    RefPtr<MenuFan> m_vertical;
    /// Each child is a round background with its button on it.
    RefPtr<Node> m_topRow;
    std::map<QNMenuId, RefPtr<MenuButton>> m_buttons;
    RefPtr<MenuButton> m_mail;
};

}  // namespace qan
