#pragma once

#include "Widgets/PageSwipe.h"
#include "Widgets/VQXTabController.h"

namespace qan {

class ScrollView;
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

/// Pages side by side, which follow the finger and turn, one at a time, on a quick swipe. With an indicator it grows
/// taller on entering the stage, and the pages move up. It swallows no touch.
class VQXScrollTabController : public VQXTabController {
public:
    explicit VQXScrollTabController(Size size);

    void addTabView(VQXTabView* page) override;
    /// Setting the current page again brings it back into place.
    void setCurrentView(int index, bool animate = false) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    VQXScrollTabControllerListener* m_scrollListener = nullptr;

protected:
    void laterInit() override;

private:
    void addIndicator();
    float offsetOfPage(int index) const { return -size().width * static_cast<float>(index); }
    /// How far the pages are from the current one's place, positive towards the page before.
    float pull() const;
    /// The page that the finger has pulled into sight, or the current one.
    int checkNextPage() const;

    RefPtr<ScrollView> m_scrollView;
    RefPtr<VQXRadioList> m_indicator;
    bool m_touched = false;
    Vec2 m_followedTo;  // in world space
    PageSwipe m_swipe;
};

}  // namespace qan
