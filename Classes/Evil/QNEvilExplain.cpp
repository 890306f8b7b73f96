#include "Evil/QNEvilExplain.h"

#include <cmath>

#include "Localize/Text.h"
#include "PBDemonor.pb.h"
#include "core/Singleton.h"
#include "text/TextLabel.h"
#include "widgets/ScrollView.h"

namespace qan {
namespace {

using namespace protocol;

constexpr float kFontSize = 24;
constexpr float kBottomSpace = 20;

/// Purged with the game's other singletons, as a test launches it again.
struct RulesText : Singleton<RulesText> {
    std::string text;
};

}  // namespace

std::string& QNEvilExplain::rulesText() {
    return RulesText::sharedInstance().text;
}

bool QNEvilExplain::init() {
    if (!QNEvilBoardPopup::init()) return false;
    board().setTitle(text("Evil.Explain"));
    Node& area = board().container();
    m_label = create<TextLabel>("", kFontSize);
    m_label->setAnchor({0, 0});
    // As tall as whole lines, from the top of the area: the text opens with no line cut at the foot.
    const float room = area.size().height - kBottomSpace;
    const float lineHeight = m_label->lineHeight();
    const Size view{area.size().width, lineHeight > 0 ? std::floor(room / lineHeight) * lineHeight : room};
    m_label->setBox({view.width, 0});
    m_scroll = area.addChild(create<ScrollView>(view, m_label));
    m_scroll->setPosition({0, area.size().height - view.height});
    return true;
}

void QNEvilExplain::onEnter() {
    QNEvilBoardPopup::onEnter();
    if (!rulesText().empty()) return show(rulesText());
    request(kDemonorDesc, [this](const MsgDemonorDescResponse* reply) {
        if (!reply) return;
        rulesText() = reply->desc();
        show(rulesText());
    });
}

void QNEvilExplain::show(const std::string& rules) {
    m_label->setText(rules);
    m_scroll->scrollToStart();
}

}  // namespace qan
