#pragma once

#include "PBPrize.pb.h"

namespace qan::server {

/// Something that a player can be given, in a form that fits a constant table.
struct Prize {
    /// The numbers are those of `PBPrizeData::type`.
    enum class Kind {
        Money = 0,
        Diamonds = 1,
        Credit = 3,
        Item = 4,
        Pet = 5,
        Power = 7,
        Fate = 8,
        Experience = 11,
        Metal = 16,
        Aule = 17,
    };

    Kind kind = Kind::Money;
    int count = 0;
    int dataId = -1;
    int quality = 0;

    static constexpr Prize money(int count) { return {Kind::Money, count}; }
    static constexpr Prize diamonds(int count) { return {Kind::Diamonds, count}; }
    static constexpr Prize credit(int count) { return {Kind::Credit, count}; }
    static constexpr Prize power(int count) { return {Kind::Power, count}; }
    static constexpr Prize experience(int count) { return {Kind::Experience, count}; }
    static constexpr Prize item(int id, int count = 1) { return {Kind::Item, count, id}; }
    static constexpr Prize fate(int id) { return {Kind::Fate, 1, id}; }
    static constexpr Prize pet(int id, int quality = 0) { return {Kind::Pet, 1, id, quality}; }

    /// A pet has one star more than its quality.
    static constexpr int starOf(int quality) { return quality + 1; }

    protocol::PBPrizeData message() const {
        protocol::PBPrizeData prize;
        prize.set_type(static_cast<int>(kind));
        prize.set_count(count);
        prize.set_dataid(dataId);
        prize.set_quality(quality);
        if (kind == Kind::Pet) prize.set_star(starOf(quality));
        return prize;
    }
};

}  // namespace qan::server
