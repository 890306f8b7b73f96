#pragma once

#include <functional>
#include <string>

#include "scene/Layer.h"

namespace qan {

class VQXRadio;

/// A tick box. A touch that begins on it flips it, wherever that touch ends.
class VQXRadioTouch : public Layer {
public:
    explicit VQXRadioTouch(const std::string& background = "pet_ChoiceBG.png",
                           const std::string& onImage = "pet_ChoiceOn.png");

    VQXRadio& radio() const;

    bool init() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    std::function<void(bool on)> m_call;

private:
    RefPtr<VQXRadio> m_radio;
};

}  // namespace qan
