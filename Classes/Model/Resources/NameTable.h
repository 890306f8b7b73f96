#pragma once

#include <algorithm>
#include <span>
#include <string>

namespace qan {

/// A row of a constant table that names a resource for each id.
struct IdName {
    int id;
    const char* name;
};

/// Empty when the table lacks the id.
inline std::string nameOf(std::span<const IdName> table, int id) {
    const auto row = std::ranges::find(table, id, &IdName::id);
    return row == table.end() ? "" : row->name;
}

}  // namespace qan
