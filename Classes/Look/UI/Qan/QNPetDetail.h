#pragma once

#include <memory>

#include "PBForward.h"
#include "UI/Qan/QNDetail.h"

namespace qan {

/// The pop-up that names a pet and says where it is found. Null leaves it empty.
class QNPetDetail : public QNDetail {
public:
    QNPetDetail(const model::PBPetInfo* info, int stars) { setPetInfo(info, stars); }
    explicit QNPetDetail(const protocol::PetData* pet) { setPetData(pet); }

    /// No line is given to 0 stars.
    void setPetInfo(const model::PBPetInfo* info, int stars);
    /// Keeps a copy.
    void setPetData(const protocol::PetData* pet);
    const protocol::PetData* getPetData() const { return m_petData.get(); }

private:
    void describe(const model::PBPetInfo& info, int quality);

    std::shared_ptr<const protocol::PetData> m_petData;
};

}  // namespace qan
