#pragma once

#include <deque>
#include <string>

#include "PBForward.h"
#include "scene/Node.h"

namespace qan {

class QNPrizeNode;

/// The reward lines of a screen. Each slides in from the right, waits, then rises and fades; those that come together
/// follow one another down from the top of the list. Give the list its size first.
class QNPrizeList : public Node {
public:
    /// Lowers the list's top where a screen's figures begin at `top`, in the parent's space, so that no line reaches
    /// them, not even as it rises to leave.
    void keepBelow(float top);

    /// Null is ignored.
    void addPrize(QNPrizeNode* line);
    // As the factories of QNPrizeNode.
    void addDropPrize(int type, int amount);
    void addChangePrize(int id, int amount, const std::string& name = {});
    void addItemPrize(int iconId, const std::string& name, int count);
    void addPetPrize(int iconId, const std::string& name);

    // A line for each thing in the message that is known.
    void addPlayerPrize(const protocol::ResourcePrize& prize);
    void addPlayerPrize(const protocol::PBPlayerPrize& prize);
    void addSyncDataChange(const protocol::SyncDataChange& change);

private:
    void addItemOfModel(int modelId, int count);
    bool addPetOfModel(int dataId, int quality);
    void popPrize();

    std::deque<RefPtr<Node>> m_queue;  // oldest first
};

}  // namespace qan
