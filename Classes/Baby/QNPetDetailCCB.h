#pragma once

#include <array>

#include "PBPet.pb.h"
#include "UI/QNLayer.h"

namespace qan {

class Button;
class Label;

/// The attribute side of a pet's detail, "ccbi/petinfo_detail.ccbi": level and stars, the combat attributes, the
/// growth rates, the first talent, and where the pet comes from. It reads the pet once, and keeps nothing of it.
class QNPetDetailCCB : public QNLayer {
public:
    static QNPetDetailCCB* readNode();

    void setPetData(const protocol::PetData& pet);

    void bindLayout(LayoutBinder& layout) override;

    static constexpr int kProperties = 13;
    static constexpr int kGrowths = 5;

private:
    std::array<RefPtr<Label>, kProperties> m_properties;
    std::array<RefPtr<Label>, kGrowths> m_growths;
    RefPtr<Label> m_level;
    RefPtr<Label> m_detail;
    RefPtr<Label> m_way2Obtain;
    RefPtr<Label> m_skillname1;
    RefPtr<Label> m_skilllv1;
    RefPtr<Label> m_skilldes1;
    RefPtr<Node> m_starlist;
    RefPtr<Button> m_propBtn;
    RefPtr<Button> m_equipBtn;
};

}  // namespace qan
