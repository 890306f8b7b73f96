#pragma once

#include <vector>

#include "Widgets/VQXTabView.h"

namespace qan {

class VQXTabControllerListener {
public:
    /// The old index is -1 for the first page shown.
    virtual void onTabIndexChanged(int /*newIndex*/, int /*oldIndex*/) {}

protected:
    ~VQXTabControllerListener() = default;
};

/// Shows one of its pages at a time: the first, on entering the stage, unless another has been chosen.
class VQXTabController : public Layer {
public:
    explicit VQXTabController(Size size);

    /// The page takes the controller's size. Null is ignored.
    virtual void addTabView(VQXTabView* page);
    /// Stops at the first null.
    void addTabViews(const std::vector<VQXTabView*>& pages);
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    /// Null for an index out of range, and for a page that is not a T.
    template <class T = VQXTabView>
    T* getTabView(int index) const {
        return index >= 0 && index < pageCount() ? dynamic_cast<T*>(m_pages[index].get()) : nullptr;
    }

    /// -1 until a page is shown.
    int currentIndex() const { return m_currentIndex; }
    /// An index out of range is ignored.
    virtual void setCurrentView(int index, bool animate = false);
    /// Loads the current page again now, and each other one when it is next shown.
    void reloadPages();

    void onEnter() override;

    VQXTabControllerListener* m_listener = nullptr;

protected:
    /// Runs once, on first entering the stage.
    virtual void laterInit();

    int m_currentIndex = -1;

private:
    std::vector<RefPtr<VQXTabView>> m_pages;
    bool m_started = false;
};

}  // namespace qan
