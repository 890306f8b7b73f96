#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "PBEquip.pb.h"
#include "PBFate.pb.h"
#include "PBItem.pb.h"
#include "PBPet.pb.h"

/// The player's way through the table of screens.
///
///     visitEveryScreen(game);  // from the town, and back to it
namespace qan {
class Node;
enum class QNScreenId;
struct QNScreenRow;
}  // namespace qan

namespace qan::test {

class GameDriver;

/// The pages and pop-ups that a screen opens over itself, with what it tells them.
bool isSubPage(const QNScreenRow& row);
/// Whether a player of this role can open the screen from the town on their own: built, open to the role, and neither
/// a sub-page, nor the way out of the game, nor a map, which only the campaign's screens lead into.
bool isOpenedFromTown(const QNScreenRow& row);
/// Back to the town, with nothing over it.
void closeToTown(GameDriver& game);
/// Opens, from the town, each screen of the table that it can open on its own and that is built and open to the
/// role, waits for its answers, and goes back to the town after each. Leaving the game and the map are left out.
void visitEveryScreen(GameDriver& game);

/// Opens each sub-page of the table over the roster, with what the roster would tell it: the first pet, the first
/// fate in the bag, a gear plan in the bag and a material that it needs, the fate shop's offers.
///
///     openScreen(QNScreenId::PetList);
///     const SubPages pages(game);
///     ASSERT_EQ(pages.missing(), "");
///     pages.open(QNScreenId::PetDetail);
class SubPages {
public:
    /// Asks the server for the shop's offers and the plan's materials, over the roster, which is open.
    explicit SubPages(GameDriver& game);

    /// What the role lacks for one of the pages; empty when every page can be opened.
    const std::string& missing() const { return m_missing; }
    /// Null for a row that is no sub-page, or one that cannot be opened now.
    Node* open(QNScreenId id) const;

private:
    /// What the pages are told. The replies that bring it may come late, when the network is bad.
    struct Told {
        protocol::MsgOpenFateShopResponse offers;
        protocol::PetData pet;
        protocol::PBFateData fate;
        protocol::ItemData drawing;
        protocol::SyntheticInfo material;
    };

    std::string m_missing;
    std::shared_ptr<Told> m_told = std::make_shared<Told>();
    std::map<QNScreenId, std::function<Node*()>> m_openers;
};

}  // namespace qan::test
