#pragma once

#include <concepts>
#include <functional>

#include "Widgets/VQXTableView.h"

namespace qan {

/// What a `QNTable` shows. A row is any node; its origin is the lower left corner of its cell.
template <std::derived_from<Node> Row = Node>
struct QNRows {
    Size cellSize{};
    /// More than one makes a vertical table a grid.
    int columns = 1;
    ScrollDirection direction = ScrollDirection::Vertical;
    std::function<int()> count{};
    /// Makes a blank row, which is then reused. Without it a row is `create<Row>()`; a plain `Node` is then as large
    /// as its cell, and is emptied before each `fill`.
    std::function<Row*()> make{};
    std::function<void(Row& row, int index)> fill{};
    std::function<void(int index)> tap{};
};

/// A list, a strip or a grid that is filled from functions. Call `reloadData` when the data has changed.
///
///     m_table = area->addChild(create<QNTable>(area->size(), QNRows<MailRow>{
///         .cellSize = {600, 90},
///         .count = [this] { return m_mails.size(); },
///         .fill = [this](MailRow& row, int index) { row.show(m_mails[index]); },
///         .tap = [this](int index) { open(m_mails[index]); },
///     }));
class QNTable : private TableDataSource, private TableDelegate, public VQXTableView {
public:
    template <class Row>
    QNTable(Size viewSize, const QNRows<Row>& rows) : VQXTableView(this, viewSize), m_rows(withoutRowType(rows)) {}

    /// Null for a row that is not in sight.
    template <class Row = Node>
    Row* rowAt(int index) const {
        return dynamic_cast<Row*>(findRow(index));
    }

    bool init() override;

private:
    template <class Row>
    static QNRows<> withoutRowType(const QNRows<Row>& rows) {
        QNRows<> plain{rows.cellSize, rows.columns, rows.direction, rows.count, {}, {}, rows.tap};
        if (rows.make) {
            plain.make = rows.make;
        } else if constexpr (std::default_initializable<Row> && !std::same_as<Row, Node>) {
            plain.make = [] { return create<Row>(); };
        }
        plain.fill = [fill = rows.fill](Node& row, int index) {
            if (auto* typed = dynamic_cast<Row*>(&row); typed && fill) fill(*typed, index);
        };
        return plain;
    }

    Node* findRow(int index) const;
    Node* makeRow() const;

    Arrangement measureCells() override;
    int numberOfCellsInTableView(TableView&) override { return m_rows.count ? m_rows.count() : 0; }
    Size cellSizeForTable(TableView&) override { return m_rows.cellSize; }
    TableCell* tableCellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, TableCell& cell) override;

    QNRows<> m_rows;
};

}  // namespace qan
