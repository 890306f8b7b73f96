#pragma once

#include <algorithm>

/// Look-ups in the repeated fields of messages, safe for any id or index that the server may send.
namespace qan {

/// The number that a record is known by: `identifyId` for items and fates, `id` for everything else.
template <class Record>
int recordId(const Record& record) {
    if constexpr (requires { record.identifyid(); }) {
        return record.identifyid();
    } else {
        return record.id();
    }
}

template <class List>
bool hasIndex(const List& list, int index) {
    return index >= 0 && index < list.size();
}

/// The element at that index, or null.
template <class List>
auto elementAt(List& list, int index) {
    return hasIndex(list, index) ? &list[index] : nullptr;
}

/// The index of the first record with that id, or -1.
template <class List>
int indexOfId(const List& list, int id) {
    const auto found =
        std::find_if(list.begin(), list.end(), [id](const auto& record) { return recordId(record) == id; });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// The first record with that id, or null.
template <class List>
auto findById(List& list, int id) {
    return elementAt(list, indexOfId(list, id));
}

/// Removes the first record with that id, if any, and keeps the order of the others. False when there was none.
template <class List>
bool eraseById(List& list, int id) {
    const int index = indexOfId(list, id);
    if (index < 0) return false;
    list.DeleteSubrange(index, 1);
    return true;
}

}  // namespace qan
