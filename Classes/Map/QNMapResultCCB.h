#pragma once

#include <vector>

#include "Data/QNLevelProgress.h"
#include "Data/Thing.h"
#include "PBForward.h"
#include "UI/QNLayer.h"

namespace qan {

class Label;
class QNThingTable;
struct QNInstPassData;

/// The panel of a passed instance: its stars and figures, the pets found (in a super instance, the items), and the
/// way back to the levels.
class QNMapResultCCB : public QNLayer {
public:
    void bindLayout(LayoutBinder& layout) override;
    void setResult(const QNInstPassData& result, QNLevelKind kind);

private:
    /// What the pass found, a thing an entry; the empty thing for a figure that is no pet.
    std::vector<Thing> obtained(const protocol::InstPassed& pass) const;
    void setStars(int stars, bool areNew);
    /// Says what the first dark star needs; the stars are won in their order.
    void tellNextStar(int stars, QNLevelKind kind);
    void onConfirmClick();
    void showFinds(std::vector<Thing> things);

    bool m_super = false;

    RefPtr<Label> m_mapLabel;
    RefPtr<Label> m_turnLabel;
    RefPtr<Label> m_failLabel;
    RefPtr<Label> m_obtainsTitle;
    RefPtr<Label> m_nextStar;
    RefPtr<Node> m_stars;
    RefPtr<Node> m_obtains;
    RefPtr<Node> m_nothing;
    RefPtr<QNThingTable> m_table;
};

}  // namespace qan
