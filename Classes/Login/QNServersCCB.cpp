/*
 * Shows the servers in one table that serves both pages, and reports the player's choice. Choosing
 * a page swaps the list behind the table, moves and resizes the table to that page's area, and
 * reloads it. A tap on a cell and a tap on the recommended server's button both end in the same
 * step, which stores the server in the login state and then tells the listener. The listener must
 * be set before the player can tap anything.
 */
#include "Login/QNServersCCB.h"

#include "Data/QNDataManager.h"
#include "UI/QNTable.h"
#include "scene/NineSlice.h"
#include "text/TextLabel.h"
#include "widgets/Button.h"

namespace qan {
namespace {

// With cells 80 high, this area has room for one full row, while the 390 of the other page takes
// four (320) and most of a fifth.
constexpr Rect kLatestArea{25, 200, 654, 90};
constexpr Rect kAllArea{25, 15, 654, 390};
constexpr Size kCellSize{220, 80};
constexpr Size kPlateSize{207, 66};
constexpr int kColumns = 3;
constexpr int kNameTag = 20;
constexpr float kNameFontSize = 24;
constexpr Size kNameBox{187, 56};

/// A server's name on its plate.
class ServerCell : public Node {
public:
    bool init() override {
        setSize(kCellSize);
        addChild(create<NineSlice>("ui_board21.png", kPlateSize))->setPosition(kCellSize.center());
        m_name = addChild(create<TextLabel>("", kNameFontSize), 0, kNameTag);
        m_name->setBox(kNameBox);
        m_name->setAlignment(TextAlign::Center, VerticalAlign::Center);
        m_name->setPosition(kCellSize.center());
        return true;
    }

    void show(const QNServerInfo& server) {
        setTag(server.moduleId);
        m_name->setText(server.getName());
    }

private:
    RefPtr<TextLabel> m_name;
};

}  // namespace

void QNServersCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_contentBg", m_contentBg);
    layout.require("m_latestPage", m_latestPage);
    layout.require("m_allPage", m_allPage);
    layout.require("m_btnRecommond", m_btnRecommond);
    layout.require("m_btnAll", m_btnAll);
    layout.require("m_btnRServer", m_btnRServer);
    layout.onTap("onCloseClick", [this] { m_listener->onServerListCloseNotify(); });
    layout.onTap("onRecommondClick", [this] { select(Page::Latest); });
    layout.onTap("onAllClick", [this] { select(Page::All); });
    layout.onTap("onRServerClickCallBack", [this] { pick(dataManager().login().getRServer()); });
}

void QNServersCCB::onLayoutLoaded() {
    const QNServerInfo* recommended = dataManager().login().getRServer();
    // Without a recommended server no table is made, and select then ignores both page buttons.
    if (!recommended) return;
    m_btnRServer->setTitle(recommended->getName());
    // The callbacks read m_servers each time they are called, so the table can be made before the
    // list is filled.
    const QNRows<ServerCell> rows{
        .cellSize = kCellSize,
        .columns = kColumns,
        .count = [this] { return m_servers.size(); },
        .fill = [this](ServerCell& cell, int index) { cell.show(m_servers[index]); },
        .onTap = [this](int index) { pick(&m_servers[index]); },
    };
    m_table = m_contentBg->addChild(create<QNTable>(kLatestArea.size, rows));
    select(Page::Latest);
}

void QNServersCCB::select(Page page) {
    // m_page is empty until the first call, so the opening selection of the latest page gets
    // through, while tapping the page already shown does nothing.
    if (!m_table || m_page == page) return;
    m_page = page;
    const bool isLatest = page == Page::Latest;
    m_btnRecommond->setHighlighted(isLatest);
    m_btnAll->setHighlighted(!isLatest);
    m_latestPage->setVisible(isLatest);
    m_allPage->setVisible(!isLatest);

    const QNLoginState& login = dataManager().login();
    // The list must be replaced before reloadData, since the cells and taps index into it.
    m_servers = isLatest ? login.getLatestServers() : login.getServers();
    const Rect area = isLatest ? kLatestArea : kAllArea;
    m_table->setPosition(area.origin);
    m_table->setSize(area.size);
    m_table->reloadData();
    m_table->scrollToStart();
}

void QNServersCCB::pick(const QNServerInfo* server) {
    if (!server) return;
    // The order matters: by the time the listener hears of the change, the login state already
    // holds the new server.
    dataManager().login().setCurrServerInfo(*server);
    m_listener->onServerChangeNotify();
}

}  // namespace qan
