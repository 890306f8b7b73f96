#pragma once

#include <functional>
#include <string>

#include "scene/Node.h"

namespace qan {

class Button;
class TextLabel;

/// A counter of a screen's header: a caption and a value on a rounded plate, and where the screen sells more of what
/// it counts, a plus. The whole pill then takes the tap, which the screen answers with a price or a refusal.
///
///     auto* pets = addChild(create<QNHeaderPill>(text("Common.PetCount") + ":", [this] { offerRoom(); }));
///     pets->setAnchor({0, 1});
///     pets->setValue("12/30");
class QNHeaderPill : public Node {
public:
    static constexpr Size kSize{200, 42};

    /// Without `onPlus`, the pill has no plus and takes no tap.
    explicit QNHeaderPill(std::string caption, std::function<void()> onPlus = {});

    bool init() override;
    void setValue(const std::string& value);
    const std::string& value() const;
    bool hasPlus() const { return static_cast<bool>(m_onPlus); }

private:
    /// The value stands in the middle of the room that the caption and the plus leave.
    void placeValue();

    std::string m_caption;
    std::function<void()> m_onPlus;
    RefPtr<TextLabel> m_captionLabel;
    RefPtr<TextLabel> m_value;
    RefPtr<Node> m_plus;
    RefPtr<Button> m_tapArea;
};

}  // namespace qan
