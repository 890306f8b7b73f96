#pragma once

#include <string>

#include "scene/Node.h"

namespace qan {

class Label;
class NineSlice;
class Sprite;

/// A row of a ranking: the place, the name, the level, the VIP level and the board's value, on a plate that lights up
/// when the row is selected. The leaderboards and the arena's top ten show these.
class QNRankCell : public Node {
public:
    bool init() override;
    void setSize(Size size) override;

    void setRank(int rank);
    void setName(const std::string& name);
    void setLevel(int level);
    void setVipLevel(int level);
    void setValue(const std::string& value);
    void setSelected(bool selected);

private:
    void place();

    RefPtr<NineSlice> m_background;
    RefPtr<Label> m_rank;
    RefPtr<Label> m_name;
    RefPtr<Label> m_level;
    RefPtr<Label> m_value;
    RefPtr<Sprite> m_vip;
    RefPtr<Label> m_vipLevel;
    bool m_selected = false;
};

}  // namespace qan
