/*
 * Stacks an "on" and an "off" sprite at the same centre and shows the state by switching their
 * visibility. The constructor makes the sprites and init refuses a missing one, so setOn and
 * setEnable use both without a null check.
 */
#include "Widgets/VQXRadio.h"

#include "scene/Sprite.h"

namespace qan {
namespace {

constexpr Color kDisabledTint{80, 80, 80};

}  // namespace

VQXRadio::VQXRadio(const std::string& onImage, const std::string& offImage, Form form)
    : m_offSprite(addChild(create<Sprite>(offImage))), m_onSprite(addChild(create<Sprite>(onImage))), m_form(form) {}

VQXRadio* VQXRadio::createWithBGOn(const std::string& background, const std::string& onImage) {
    return create<VQXRadio>(onImage, background, Form::Overlaid);
}

bool VQXRadio::init() {
    if (!m_onSprite || !m_offSprite) return false;
    setCascadeOpacity(true);
    // An overlaid mark is sized by its background, a swapped one by its "on" picture.
    setSize((m_form == Form::Overlaid ? m_offSprite : m_onSprite)->size());
    m_offSprite->setPosition(size().center());
    m_onSprite->setPosition(size().center());
    setOn(false);
    return true;
}

void VQXRadio::setOn(bool on) {
    m_isOn = on;
    m_onSprite->setVisible(on);
    m_offSprite->setVisible(!on || m_form == Form::Overlaid);
}

void VQXRadio::setEnable(bool enabled) {
    const Color tint = enabled ? kWhite : kDisabledTint;
    m_offSprite->setColor(tint);
    if (m_form == Form::Swapped) m_onSprite->setColor(tint);
}

}  // namespace qan
