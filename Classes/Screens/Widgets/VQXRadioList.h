#pragma once

#include <string>
#include <vector>

#include "scene/Node.h"

namespace qan {

class VQXRadio;

/// A row of marks, placed by its lower left corner.
class VQXRadioRow : public Node {
public:
    int count() const { return static_cast<int>(m_radios.size()); }
    /// False outside the row.
    bool isOn(int index) const;

protected:
    VQXRadioRow(int count, const std::string& onImage, const std::string& offImage, float gap);

    /// Turns on the marks from `first` to `last`, and the others off.
    void light(int first, int last);

private:
    std::vector<RefPtr<VQXRadio>> m_radios;
};

/// A row with one mark on, the first to begin with; unless told otherwise, the dots that show the current page.
class VQXRadioList : public VQXRadioRow {
public:
    explicit VQXRadioList(int count, const std::string& onImage = "pet_radioOn.png",
                          const std::string& offImage = "pet_radioOff.png");

    /// An index outside the row turns all off.
    void setSelected(int index) { light(index, index); }
};

/// A rating: a row of stars whose first few are lit, none to begin with.
class VQXStarList : public VQXRadioRow {
public:
    explicit VQXStarList(int count, const std::string& onImage = "ui_star.png",
                         const std::string& offImage = "ui_star_empty.png")
        : VQXRadioRow(count, onImage, offImage, 0) {}

    void setValue(int lit) { light(0, lit > 0 ? lit - 1 : -1); }
};

}  // namespace qan
