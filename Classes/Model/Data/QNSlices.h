#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

namespace qan {

class Node;

/// A part of the player's record that a screen can watch by itself. The model raises a slice's event once for each
/// push or reply that changes it, after the whole of that push or reply is applied.
///
///     observeSlices(*this, {QNSlice::Pets, QNSlice::Formation}, [this] { m_grid->reloadData(); });
enum class QNSlice : uint8_t {
    Pets,       ///< The pets, their numbers and attributes, and the room for them.
    Bag,        ///< The items in the bag, and its size.
    Fates,      ///< The fates in the fate bag and those worn, and the fate bag's size.
    Gear,       ///< The equipment that the hero and the pets wear.
    Purses,     ///< What the player spends: coins, diamonds, fragments, stamina and the like.
    Formation,  ///< The fighting formation.
    Missions,   ///< The missions and their progress.
    Hero,       ///< The hero's level, experience, attributes, postures, ranks and standing.
    Mail,       ///< The mails and the prizes that wait in the mail.
    Chat,       ///< The chat's lines: one more is shown, or one more waits.
    Signin,     ///< The month's sign-in calendar: the days signed, the fill-ins left and the boxes.
    Shop,       ///< The goods of the shop's counter shown last, with their prices and limits.
    Charge,     ///< The charge offers, and the prizes of the first charges.
    Escorts,    ///< The goddesses under way, the player's own escort and its counts.
    Arena,      ///< The arena's opponents, top ten, challenges left, cool-down and prices.
    Raid,       ///< The raid's bosses, their hit points and whether their finder may share them.
    Ranks,      ///< The leaderboards: each board's rows as the server sent them last.
};

inline constexpr int kSliceCount = 17;

/// A set of slices.
class QNSlices {
public:
    constexpr QNSlices() = default;
    constexpr QNSlices(std::initializer_list<QNSlice> slices) {
        for (const QNSlice slice : slices) add(slice);
    }
    static constexpr QNSlices all() {
        QNSlices every;
        every.m_bits = (1U << kSliceCount) - 1;
        return every;
    }

    constexpr void add(QNSlice slice) { m_bits |= bit(slice); }
    constexpr void add(QNSlices slices) { m_bits |= slices.m_bits; }
    constexpr bool has(QNSlice slice) const { return (m_bits & bit(slice)) != 0; }
    constexpr bool empty() const { return m_bits == 0; }
    constexpr bool operator==(const QNSlices&) const = default;

private:
    static constexpr uint32_t bit(QNSlice slice) { return 1U << static_cast<unsigned>(slice); }
    uint32_t m_bits = 0;
};

/// The name of the notification, without an object, that says that the slice has changed.
const char* sliceEvent(QNSlice slice);

/// Raises the event of each slice of the set, in the order of `QNSlice`.
void announceSlices(QNSlices changed);

/// Calls `observer` while the node is on stage whenever one of the slices changes, once for a push or reply that
/// changes several of them.
void observeSlices(Node& node, QNSlices slices, std::function<void()> observer);

}  // namespace qan
