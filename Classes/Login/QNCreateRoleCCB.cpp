/*
 * Lets the player switch between two figures and settle on a name, keeping figure, description,
 * button icon and name in step with m_gender. A switch sends one figure back and brings the other
 * forward; unless the player typed a name, it also shows the name drawn earlier for that gender or
 * asks the server for one. The chosen name is stored in the login state, from which the listener
 * takes it when the player starts.
 */
#include "Login/QNCreateRoleCCB.h"

#include "Data/QNDataManager.h"
#include "Data/QNResults.h"
#include "Localize/Text.h"
#include "PBAccountCenter.pb.h"
#include "Resources/Layouts.h"
#include "UI/ScreenPoint.h"
#include "UI/Toasts.h"
#include "UI/UIConstants.h"
#include "Widgets/TouchArea.h"
#include "layout/Timelines.h"
#include "render/FrameCache.h"
#include "text/Label.h"
#include "widgets/Button.h"

namespace qan {
namespace {

using namespace protocol;

/// All that differs between the two choices.
struct GenderLook {
    const char* figure;
    // The timelines come and back run on the figure itself, when it is chosen and when it gives
    // way.
    const char* come;
    const char* back;
    // A timeline of the description node, which both genders share.
    const char* description;
    const char* icon;
    float side;  ///< The edge of the window that the description keeps to.
};

// The figures' timelines.
constexpr char kManCome[] = "man_come";
constexpr char kManBack[] = "man_back";
constexpr char kWomanCome[] = "woman_come";
constexpr char kWomanBack[] = "woman_back";

// Indexed by GenderCfg, so the order of the entries must follow the values of that enum.
constexpr GenderLook kLooks[] = {
    {"ccbi/role_selectnv.ccbi", kWomanCome, kWomanBack, "woman", "create_girl_icon.png", 1},
    {"ccbi/role_select.ccbi", kManCome, kManBack, "man", "create_boy_icon.png", -1},
};

// The name box lies in front of both figures, and the chosen figure in front of the other.
constexpr int kNameBoxZ = -2;
constexpr int kChosenFigureZ = -3;
constexpr int kOtherFigureZ = -4;
constexpr float kDescriptionY = 230;
/// A touch above this height, on no control, picks the other figure.
constexpr float kFiguresBottom = 100;

constexpr Size kNameBoxSize{300, 68};
constexpr Vec2 kNameBoxPlace{kStandardWidth / 2 + 8, 0.24f * kStandardHeight};
constexpr float kNameFontSize = 40;
constexpr std::size_t kLongestName = 6;

GenderCfg otherThan(GenderCfg gender) {
    return gender == GENDER_MALE ? GENDER_FEMALE : GENDER_MALE;
}

}  // namespace

void QNCreateRoleCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_currServer", m_currServer);
    layout.require("m_btnDice", m_btnDice);
    layout.require("m_nodeServer", m_nodeServer);
    layout.require("m_btnGender", m_btnGender);
    layout.onTap("onDiceClick", [this] { onDiceClick(); });
    layout.onTap("onGenderClick", [this] { changeGender(); });
    layout.onTap("onStartClick", [this] { onStartClick(); });
    // The listener is called without a check here, in onBackClick and in onStartClick, so it must
    // be set before the panel can be tapped.
    layout.onTap("onServerClick", [this] { m_listener->onServerClickNotify(); });
    layout.onTap("onBackClick", [this] { m_listener->onBackClickNotify(); });
}

void QNCreateRoleCCB::onLayoutLoaded() {
    // The order matters: showGender moves the figures made here, and the touch area below takes
    // its priority from the name box.
    addFigures();
    addNameBox();
    showGender();
    // A touch above the figures' feet turns to the other figure and goes on; one below them goes no further.
    TouchArea* area = TouchArea::addTo(*this, m_nameBox->touchPriority() + 1);
    // A touch at height 100 is a hit and changes nothing; one at 101 is a miss and turns the
    // figures. While the panel is hidden every touch counts as a hit, so the gender cannot change
    // unseen.
    area->setHitTest([this](Vec2 world) { return !isVisible() || world.y <= kFiguresBottom; });
    area->onMiss([this](Vec2) { changeGender(); });
    m_nodeServer->setX(m_nodeServer->position().x - getHorizonSpace());
}

void QNCreateRoleCCB::onExit() {
    // The cache is asked for without creating it, and there may be none.
    if (auto* frames = FrameCache::existingInstance()) frames->removeSheet("images/create_role.plist");
    QNLayer::onExit();
}

void QNCreateRoleCCB::addFigures() {
    for (const GenderCfg gender : {GENDER_MALE, GENDER_FEMALE}) {
        // Both figures start at the back, and showGender raises the chosen one. A figure may be
        // null, so its users check it.
        m_figures[gender] = addChild(readCCBNode(kLooks[gender].figure), kOtherFigureZ);
    }
    m_characters = addChild(readCCBNode("ccbi/role_charactor.ccbi"));
}

void QNCreateRoleCCB::addNameBox() {
    m_nameBox = addChild(create<EditBox>(kNameBoxSize), kNameBoxZ);
    m_nameBox->setPosition(kNameBoxPlace);
    m_nameBox->setFont(kDefaultTextFont, kNameFontSize);
    m_nameBox->setPlaceholder(text("Login.NoName"));
    m_nameBox->setMaxLength(kLongestName);
    m_nameBox->onFull([] { showPopInfo(text("Login.NameTooLong", kLongestName)); });
    m_nameBox->setDelegate(this);
    // One step after the dice button. The touch area takes the step after this one, so that it
    // comes behind the controls.
    m_nameBox->setTouchPriority(m_btnDice->touchPriority() + 1);
}

void QNCreateRoleCCB::setCurrServer(const QNServerInfo* server) {
    m_currServer->setText(server ? server->getName() : "");
}

void QNCreateRoleCCB::setRoleName(const std::string& name) {
    m_nameBox->setText(name);
}

void QNCreateRoleCCB::changeGender() {
    if (Node* figure = m_figures[m_gender]) {
        runTimeline(figure, kLooks[m_gender].back);
        figure->setZOrder(kOtherFigureZ);
    }
    // What stands above is for the figure that leaves and what follows is for the one that comes,
    // so the switch must stay between them.
    m_gender = otherThan(m_gender);
    showGender();

    // A name that the player typed survives the change of gender.
    if (m_nameEdited) return;
    const std::string& drawn = m_drawnNames[m_gender];
    // The first visit to a gender draws a name, and later visits show that name again without a
    // request.
    if (drawn.empty()) return onDiceClick();
    setRoleName(drawn);
    dataManager().login().setCurrPlayerName(drawn);
}

void QNCreateRoleCCB::showGender() {
    const GenderLook& look = kLooks[m_gender];
    if (Node* figure = m_figures[m_gender]) {
        runTimeline(figure, look.come);
        figure->setZOrder(kChosenFigureZ);
    }
    if (m_characters) {
        // The description shifts to the side of the chosen gender: with a space of 40, x is 40 for
        // the woman and -40 for the man.
        m_characters->setPosition({look.side * getHorizonSpace(), kDescriptionY});
        runTimeline(m_characters, look.description);
    }
    m_btnGender->setBackground(look.icon);
}

void QNCreateRoleCCB::onDiceClick() {
    MsgRandomNameRequest message;
    message.set_gender(m_gender);
    request<QNUserCreatePlayerInfo>(kRandomName, message, [this](const auto* drawn) { randomNameCallback(drawn); });
}

void QNCreateRoleCCB::randomNameCallback(const QNUserCreatePlayerInfo* drawn) {
    // Without a name in the reply, the box and the login state stay as they were.
    if (!drawn || drawn->name.empty()) return;
    setRoleName(drawn->name);
    m_drawnNames[m_gender] = drawn->name;
    dataManager().login().setCurrPlayerName(drawn->name);
    // A drawn name replaces a typed one, so the next change of gender may swap it again.
    m_nameEdited = false;
}

void QNCreateRoleCCB::editBoxReturn(EditBox& box) {
    // Leaving the box empty does not count as typing a name.
    if (!box.text().empty()) m_nameEdited = true;
}

void QNCreateRoleCCB::onStartClick() {
    // Stored before the call, since the listener is given just the gender and reads the name from
    // the login state.
    dataManager().login().setCurrPlayerName(m_nameBox->text());
    m_listener->onStartClickNotify(m_gender);
}

}  // namespace qan
