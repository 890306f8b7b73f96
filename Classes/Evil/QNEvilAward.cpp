/*
 * Lists the feats awards and claims them. The states come from the server and the prizes from the
 * database, and the two are joined by the feats number, which is the id of a state and the key of
 * the prize map. A tap on a claimable row sends that number, and a reply removes the state from
 * this pop-up's own copy and reloads the table.
 */
#include "Evil/QNEvilAward.h"

#include <algorithm>

#include "Data/QNDataManager.h"
#include "Data/Thing.h"
#include "Localize/Text.h"
#include "ModelFate.pb.h"
#include "ModelItem.pb.h"
#include "ModelPet.pb.h"
#include "PBPlayer.pb.h"
#include "Resources/Layouts.h"
#include "UI/Dialogs.h"
#include "UI/QNTable.h"
#include "UI/Qan/QNThingSlot.h"
#include "scene/Sprite.h"
#include "text/Label.h"

namespace qan {
namespace {

using namespace protocol;

constexpr Size kRowSize{580, 127};
constexpr int kReady = 1;
constexpr float kTopSpace = 20;

/// The name and count of a prize as a row names it; no name for an item, pet or fate that the database lacks.
std::optional<std::pair<std::string, int>> prizeWords(const PBPrizeData& prize) {
    const QNDatabase& data = staticData();
    switch (prize.type()) {
        case 0: return std::pair{text("Common.Coin"), prize.count()};
        case 4: {
            const auto item = data.selectItemData(prize.dataid());
            if (!item) return std::nullopt;
            return std::pair{item->name(), prize.count()};
        }
        case 5: {
            const model::PBPetInfo* pet = data.selectPetInfo(prize.dataid(), prize.quality());
            if (!pet) return std::nullopt;
            // A pet is always named with a count of 1, whatever count the prize carries.
            return std::pair{pet->name(), 1};
        }
        case 7: return std::pair{text("Common.Power"), prize.count()};
        case 16: return std::pair{text("Common.Metal"), prize.count()};
        case 8: {
            const auto fate = data.selectFateData(prize.dataid());
            if (!fate) return std::nullopt;
            return std::pair{fate->name(), prize.count()};
        }
        case 17: return std::pair{text("Common.Aule"), prize.count()};
        // A type without a case here is named by its bare data id, so the row still has words.
        default: return std::pair{std::to_string(prize.dataid()), prize.count()};
    }
}

}  // namespace

void QNEvilAwardCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_rate", m_rate);
    layout.require("m_doing", m_doing);
    layout.require("m_item", m_item);
    layout.require("m_icon", m_icon);
    layout.require("m_num", m_num);
}

void QNEvilAwardCCB::show(const PBAttribute& state, const PBPrizeData* prize) {
    // Claim flag, words and icon are reset first, because a reused row still holds those of its
    // former award and the paths below do not set them all.
    m_claimable = false;
    m_item->setText("");
    m_icon->setThing({});
    if (!prize) {
        m_num->setText("");
        m_rate->setText("");
        m_doing->setVisible(false);
        return;
    }
    const int feats = state.id();
    m_num->setText(std::to_string(feats));
    // Progress stops at the goal: with 1500 feats an award at 1000 is given 1000 and 1000, with
    // 300 it is given 300 and 1000.
    m_rate->setText(text("Evil.Hp", std::min(playerData().snapshot().feats(), feats), feats));
    // A prize that the database cannot name leaves only the words empty; the icon and the claim
    // state are still set.
    if (const auto words = prizeWords(*prize)) {
        m_item->setText(text("Evil.AwardPrize", words->first, words->second));
    }
    m_icon->setThing(Thing::ofPrize(*prize));
    m_doing->setVisible(true);
    // The flag and the picture come from the same test, so a row that looks ready is also one that
    // a tap claims. Any other state value counts as under way.
    m_claimable = state.value() == kReady;
    m_doing->setFrame(m_claimable ? "evil_receive.png" : "evil_conduct.png");
}

bool QNEvilAward::init() {
    if (!QNEvilBoardPopup::init()) return false;
    board().setTitle(text("Evil.Award"));
    Node& area = board().container();
    Node* header = area.addChild(create<Sprite>("evil_txt2.png"));
    if (header) header->setPosition({area.size().width / 2, area.size().height - kTopSpace});
    // Read once, for the award level at opening; a claim made here does not read it again.
    m_prizes = staticData().selectFeatsAward(playerData().snapshot().featsawardlvl());

    const Size view{area.size().width, area.size().height - kTopSpace * 2};
    m_table = area.addChild(create<QNTable>(
        view, QNRows<QNEvilAwardCCB>{
                  .cellSize = kRowSize,
                  .count = [this] { return m_states.states_size(); },
                  .make = [] { return readCCBNode<QNEvilAwardCCB>("ccbi/evil_gongxunjiangli_item.ccbi"); },
                  .fill =
                      [this](QNEvilAwardCCB& row, int index) {
                          const PBAttribute& state = m_states.states(index);
                          // A state without a prize in the table passes null: its row is blank and
                          // not claimable, but it still takes up its index, so rows and states
                          // stay in step.
                          const auto prize = m_prizes.find(state.id());
                          row.show(state, prize == m_prizes.end() ? nullptr : &prize->second);
                      },
                  .onTap =
                      [this](int index) {
                          const auto* row = m_table->rowAt<QNEvilAwardCCB>(index);
                          // The row's own flag decides, so a tap on a blank or unfinished award
                          // sends nothing.
                          if (row && row->isClaimable()) requestgetAward(index);
                      },
              }));
    return true;
}

void QNEvilAward::requestgetAward(int index) {
    // Taken before the request, since the index may point to another award by the time of the
    // reply.
    const int feats = m_states.states(index).id();
    MsgDemonorFeatsAwardGetRequest message;
    message.set_feats(feats);
    request(kDemonorFeatsAwardGet, message, [this, feats](const MsgDemonorFeatsAwardGetResponse* reply) {
        // Without a reply the list stays as it is, and the award can be tapped again.
        if (!reply) return;
        // The row is found again by its feats: the list may have changed while the reply was on its way.
        auto& states = *m_states.mutable_states();
        const auto taken = std::ranges::find(states, feats, &PBAttribute::id);
        // The state may already be gone, and the end of the list must not be erased.
        if (taken != states.end()) states.erase(taken);
        m_table->reloadData();
    });
}

}  // namespace qan
