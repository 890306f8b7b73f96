#pragma once

#include <optional>

#include "Widgets/VQXTabTableController.h"

namespace qan {

/// One page of a grid. Its cells are centred in equal places, and each is tagged with its place on the page.
class VQXTabTableView : public VQXTabView {
public:
    explicit VQXTabTableView(int rows = 1, int columns = 1, VQXTabTableControllerDelegate* delegate = nullptr);

    // A grid has at least one row and one column.
    int getRow() const { return m_rows; }
    void setRow(int rows);
    int getColumn() const { return m_columns; }
    void setColumn(int columns);
    VQXTabTableControllerType getType() const { return m_type; }
    void setType(VQXTabTableControllerType type) { m_type = type; }
    /// A single page takes every touch on it, whichever page its controller has as the current one.
    bool getSingle() const { return m_single; }
    void setSingle(bool single) { m_single = single; }

    /// By its index across all pages; null when it is not on this one.
    Node* getCellAtIdx(int index) const;

    void loadResource() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    VQXTabTableControllerDelegate* m_delegate;

private:
    int placeCount() const { return m_rows * m_columns; }
    int firstIndex() const { return placeCount() * getPageIndex(); }
    Node* makeCell(int index) const;
    Rect boxOfCell(int place) const;
    std::optional<int> cellIdxOfPos(Vec2 point) const;

    int m_rows = 1;
    int m_columns = 1;
    VQXTabTableControllerType m_type = VQXTabTableControllerType::Fixed;
    bool m_single = false;
    std::optional<int> m_tappedPlace;
};

}  // namespace qan
