#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Geometry.h"

namespace qan {

class QNDetail;
struct Thing;

/// A button of a thing's detail, such as Use, Sell or Equip. A tap closes the detail, then runs the action; an action
/// that only opens a pop-up over it, such as where a material is found, keeps it beneath.
struct QNThingAction {
    std::string title;
    std::function<void()> run;
    bool keepsDetail = false;
};

/// The pop-up that describes a thing by its model: an amount, an item, a pet or a fate. Null for the empty thing
/// and for an unknown model.
QNDetail* describeThing(const Thing& thing);

/// Shows the detail with its buttons, with its lower left corner as near to that point of the window as the window
/// allows, or in the middle of the window. Null, and nothing shown, for what `describeThing` does not describe.
///
///     showThingDetail(Thing::ofItem(potion), {{text("Item.Use"), [this] { use(potion); }}},
///     slot->worldBox().center());
QNDetail* showThingDetail(const Thing& thing, const std::vector<QNThingAction>& actions,
                          std::optional<Vec2> corner = std::nullopt);

/// Which corner of a detail stands at the point it is shown at.
enum class QNDetailCorner { LowerLeft, UpperLeft };

/// Gives a detail its buttons and shows it, as `showThingDetail` does, for a detail that tells more than the model,
/// such as an offered fate's own level and attributes. Null shows nothing.
///
///     showDetail(create<QNFateDetail>(&offer), {{text("Fate.Shop.Exchange"), [this, offer] { buy(offer); }}},
///                cell->toWorld({}), QNDetailCorner::UpperLeft);
QNDetail* showDetail(QNDetail* detail, const std::vector<QNThingAction>& actions,
                     std::optional<Vec2> corner = std::nullopt, QNDetailCorner at = QNDetailCorner::LowerLeft);
inline QNDetail* showThingDetail(const Thing& thing) {
    return showThingDetail(thing, {});
}
inline QNDetail* showThingDetail(const Thing& thing, Vec2 corner) {
    return showThingDetail(thing, {}, corner);
}

}  // namespace qan
