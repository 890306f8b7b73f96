/*
 * Picks the detail that suits a thing's kind, gives it its buttons and puts it on show. The
 * showThingDetail calls pass through describeThing into showDetail, so a null detail ends there
 * with nothing shown.
 */
#include "UI/Qan/ThingDetail.h"

#include "Data/QNDataHelper.h"
#include "Data/Thing.h"
#include "PBFate.pb.h"
#include "PBItem.pb.h"
#include "UI/Qan/QNBagItemDetail.h"
#include "UI/Qan/QNFateDetail.h"
#include "UI/Qan/QNPetDetail.h"
#include "UI/Qan/QNResourceDetail.h"

namespace qan {

QNDetail* describeThing(const Thing& thing) {
    if (!isKnown(thing)) return nullptr;
    switch (thing.kind) {
        case ThingKind::Coins:
        case ThingKind::Diamonds:
        case ThingKind::Credit:
        case ThingKind::Power: return create<QNResourceDetail>(thing.prizeType(), thing.count);
        case ThingKind::Item: {
            // A thing carries just a model id here, so a bare record with that id alone is what
            // gets described.
            protocol::ItemData item;
            item.set_modelid(thing.id);
            return create<QNBagItemDetail>(&item, true);
        }
        case ThingKind::Pet: return create<QNPetDetail>(QNDataHelper::getPetModel(thing.id, thing.quality), thing.star);
        case ThingKind::Fate: {
            protocol::PBFateData fate;
            fate.set_modelid(thing.id);
            return create<QNFateDetail>(&fate, true);
        }
        // Kinds without a detail, such as the hero, end here.
        default: return nullptr;
    }
}

QNDetail* showThingDetail(const Thing& thing, const std::vector<QNThingAction>& actions, std::optional<Vec2> corner) {
    return showDetail(describeThing(thing), actions, corner);
}

QNDetail* showDetail(QNDetail* detail, const std::vector<QNThingAction>& actions, std::optional<Vec2> corner,
                     QNDetailCorner at) {
    if (!detail) return nullptr;
    int id = 0;
    for (const QNThingAction& action : actions) {
        detail->addButton(action.title, id);
        // The button and its handler share one id, counted from 0 in the order of the actions. The
        // handler holds its own copy of run, because the list may be gone by the time of the tap.
        detail->onTap(id++, [detail, run = action.run, keeps = action.keepsDetail] {
            // An action that acts leaves nothing for the detail to tell; one that opens a pop-up opens it above.
            if (!keeps) detail->hide();
            if (run) run();
        });
    }
    if (!corner) {
        detail->showCentered();
        return detail;
    }
    // The buttons have grown the detail: only now is its height known.
    const float drop = at == QNDetailCorner::UpperLeft ? detail->size().height : 0;
    // For UpperLeft the position is lowered by the height: a corner at y = 400 and a detail 300
    // high give y = 100, so its top meets the point.
    detail->setPosition({corner->x, corner->y - drop});
    detail->show();
    return detail;
}

}  // namespace qan
