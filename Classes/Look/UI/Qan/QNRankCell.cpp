/*
 * Shows one row of a ranking. init creates the plate, the labels and the VIP picture; setSize then
 * stretches the plate and places the rest from the row's width and height. The other setters
 * change contents without moving anything, and they use children that init creates, so init must
 * come first.
 */
#include "UI/Qan/QNRankCell.h"

#include "Localize/FormatText.h"
#include "Localize/Text.h"
#include "scene/NineSlice.h"
#include "scene/Sprite.h"
#include "text/CharMapLabel.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

constexpr float kFontSize = 24;
constexpr Size kDigitCell{23, 30};
constexpr float kVipScale = 0.45f;

}  // namespace

bool QNRankCell::init() {
    if (!Node::init()) return false;
    m_background = addChild(create<NineSlice>("ui_buttonbg4.png"));
    m_background->setAnchor({0, 0});
    m_rank = addChild(create<CharMapLabel>("0", "fonts/gold_num_small.png", kDigitCell, U'0'));
    m_rank->setAnchor({0.5f, 0.5f});
    m_name = addChild(create<TextLabel>("", kFontSize));
    m_name->setAnchor({0, 0.5f});
    m_level = addChild(create<TextLabel>("", kFontSize));
    // Anchored at its right end, so a longer level grows towards the name and keeps clear of the
    // value.
    m_level->setAnchor({1, 0.5f});
    m_level->setColor(kYellow);
    m_value = addChild(create<TextLabel>("", kFontSize));
    m_value->setColor(kYellow);
    m_vip = addChild(create<Sprite>("vip_vip.png"));
    m_vip->setScale(kVipScale);
    m_vip->setAnchor({1, 0.5f});
    m_vipLevel = addChild(create<CharMapLabel>("0", "fonts/gold_num_small.png", kDigitCell, U'0'));
    m_vipLevel->setAnchor({1, 0.5f});
    return true;
}

void QNRankCell::setSize(Size size) {
    Node::setSize(size);
    // Before init there is nothing to place, and init doesn't place the children itself, so the
    // row needs a setSize after it.
    if (m_background) place();
}

void QNRankCell::place() {
    const float w = size().width;
    const float h = size().height;
    m_background->setSize(size());
    m_rank->setPosition({30, h / 2});
    m_name->setPosition({50, h / 2});
    m_level->setPosition({w * 0.45f, h / 2});
    // Midway between the end of the level and a point 100 short of the right edge. In a row 600
    // wide, the level ends at 270 and the value stands at (270 + 500) / 2 = 385.
    m_value->setPosition({(w * 0.45f + w - 100) / 2, h / 2});
    m_vip->setPosition({w - 60, h / 2 - 5});
    m_vipLevel->setPosition({w - 30, h / 2});
}

void QNRankCell::setRank(int rank) {
    m_rank->setText(std::to_string(rank));
}

void QNRankCell::setName(const std::string& name) {
    m_name->setText(name);
}

void QNRankCell::setLevel(int level) {
    m_level->setText(formatText("%s %d", text("Common.Level"), level));
}

void QNRankCell::setVipLevel(int level) {
    m_vipLevel->setText(std::to_string(level));
}

void QNRankCell::setValue(const std::string& value) {
    m_value->setText(value);
}

void QNRankCell::setSelected(bool selected) {
    m_selected = selected;
    m_background->setFrame(selected ? "ui_buttonbg4_sel.png" : "ui_buttonbg4.png");
    // Sets the size again after the change of picture, so that the plate goes on covering the
    // whole row.
    m_background->setSize(size());
}

}  // namespace qan
