#pragma once

#include "Data/QNLevelProgress.h"
#include "Data/Thing.h"
#include "PBCommon.pb.h"
#include "UI/QNLayer.h"

namespace qan {

class Label;
class QNTable;
struct QNInstPassData;

/// The panel of a passed instance: its stars and figures, the pets found (in a super instance, the items), and the
/// way back to the levels.
class QNMapResultCCB : public QNLayer {
public:
    void bindLayout(LayoutBinder& layout) override;
    void setResult(const QNInstPassData& result, QNLevelKind kind);

private:
    /// The empty thing past the end.
    Thing obtained(int index) const;
    void setStars(int stars, bool areNew);
    /// Says what the first dark star needs; the stars are won in their order.
    void tellNextStar(int stars, QNLevelKind kind);
    void onConfirmClick();
    void showObtained();
    Node* makeCell(int index) const;
    void describe(int index) const;

    bool m_super = false;
    MessageList<protocol::PBAttribute> m_obtained;

    RefPtr<Label> m_mapLabel;
    RefPtr<Label> m_turnLabel;
    RefPtr<Label> m_failLabel;
    RefPtr<Label> m_obtainsTitle;
    RefPtr<Label> m_nextStar;
    RefPtr<Node> m_stars;
    RefPtr<Node> m_obtains;
    RefPtr<Node> m_nothing;
    RefPtr<QNTable> m_table;
};

}  // namespace qan
