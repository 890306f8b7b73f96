/*
 * Names the codes by which a sync message says which of the player's numbers has changed. They
 * have to match what the server sends, so an existing value must not be renumbered.
 */
#pragma once

namespace qan {

/// The player's numbers that an entry of `SyncDataChange.dataChange` can name.
enum QNChangeType : int {
    // Values are written out because the codes have gaps: 2 is followed by 8, where automatic
    // numbering would give 3.
    kChangeMoney = 1,
    kChangeCredit = 2,
    kChangePower = 8,
    kChangePvpRank = 11,
    kChangeDiamond = 15,
    kChangeVipLevel = 16,
    kChangeTotalCharge = 17,
    kChangeHuntDebris = 18,
    kChangeEnergy = 20,
    kChangeTalentPoint = 21,
    kChangeBagOpen = 22,
    kChangeGoverForce = 24,
    kChangePopulation = 25,
    kChangeAule = 26,
    kChangeAuleRestoreTime = 27,
    kChangeFeats = 28,
    kChangeDemonorRank = 29,
    kChangeMetal = 30,
    kChangeInstSwipeTime = 33,
    kChangeChargePrizeGot = 34,
    kChangeCurrencyCharge = 35,
};

}  // namespace qan
