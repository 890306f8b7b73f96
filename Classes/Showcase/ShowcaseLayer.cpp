/*
 * Takes a greeting and a field from the layout, adds an edit box to the field, and answers a tap
 * with a greeting, or with a prompt while no name is typed.
 */
#include "Showcase/ShowcaseLayer.h"

#include "Localize/Text.h"
#include "text/Label.h"
#include "widgets/EditBox.h"

namespace qan {
namespace {

constexpr std::size_t kLongestName = 12;

}  // namespace

void ShowcaseLayer::bindLayout(LayoutBinder& layout) {
    layout.member("m_greeting", m_greeting);
    layout.member("m_field", m_field);
    layout.onTap("onGreetClick", [this] { greet(); });
}

void ShowcaseLayer::onLayoutLoaded() {
    // The box copies the field's size, so it can only be made once the layout is loaded.
    m_name = m_field->addChild(create<EditBox>(m_field->size()));
    m_name->setPosition(m_field->size().center());
    m_name->setPlaceholder(text("Showcase.Placeholder"));
    m_name->setMaxLength(kLongestName);
}

void ShowcaseLayer::greet() {
    m_greeting->setText(m_name->text().empty() ? text("Showcase.Prompt") : text("Showcase.Greeting", m_name->text()));
}

}  // namespace qan
