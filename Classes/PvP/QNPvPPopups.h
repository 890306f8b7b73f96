#pragma once

#include <functional>
#include <memory>
#include <string>

#include "PBPvp.pb.h"
#include "UI/QNLayer.h"

namespace qan {

class Label;
class QNTable;
class ScrollView;

/// Buys one more challenge, or all that may be bought today. The model keeps what the purchase leaves; `onBought`
/// is told once it has.
class QNPvPBuyTime : public QNLayer {
public:
    void bindLayout(LayoutBinder& layout) override;
    void setDesc(const std::string& text);

    std::function<void()> onBought;

private:
    void buy(bool all);

    RefPtr<Label> m_ttfDesc;
};

/// The arena's prizes by level, from the database's rules.
class QNPvPRuleCCB : public QNLayer {
public:
    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;

    /// The lines, from the top; a function so that a test can read them.
    static std::vector<std::string> ruleLines();

private:
    RefPtr<Node> m_content;
};

/// The arena's top ten, as the server lists them.
class QNPvPRankCCB : public QNLayer {
public:
    void bindLayout(LayoutBinder& layout) override;
    void onEnter() override;

    int rowCount() const { return m_top ? m_top->infos_size() : 0; }

private:
    RefPtr<Node> m_content;
    RefPtr<Node> m_close;
    RefPtr<QNTable> m_table;
    std::shared_ptr<const protocol::MsgPvpTopTenResponse> m_top;
};

}  // namespace qan
