/*
 * Builds a row of equal marks from left to right and lights a range of them; a list lights a
 * single index and a star rating the first few, both through light.
 */
#include "Widgets/VQXRadioList.h"

#include "Widgets/VQXRadio.h"

namespace qan {
namespace {

constexpr float kRadioGap = 5;

}  // namespace

VQXRadioRow::VQXRadioRow(int count, const std::string& onImage, const std::string& offImage, float gap) {
    setCascadeOpacity(true);
    for (int index = 0; index < count; ++index) {
        VQXRadio* radio = addChild(create<VQXRadio>(onImage, offImage));
        if (!radio) return;
        // The row's width so far is the next mark's left edge; it includes a gap after the last
        // mark.
        radio->setX(size().width);
        setSize({size().width + radio->size().width + gap, radio->size().height});
        m_radios.emplace_back(radio);
    }
}

bool VQXRadioRow::isOn(int index) const {
    return index >= 0 && index < count() && m_radios[index]->isOn();
}

void VQXRadioRow::light(int first, int last) {
    // A range that ends before it starts, such as 0 to -1 for no stars, turns every mark off.
    for (int index = 0; index < count(); ++index) m_radios[index]->setOn(index >= first && index <= last);
}

VQXRadioList::VQXRadioList(int count, const std::string& onImage, const std::string& offImage)
    : VQXRadioRow(count, onImage, offImage, kRadioGap) {
    setSelected(0);
}

}  // namespace qan
