#pragma once

#include <vector>

#include "PBPet.pb.h"
#include "UI/QNLayer.h"

namespace qan {

class Button;
class Label;
class QNSummonShowList;

/// The pools in the order of the request's `energy`.
enum class QNSummonPool : int { Fire = 0, Grass = 1, Water = 2 };

/// The altar of "ccbi/summon.ccbi": diamonds buy one pet or ten from the chosen pool, whose showcase strip scrolls
/// across the top. The pets have joined the player by the time the reply reaches it; it only shows them, and whatever
/// way the showing ends, it comes back to idle.
class QNSummonCCB : public QNLayer {
public:
    bool init() override;
    void bindLayout(LayoutBinder& layout) override;
    void onEnter() override;

    QNSummonPool pool() const { return m_pool; }
    /// The cards of a ten-pet summon on show.
    Node& cardGrid() const { return *m_cardGrid; }

private:
    void configure();
    void choosePool(QNSummonPool pool);
    void summonTen();
    void requestSummon(int times);
    void showSummoned();
    void showOnePet(const protocol::PetData& pet);
    void showTenPets();
    void backToNormal();
    void showAltar(bool shown);
    /// A summoned pet answers in the voice of its figure.
    static void playSummonSound(int figureId);

    QNSummonPool m_pool = QNSummonPool::Fire;
    bool m_configured = false;
    int m_priceOfOne = 0;
    int m_priceOfTen = 0;
    /// Copies of the pets of the last summon, which the model has already given the player.
    std::vector<protocol::PetData> m_summoned;
    RefPtr<Node> m_cardGrid;
    RefPtr<Node> m_shown;
    RefPtr<QNSummonShowList> m_strip;

    RefPtr<Label> m_des1;
    RefPtr<Label> m_des2;
    RefPtr<Label> m_prizedes;
    RefPtr<Label> m_diamond1;
    RefPtr<Label> m_diamond2;
    RefPtr<Button> m_btn1;
    RefPtr<Button> m_btn2;
    RefPtr<Node> m_list;
    RefPtr<Button> m_btnFire;
    RefPtr<Button> m_btnWater;
    RefPtr<Button> m_btnGrass;
};

}  // namespace qan
