#pragma once

#include "Baby/QNPetDetailCCB.h"
#include "PBPet.pb.h"
#include "Pets/QNPetCard.h"
#include "UI/QNSceneLayer.h"

namespace qan {

/// A pet in full, read-only: its card on the left, its attributes on the right, on the full-screen frame. The page is
/// pushed on a navigation, which closes it; the pop-up has a close button of its own.
///
///     auto* detail = create<QNPetDetailPopLayer>();
///     detail->setPetData(pet);
///     runningScreen()->showBlackPopLayer(detail, false);
class QNPetDetailScene : public QNSceneLayer {
public:
    bool init() override;
    void setPetData(const protocol::PetData& pet);

    QNPetCardCCB* card() const { return m_card; }
    QNPetDetailCCB* panel() const { return m_panel; }

protected:
    /// Lays the frame, the card and the panel from that distance from the left.
    bool build(float left);

private:
    RefPtr<QNPetCardCCB> m_card;
    RefPtr<QNPetDetailCCB> m_panel;
};

class QNPetDetailPopLayer : public QNPetDetailScene {
public:
    bool init() override;
};

}  // namespace qan
