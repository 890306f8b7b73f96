#pragma once

#include <optional>
#include <vector>

#include "PBFate.pb.h"
#include "UI/QNEffectRunner.h"
#include "UI/QNLayer.h"
#include "UI/QNTable.h"
#include "Widgets/VQXEventLayer.h"
#include "scene/Sprite.h"
#include "widgets/Button.h"

namespace qan {

/// The hunting table of "ccbi/fatehunt.ccbi". Coins buy a hunt at the table's level; the server picks the fate and
/// the next level, and the slot machine under its mask reels to the fate's quality before the fate is revealed. Hunted
/// fates wait in a grid of six by three until the player takes them into the fate bag or sells them. Players of a
/// higher VIP level hunt automatically, and set the hunt at its top level for diamonds.
///
/// What the table holds is the server's: the screen keeps copies of the fates that the last replies gave, and asks
/// again on every visit.
class QNFateHuntCCB : public QNLayer {
public:
    /// The hunt's levels run from 0 to this.
    static constexpr int kTopLevel = 4;
    static constexpr int kGridColumns = 6;
    static constexpr int kGridRows = 3;

    bool init() override;
    void bindLayout(LayoutBinder& layout) override;
    void onEnter() override;

    /// The fates that wait on the table, in the server's order.
    const std::vector<protocol::PBFateData>& fates() const { return m_fates; }
    /// Null until the table's state has come.
    std::optional<int> level() const { return m_level; }
    /// The stars of the level, as shown.
    int starCount() const;
    QNTable& grid() const { return *m_grid; }

private:
    void requestState();
    void hunt();
    void showHunt(int huntedAt, const protocol::PBFateData& fate);
    void showReelPicture(int picture);
    void showResult();
    void showReveal();
    void obtain();
    void resetMachine();
    void autoHunt();
    void showAutoHunt(const std::vector<protocol::PBFateData>& found);
    void lockTopLevel();
    void confirmLock();

    void setFateLevel(int level);
    void refreshGrid();
    void openFate(int index);
    void onTakeClick(int identifyId);
    void onTakeAllClick();
    void onSellClick(int identifyId);
    void onSellAllClick();
    void deleteFate(int identifyId);
    void deleteFates(const google::protobuf::RepeatedField<int32_t>& identifyIds);

    /// Null once the state has come: before, the table cannot hunt.
    std::optional<int> m_level;
    std::vector<protocol::PBFateData> m_fates;
    /// The fate of the hunt that is being revealed.
    std::optional<protocol::PBFateData> m_newFate;
    bool m_requested = false;

    RefPtr<QNTable> m_grid;
    RefPtr<Node> m_stars;
    RefPtr<Sprite> m_mask;
    RefPtr<Sprite> m_slot;
    RefPtr<Node> m_reveal;

    RefPtr<Button> m_fatebag;
    RefPtr<Button> m_4star;
    RefPtr<Button> m_autoSlot;
    RefPtr<VQXEventLayer> m_prize;
    RefPtr<Node> m_fatelist;
    RefPtr<Sprite> m_mrLeft;
    RefPtr<Node> m_machine;
};

}  // namespace qan
