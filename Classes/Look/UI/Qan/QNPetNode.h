#pragma once

#include "UI/Qan/QNThingSlot.h"

namespace qan {

/// A pet's head in the border of its quality.
class QNPetNode : public QNThingSlot {
public:
    QNPetNode() : QNThingSlot(Unframed{}) { setAnchor({0, 0}); }

    void setPetIcon(int iconId);
    /// An unknown pet changes nothing.
    void setPetModelId(int dataId, int quality);

    /// The border at the size of its picture, or stretched. The icon fills the inner size.
    void setQuality(int quality, Size innerSize);
    void setQuality(int quality, Size size, Size innerSize);
};

}  // namespace qan
