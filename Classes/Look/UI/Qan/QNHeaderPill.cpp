/*
 * Builds a plate of fixed size with a caption at the left, a value, and, when a callback was
 * given, a plus and a button over the whole plate. init creates the children and then places the
 * value once; setValue later changes the text and moves nothing. Both setValue and value use the
 * label that init creates, so they must come after it.
 */
#include "UI/Qan/QNHeaderPill.h"

#include "scene/NineSlice.h"
#include "scene/Sprite.h"
#include "text/TextLabel.h"
#include "widgets/Button.h"

namespace qan {
namespace {

constexpr float kCaptionInset = 5;
constexpr float kPlusInset = 6;
/// Kept clear on the right of the value, besides the plus.
constexpr float kRightMargin = 8;
constexpr float kCaptionFontSize = 24;
constexpr float kValueFontSize = 26;
constexpr Color kCaptionColor{255, 204, 96};
constexpr Color kValueColor{209, 133, 0};

}  // namespace

QNHeaderPill::QNHeaderPill(std::string caption, std::function<void()> onPlus)
    : m_caption(std::move(caption)), m_onPlus(std::move(onPlus)) {}

bool QNHeaderPill::init() {
    if (!Node::init()) return false;
    setSize(kSize);
    const float middle = kSize.height / 2;
    addChild(create<NineSlice>("ui_labelbg3.png", kSize))->setAnchor({0, 0});

    m_captionLabel = addChild(create<TextLabel>(m_caption, kCaptionFontSize));
    m_captionLabel->setColor(kCaptionColor);
    m_captionLabel->setAnchor({0, 0.5f});
    m_captionLabel->setPosition({kCaptionInset, middle});

    m_value = addChild(create<TextLabel>("", kValueFontSize));
    m_value->setColor(kValueColor);
    m_value->setPosition({0, middle});

    if (m_onPlus) {
        m_plus = addChild(create<Sprite>("main_powerplus.png"));
        m_plus->setAnchor({1, 0.5f});
        m_plus->setPosition({kSize.width - kPlusInset, middle});
        m_tapArea = addChild(create<Button>());
        m_tapArea->setSize(kSize);
        m_tapArea->setPosition(kSize.center());
        m_tapArea->setZoomOnTouchDown(false);
        m_tapArea->onTap([this] { m_onPlus(); });
    }
    // Comes last because it measures the caption and the plus, which must exist by then.
    placeValue();
    return true;
}

void QNHeaderPill::setValue(const std::string& value) {
    m_value->setText(value);
}

const std::string& QNHeaderPill::value() const {
    return m_value->text();
}

void QNHeaderPill::placeValue() {
    const float caption = m_captionLabel->size().width;
    if (!m_plus) return m_value->setX(caption + (kSize.width - caption) / 2);
    // With a caption 60 wide and a plus 30 wide, the room is 200 - 8 - 60 - 30 = 102, and the
    // value's x is 60 + 5 + 51 = 116. Without a plus it would be 60 + 140 / 2 = 130.
    const float room = kSize.width - kRightMargin - caption - m_plus->size().width;
    m_value->setX(caption + kCaptionInset + room / 2);
}

}  // namespace qan
