#pragma once

#include <vector>

#include "UI/QNTable.h"
#include "Widgets/VQXTabController.h"

namespace qan {

class VQXRadioList;

class VQXScrollTabControllerListener : public VQXTabControllerListener {
public:
    /// The dots to show under the pages, such as `create<VQXRadioList>(pageCount)`; null for none.
    virtual VQXRadioList* addTabIndicator(int /*pageCount*/) { return nullptr; }
    /// The gap between the pages and the dots.
    virtual float indicatorSpace() { return 0; }

protected:
    ~VQXScrollTabControllerListener() = default;
};

/// Pages side by side, which follow the finger and turn, one at a time, on a quick swipe: the face of `QNTable` for
/// pages that build themselves when they are first seen. Every page stays on stage, so that what lies on a page out of
/// sight can still be found and pointed at. With an indicator it grows taller on entering the stage, and the pages
/// move up. It swallows no touch.
class VQXScrollTabController : public QNTable {
public:
    explicit VQXScrollTabController(Size size);

    /// The page takes the size of the pages. Null is ignored.
    void addTabView(VQXTabView* page);
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    /// Null for an index out of range, and for a page that is not a T.
    template <class T = VQXTabView>
    T* getTabView(int index) const {
        return index >= 0 && index < pageCount() ? dynamic_cast<T*>(m_pages[index].get()) : nullptr;
    }

    /// -1 until a page is shown.
    int currentIndex() const { return m_shown ? currentPage() : -1; }
    /// Setting the current page again brings it back into place. An index out of range is ignored.
    void setCurrentView(int index, bool animate = false);
    /// Loads the current page again now, and each other one when it is next shown.
    void reloadPages();

    void onEnter() override;

    VQXScrollTabControllerListener* m_scrollListener = nullptr;

protected:
    void didScroll() override;

private:
    void turned(int page, int before);

    /// The size of a page, without the indicator.
    Size m_pageSize;
    std::vector<RefPtr<VQXTabView>> m_pages;
    bool m_shown = false;
    bool m_entered = false;
};

}  // namespace qan
