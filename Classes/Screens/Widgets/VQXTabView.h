#pragma once

#include <string>

#include "UI/QNLayer.h"

namespace qan {

class VQXTabController;

/// A page of a tab controller, which builds its content when it is first shown.
class VQXTabView : public QNLayer {
public:
    int getPageIndex() const { return m_pageIndex; }
    void setPageIndex(int index) { m_pageIndex = index; }
    /// Null before the page is added to a controller, and after that has gone.
    VQXTabController* getTabCtrl() const;
    void setTabCtrl(VQXTabController* controller);
    const std::string& getTitle() const { return m_title; }
    void setTitle(std::string title) { m_title = std::move(title); }

    /// Builds the content. It is called again after `markForReload`, and must then replace what it built.
    virtual void loadResource() = 0;
    /// No controller calls it: a page keeps its content.
    virtual void unloadResource() {}

    bool isLoaded() const { return m_loaded; }
    /// Has the page loaded again when it is next shown.
    void markForReload() { m_loaded = false; }
    void loadIfNeeded();

private:
    int m_pageIndex = 0;
    WeakPtr<VQXTabController> m_tabCtrl;
    std::string m_title;
    bool m_loaded = false;
};

}  // namespace qan
