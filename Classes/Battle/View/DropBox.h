#pragma once

#include <deque>

#include "PBForward.h"
#include "scene/Node.h"

namespace qan {

class Sprite;
class TextLabel;

/// The chest at the top of a battle, which counts the drops that fly to it from fallen enemies.
class DropBox : public Node {
public:
    DropBox();
    ~DropBox() override;

    bool init() override;

    /// Replaces the drops that are still to fall.
    void setDropData(const protocol::SyncDataChange& drops);
    /// Lets one enemy's share fall; the last enemy's share is all that is left.
    void showDropAni(Vec2 position, int enemiesAlive);

private:
    int shareOf(int enemiesAlive) const;
    void fly(const char* layout, Vec2 from, float delay);
    void dropData2Box();
    /// The chest shuts on one more drop.
    void dropBoxClose();

    /// The layout of each; null for a drop that is not shown.
    std::deque<const char*> m_drops;
    RefPtr<Sprite> m_chest;
    RefPtr<TextLabel> m_counter;
    int m_count = 0;
};

}  // namespace qan
