#pragma once

#include <vector>

#include "Widgets/VQXTabController.h"

namespace qan {

class QNLeftTabCell;
class QNTable;

class QNLeftTabControllerListener {
public:
    virtual void onTabChanged(int index) = 0;

protected:
    ~QNLeftTabControllerListener() = default;
};

/// Pages, with a scrolling column of buttons on their left that bear their titles and switch between them.
class QNLeftTabController : public Layer, private VQXTabControllerListener {
public:
    QNLeftTabController(Size size, const std::vector<VQXTabView*>& tabViews, float tabWidth);

    /// The pages. A change made through it also moves the highlight.
    VQXTabController& tabController() const { return *m_tabController; }
    /// Null for a button that is out of sight.
    QNLeftTabCell* tabButton(int index) const;

    QNLeftTabControllerListener* m_listener = nullptr;

private:
    void fillButton(QNLeftTabCell& button, int index) const;
    void tapButton(int index);
    void onTabIndexChanged(int newIndex, int oldIndex) override;

    RefPtr<VQXTabController> m_tabController;
    RefPtr<QNTable> m_tableView;
};

}  // namespace qan
