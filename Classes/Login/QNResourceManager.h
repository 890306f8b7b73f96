#pragma once

#include "core/Singleton.h"

namespace qan {

/// Loads the pictures that most screens need as it is made, which the update screen does once the resources are up to
/// date. What turns ids into resources is beside it: Layouts.h, Icons.h, Quality.h and FrameAnimations.h.
class QNResourceManager : public Singleton<QNResourceManager> {
public:
    QNResourceManager();

    /// Whether the pictures that it loads are decoded, so that the town's first frame need not wait for them.
    bool isReady() const;

    /// Whether attacks play their effects in battle.
    bool showsEffects() const { return m_showEffects; }

private:
    bool m_showEffects = true;
};

}  // namespace qan
