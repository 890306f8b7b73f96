/*
 * Makes the scene node for an element and sets it up from its attributes. makeNode looks the kind
 * up in kMakers and calls the maker found there, which reads the attributes special to that kind.
 * applyCommonAttributes sets what nodes of every kind share, and setTapCallback connects a tap.
 * Reading an attribute is also what makes it known: one written on the element that neither this
 * code nor the builder reads ends as a fault.
 */
#include "layout/LayoutNodes.h"

#include <map>

#include "layout/LayoutAttributes.h"
#include "layout/LayoutLibrary.h"
#include "layout/LayoutValue.h"
#include "scene/GradientLayer.h"
#include "scene/NineSlice.h"
#include "scene/ParticleEmitter.h"
#include "scene/ProgressBar.h"
#include "text/BitmapLabel.h"
#include "text/CharMapLabel.h"
#include "text/TextLabel.h"
#include "widgets/Button.h"
#include "widgets/Menu.h"

namespace qan::layout {
namespace {

BlendMode blendOf(LayoutAttributes& in) {
    // A word that is not listed notes a fault, and Normal is used meanwhile.
    return in.choice<BlendMode>("blend", {{"normal", BlendMode::Normal}, {"add", BlendMode::Additive}})
        .value_or(BlendMode::Normal);
}

std::optional<Insets> parseInsets(std::string_view text) {
    std::vector<float> sides;
    // -1 stands for a word that is no number, so the test below turns it down together with
    // written negatives: "4 4 x 4" becomes 4, 4, -1, 4. The count is tested first because the
    // minimum of an empty list is undefined.
    for (const std::string_view word : split(text)) sides.push_back(parseNumber(word).value_or(-1));
    if (sides.size() != 4 || std::ranges::min(sides) < 0) return std::nullopt;
    return Insets{sides[0], sides[1], sides[2], sides[3]};
}

/// "2 #402000"
std::optional<TextOutline> parseOutline(std::string_view text) {
    const auto words = split(text);
    if (words.size() != 2) return std::nullopt;
    const auto width = parseNumber(words[0]);
    const auto color = parseColor(words[1]);
    return width && color ? std::optional(TextOutline{*width, *color}) : std::nullopt;
}

/// "0 -2 #00000080"
std::optional<TextShadow> parseShadow(std::string_view text) {
    // Without a # the split falls at the end of the text, which keeps both substr calls in range.
    // In "0 -2 #00000080" the # is at index 5, so the offset is read from "0 -2 " and the color
    // from the rest.
    const size_t colorStart = std::min(text.find('#'), text.size());
    const auto offset = parsePoint(text.substr(0, colorStart), {});
    const auto color = parseColor(text.substr(colorStart));
    return offset && color ? std::optional(TextShadow{*offset, *color}) : std::nullopt;
}

void applyTextEffects(TextLabel& label, LayoutAttributes& in) {
    // A width of 0 sets no outline, so an element can turn off the one that its style gives.
    if (const auto outline = in.read("outline", parseOutline); outline && outline->width > 0) label.setOutline(outline);
    if (const auto shadow = in.read("shadow", parseShadow)) label.setShadow(shadow);
}

Node* arranged(Label* label, LayoutAttributes& in) {
    // Null passes through so that makeNode reports the failure.
    if (!label) return nullptr;
    const auto align = in.choice<TextAlign>(
        "align", {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}});
    const auto valign = in.choice<VerticalAlign>(
        "valign", {{"top", VerticalAlign::Top}, {"center", VerticalAlign::Center}, {"bottom", VerticalAlign::Bottom}});
    // One written without the other sets the other to left or top: align="center" alone gives
    // center and top. With neither, the label keeps the alignment it was made with.
    if (align || valign) label->setAlignment(align.value_or(TextAlign::Left), valign.value_or(VerticalAlign::Top));
    if (const auto box = in.size("box")) label->setBox(*box);
    if (const auto maxWidth = in.number("maxWidth")) label->setMaxWidth(*maxWidth);
    return label;
}

/// A plain T, or an object of the class that the element names.
template <class T>
Node* makeContainer(LayoutAttributes& in) {
    // With a class written, the node comes from its registered function and T plays no part.
    const auto className = in.string("class");
    if (!className) return create<T>();
    Node* node = LayoutLibrary::sharedInstance().makeNode(*className);
    if (!node) in.fail("the class " + *className + " is unknown, or could not be made");
    return node;
}

template <class T>
T* makePictured(LayoutAttributes& in) {
    T* node = create<T>();
    // An empty image written on the element hides the style's image, and no frame is set.
    if (const auto image = in.string("image"); image && !image->empty()) node->setFrame(*image);
    node->setBlendMode(blendOf(in));
    return node;
}

template <class T>
T* makeFlippable(LayoutAttributes& in) {
    T* sprite = makePictured<T>(in);
    sprite->setFlipX(in.flag("flipX").value_or(false));
    sprite->setFlipY(in.flag("flipY").value_or(false));
    return sprite;
}

Node* makeProgressBar(LayoutAttributes& in) {
    auto* bar = makeFlippable<ProgressBar>(in);
    bar->setPercent(in.number("percent").value_or(0));
    return bar;
}

Node* makeNineSlice(LayoutAttributes& in) {
    auto* board = makePictured<NineSlice>(in);
    if (const auto insets = in.read("insets", parseInsets)) board->setInsets(*insets);
    return board;
}

Node* makeColorLayer(LayoutAttributes& in) {
    auto* layer = create<ColorLayer>(in.color("fill").value_or(kBlack));
    layer->setBlendMode(blendOf(in));
    return layer;
}

Node* makeGradientLayer(LayoutAttributes& in) {
    auto* layer =
        create<GradientLayer>(in.color("from").value_or(kBlack), in.color("to").value_or(kBlack.withAlpha(0)));
    if (const auto direction = in.point("direction")) layer->setDirection(*direction);
    return layer;
}

Node* makeParticles(LayoutAttributes& in) {
    return create<ParticleEmitter>(in.string("file").value_or(""));
}

Node* makeTextLabel(LayoutAttributes& in) {
    auto* label =
        create<TextLabel>(in.text("text").value_or(""), in.number("fontSize").value_or(TextLabel::kDefaultFontSize),
                          in.string("font").value_or(""));
    if (label) applyTextEffects(*label, in);
    return arranged(label, in);
}

Node* makeBitmapLabel(LayoutAttributes& in) {
    return arranged(create<BitmapLabel>(in.text("text").value_or(""), in.string("font").value_or("")), in);
}

Node* makeCharMapLabel(LayoutAttributes& in) {
    // Takes the first byte alone. The cast to unsigned char keeps a byte above 127 from turning
    // negative and then into a huge char32_t. first="A" gives 65.
    const char32_t first = static_cast<unsigned char>(in.string("first").value_or("0")[0]);
    return arranged(create<CharMapLabel>(in.text("text").value_or(""), in.string("image").value_or(""),
                                         in.size("cell").value_or(Size()), first, in.number("spacing").value_or(0)),
                    in);
}

Node* makeButton(LayoutAttributes& in) {
    auto* button = create<Button>(in.string("image").value_or(""), in.string("pressedImage").value_or(""),
                                  in.string("disabledImage").value_or(""));
    if (!button) return nullptr;
    if (const auto image = in.string("selectedImage")) button->setBackground(*image, ButtonState::Selected);
    const auto font = in.string("font");
    const auto fontSize = in.number("fontSize");
    // Either attribute is enough to set the font; the missing one falls back to an empty name or
    // the default size.
    if (font || fontSize) button->setTitleFont(font.value_or(""), fontSize.value_or(TextLabel::kDefaultFontSize));
    // With a title that is not a TextLabel, outline and shadow are not read here, so writing them
    // on the button becomes a fault.
    if (auto* title = dynamic_cast<TextLabel*>(button->titleLabel())) applyTextEffects(*title, in);
    if (const auto text = in.text("text")) button->setTitle(*text);
    if (const auto scale = in.number("textScale")) button->setTitleScale(*scale);
    if (const auto color = in.color("textColor")) button->setTitleColor(*color);
    if (const auto color = in.color("disabledTextColor")) button->setTitleColor(*color, ButtonState::Disabled);
    if (const auto priority = in.integer("priority")) button->setTouchPriority(*priority);
    // Set even when the attributes are absent, so a button is enabled and zooms unless the layout
    // says otherwise.
    button->setEnabled(in.flag("enabled").value_or(true));
    button->setZoomOnTouchDown(in.flag("zoom").value_or(true));
    return button;
}

Node* makeMenuItem(LayoutAttributes& in) {
    auto* item = create<MenuItem>(create<Sprite>(in.string("image").value_or("")));
    if (const auto image = in.string("pressedImage")) item->setSelectedImage(create<Sprite>(*image));
    return item;
}

using Maker = Node* (*)(LayoutAttributes&);

// A new kind of element needs an entry here. Layout has none, since LayoutBuilder handles it
// without calling makeNode. Sprite needs its lambda because makeFlippable<Sprite> returns a
// Sprite*, and such a function does not convert to Maker.
const std::map<std::string_view, Maker> kMakers = {
    {"Node", makeContainer<Node>},
    {"Layer", makeContainer<Layer>},
    {"ColorLayer", makeColorLayer},
    {"GradientLayer", makeGradientLayer},
    {"Sprite", [](LayoutAttributes& in) -> Node* { return makeFlippable<Sprite>(in); }},
    {"ProgressBar", makeProgressBar},
    {"NineSlice", makeNineSlice},
    {"Particles", makeParticles},
    {"Label", makeTextLabel},
    {"BitmapLabel", makeBitmapLabel},
    {"CharMapLabel", makeCharMapLabel},
    {"Button", makeButton},
    {"Menu", makeContainer<Menu>},
    {"MenuItem", makeMenuItem},
};

}  // namespace

Node* makeNode(std::string_view kind, LayoutAttributes& attributes) {
    const auto maker = kMakers.find(kind);
    if (maker == kMakers.end()) {
        attributes.fail("unknown element " + std::string(kind));
        return nullptr;
    }
    Node* node = maker->second(attributes);
    // Takes effect only when nothing was noted before, as fail keeps the first fault.
    if (!node) attributes.fail("the " + std::string(kind) + " could not be made");
    return node;
}

// Sets only what is written, so what the maker set otherwise stays. For a Layout element it runs
// again on the nested root, and the outer values win. The size must be set before the children are
// opened, because the builder passes it to them as their parent's size.
void applyCommonAttributes(Node& node, LayoutAttributes& in) {
    if (const auto size = in.size("size")) node.setSize(*size);
    if (const auto position = in.point("at")) node.setPosition(*position);
    if (const auto anchor = in.read("anchor", parseScale)) node.setAnchor(*anchor);
    if (const auto ignores = in.flag("ignoreAnchor")) node.setIgnoresAnchor(*ignores);
    if (const auto scale = in.read("scale", parseScale)) node.setScale(*scale);
    if (const auto rotation = in.number("rotation")) node.setRotation(*rotation);
    if (const auto visible = in.flag("visible")) node.setVisible(*visible);
    if (const auto color = in.color("color")) node.setColor(*color);
    if (const auto opacity = in.number("opacity")) node.setOpacity(toChannel(*opacity));
    if (const auto z = in.integer("z")) node.setZOrder(*z);
    if (const auto tag = in.integer("tag")) node.setTag(*tag);
    if (const auto cascade = in.flag("cascade")) {
        node.setCascadeColor(*cascade);
        node.setCascadeOpacity(*cascade);
    }
}

bool setTapCallback(Node& node, std::function<void()> callback) {
    if (auto* button = dynamic_cast<Button*>(&node)) {
        button->onTap(std::move(callback));
    } else if (auto* item = dynamic_cast<MenuItem*>(&node)) {
        item->onTap(std::move(callback));
    } else {
        // The callback is dropped; the builder turns this result into a fault of the element.
        return false;
    }
    return true;
}

}  // namespace qan::layout
