#pragma once

#include <string>

#include "scene/Node.h"

namespace qan {

class Sprite;

/// A mark that is on or off; off at first. It takes no touches. It cannot be created when a picture is missing.
class VQXRadio : public Node {
public:
    enum class Form {
        Swapped,   ///< shows one picture or the other
        Overlaid,  ///< the "off" picture stays, as a background under the "on" one
    };

    VQXRadio(const std::string& onImage, const std::string& offImage, Form form = Form::Swapped);
    static VQXRadio* createWithBGOn(const std::string& background, const std::string& onImage);

    bool isOn() const { return m_isOn; }
    void setOn(bool on);
    /// Darkens the mark, but not an overlay.
    void setEnable(bool enabled);

    bool init() override;

private:
    RefPtr<Sprite> m_offSprite;
    RefPtr<Sprite> m_onSprite;
    Form m_form;
    bool m_isOn = false;
};

}  // namespace qan
