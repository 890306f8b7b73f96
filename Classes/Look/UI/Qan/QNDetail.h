#pragma once

#include "PBForward.h"
#include "Widgets/VQXItemDetail.h"

namespace qan {

/// The game's look for a detail pop-up. A subclass fills it from the top: `beginPanel`, its lines, `endPanel`.
///
///     auto* detail = create<QNBagItemDetail>(&item, false);
///     detail->addButton(text("Item.Sell"), kSell);
///     detail->onTap(kSell, [this, detail] { detail->hide(); sell(); });
///     detail->setPosition(corner);
///     detail->show();
class QNDetail : public VQXItemDetail {
public:
    using VQXItemDetail::addButton;
    /// Adds a standard button, and returns it. A detail that lays its buttons out its own way overrides it.
    virtual Button* addButton(const std::string& title, int id);

    /// As a pop layer of the running screen.
    void show() override;
    /// Shows it in the middle of the window.
    void showCentered();
    /// Removes this pop-up, whatever lies above it. The listener is not told.
    void hide() override;

protected:
    static constexpr Color kOrange{255, 127, 0};

    QNDetail() { setSize({}); }

    /// Drops the former lines, if there were any.
    void beginPanel();
    /// The first line, with a note at its right end if one is given.
    void addHeading(const std::string& heading, Color color, const std::string& note = {});
    void addLine(const std::string& line, Color color) { addAttri(m_lines, line, color, m_y); }
    void addPair(const std::string& name, const std::string& value, Color color) {
        addAttri(m_lines, name, value, color, m_y);
    }
    /// A line for each, between two separators; nothing for an empty list.
    void addAttributes(const MessageList<protocol::PBAttribute>& attributes);
    void addSeparator();
    void addGap(float height) { m_y -= height; }
    /// Sizes the pop-up to its lines, and puts the board behind them.
    void endPanel();

private:
    RefPtr<Node> m_lines;
    RefPtr<Node> m_background;
    float m_y = 0;
};

}  // namespace qan
