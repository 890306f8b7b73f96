#pragma once

#include <optional>

#include "Data/QNServerInfo.h"
#include "UI/QNLayer.h"

namespace qan {

class Button;
class QNTable;

class QNServersCCBListener {
public:
    /// A server was picked, and is now the current one.
    virtual void onServerChangeNotify() = 0;
    virtual void onServerListCloseNotify() = 0;

protected:
    ~QNServersCCBListener() = default;
};

/// The choice of a server: on one page the recommended one and those that the account has played on, on the other all.
class QNServersCCB : public QNLayer {
public:
    void setListener(QNServersCCBListener* listener) { m_listener = listener; }

    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;

private:
    enum class Page { Latest, All };

    void select(Page page);
    void pick(const QNServerInfo* server);

    QNServersCCBListener* m_listener = nullptr;
    std::optional<Page> m_page;
    QNServerList m_servers;  // of that page
    RefPtr<QNTable> m_table;
    RefPtr<Node> m_contentBg;
    RefPtr<Node> m_latestPage;
    RefPtr<Node> m_allPage;
    RefPtr<Button> m_btnRecommond;
    RefPtr<Button> m_btnAll;
    RefPtr<Button> m_btnRServer;
};

}  // namespace qan
