/*
 * Registers the classes of the battle's layouts with the layout library, which has to happen
 * before a layout that names one of them is read.
 */
#include "Battle/BattleFeature.h"

#include "Battle/BattleHud.h"
#include "Battle/BattleLeaveLayer.h"
#include "Battle/OpeningLayer.h"
#include "Battle/QNPvPFailBoard.h"
#include "Battle/QNPvPSucessBoard.h"
#include "Battle/QNTestBattleMenu.h"
#include "Battle/View/QNRageBar.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

// Each string is the name a class is registered under; renaming the C++ type does not require
// changing it.
constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<BattleHud>("BattleHud"),
    layoutClass<BattleLeaveLayer>("BattleLeaveLayer"),
    layoutClass<OpeningLayer>("OpeningLayer"),
    layoutClass<QNPvPFailBoard>("QNPvPFailBoard"),
    layoutClass<QNPvPSucessBoard>("QNPvPSucessBoard"),
    layoutClass<QNRageBar>("QNRageBar"),
    layoutClass<QNTestBattleMenu>("QNTestBattleMenu"),
};

}  // namespace

void installBattleFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
}

}  // namespace qan
