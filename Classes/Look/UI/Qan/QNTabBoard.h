#pragma once

#include <functional>
#include <string>
#include <vector>

#include "UI/QNLeftTabController.h"
#include "UI/QNSceneLayer.h"

namespace qan {

class QNBoard;
class QNCoinInfoBoard;

/// The window-sized board of the mail, the leaderboards, the activities and the shop: a title and a close button, a
/// column of tabs on the left and their pages beside it, each built when it is first shown
/// (`VQXTabView::loadResource`), and, when asked, the currency bar. Show it with `showPopup`.
///
///     auto* shop = create<QNTabBoard>(text("Main.Shop"), std::vector<VQXTabView*>{create<QNShopView>(0), ...});
///     shop->addCoinBar({78, 45})->setShowCredit(true);
class QNTabBoard : public QNSceneLayer, private QNLeftTabControllerListener {
public:
    static constexpr float kTabWidth = 140;

    QNTabBoard(const std::string& title, const std::vector<VQXTabView*>& pages, float tabWidth = kTabWidth);
    /// A board whose tabs come later, by `setPages`, such as those that the server names: until then it is empty.
    explicit QNTabBoard(const std::string& title, float tabWidth = kTabWidth);

    /// Gives the board its tabs, once; later calls are ignored.
    void setPages(const std::vector<VQXTabView*>& pages);
    bool hasPages() const { return m_tabs != nullptr; }

    /// Only once there are pages.
    VQXTabController& pages() const { return m_tabs->tabController(); }
    QNLeftTabController& tabs() const { return *m_tabs; }
    /// The board's inner area, which holds the tabs.
    Node& container() const;
    /// The bar follows the player's data while the board is open; it shows coins and diamonds until told otherwise.
    /// Null when its layout cannot be read.
    QNCoinInfoBoard* addCoinBar(Vec2 place);
    QNCoinInfoBoard* coinBar() const { return m_coinBar; }

    /// Told of each page that is turned to, the first one included.
    std::function<void(int index)> onPageShown;
    /// Called in place of closing, when the player closes the board; it closes the board itself.
    std::function<void(QNTabBoard&)> onClose;

private:
    void onTabChanged(int index) override;

    float m_tabWidth;
    RefPtr<QNBoard> m_board;
    RefPtr<QNLeftTabController> m_tabs;
    RefPtr<QNCoinInfoBoard> m_coinBar;
};

}  // namespace qan
