#pragma once

#include <functional>
#include <string>

#include "scene/Node.h"

namespace qan {

class VQXEventLayer;

/// An announcement: a framed picture with a pulsing arrow, to be shown as a pop-up.
class QNGuideImage : public Node {
public:
    /// A picture that the package lacks leaves the frame empty.
    explicit QNGuideImage(const std::string& image);
    ~QNGuideImage() override;

    void setTouchCall(std::function<void()> call);
    void update(float elapsed) override;

    /// Whether it closes by itself after some seconds.
    bool m_autoClose = false;

private:
    void addArrow();

    int64_t m_creationTime;
    RefPtr<VQXEventLayer> m_tapArea;
};

}  // namespace qan
