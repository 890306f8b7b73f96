#pragma once

#include <cstdint>
#include <string>

#include "layout/LayoutBinder.h"
#include "scene/Node.h"

namespace qan {

class Label;
class QNPetNode;
class Sprite;

/// One boss of the list, "ccbi/evil_liebiao_item.ccbi": its name, level, hit points, finder and icon, and the time
/// left before it escapes, which turns into the escaped mark; or a chest, once it has fallen.
class QNEvilItem : public Node, public LayoutOwner {
public:
    static QNEvilItem* readCCBNode();

    void setName(const std::string& name);
    void setLevel(int level);
    void setHP(int hp);
    void setFinder(const std::string& finder);
    void setBoss(int iconId, int quality);
    /// In seconds since the epoch; it counts down from now.
    void setEscapeTime(int64_t escapeTime);
    void setDefeated();

    void bindLayout(LayoutBinder& layout) override;
    void onEnter() override;

private:
    void updateCD(int64_t remaining);
    void setTime(int64_t remaining);
    void setEscape();
    void tick();

    int64_t m_escapeTime = 0;
    bool m_counting = false;
    int64_t m_lastRemaining = 0;
    RefPtr<Label> m_escape;
    RefPtr<Node> m_bossIcon;
    RefPtr<QNPetNode> m_boss;
    RefPtr<Label> m_time;
    RefPtr<Label> m_level;
    RefPtr<Label> m_hp;
    RefPtr<Label> m_finder;
    RefPtr<Label> m_name;
    RefPtr<Sprite> m_battleIcon;
};

}  // namespace qan
