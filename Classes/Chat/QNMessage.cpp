/*
 * Builds the mail board from two tab pages that share one class and differ in which list of the
 * model they read, mails or prizes. A page makes its scroll view when it is loaded and from then
 * on refills all its rows whenever the mail slice changes. The buttons in the rows do not touch
 * the rows: deleting changes the model and tells the server, and taking a prize only sends a
 * request, so the rows change through the model alone.
 */
#include "Chat/QNMessage.h"

#include "Data/QNDataManager.h"
#include "Localize/Text.h"
#include "PBChange.pb.h"
#include "PBChat.pb.h"
#include "UI/Dialogs.h"
#include "UI/Qan/QNCoinInfoBoard.h"
#include "UI/UIConstants.h"
#include "Widgets/VQXTabController.h"
#include "Widgets/VQXTabView.h"
#include "scene/NineSlice.h"
#include "text/TextLabel.h"
#include "text/Utf8.h"
#include "widgets/Button.h"
#include "widgets/ScrollView.h"

namespace qan {
namespace {

using namespace protocol;

constexpr float kRowHeight = 104;
constexpr float kRowGap = 8;
constexpr float kButtonWidth = 130;
/// A mail is read on the board; one that the server sends longer is cut there.
constexpr std::size_t kLongestMail = 400;

enum class MailPage { Mails, Prizes };

// Green marks the button that takes something; the other look is used for deleting.
Button* rowButton(const char* key, bool green) {
    auto* button = green ? create<Button>("ui_button1_nor.png", "ui_button1_sel.png", "ui_button1_dis.png")
                         : create<Button>("ui_button2_nor.png", "ui_button2_sel.png", "ui_button2_dis.png");
    button->setSize({kButtonWidth - 10, 60});
    button->setTitle(text(key));
    button->setTitleFont("", 24);
    button->setTouchPriority(kButtonTouchPriority);
    return button;
}

/// One page of the board. It is built once, and its rows follow the model's mail.
class MailPageView : public VQXTabView {
public:
    explicit MailPageView(MailPage page) : m_page(page) {
        setTitle(text(page == MailPage::Mails ? "Main.Message" : "Main.Prizes"));
    }

    void loadResource() override {
        // A page may be loaded more than once; the check keeps it from getting a second scroll
        // view and a second observer.
        if (m_scroll) return;
        m_scroll = addChild(create<ScrollView>(Size{size().width - 20, size().height - 20}));
        m_scroll->setPosition({10, 10});
        observeSlices(*this, {QNSlice::Mail}, [this] { fill(); });
        fill();
    }

private:
    // Throws away all rows and lays them again from the model, which keeps the prize indices held
    // by the buttons in step with the list.
    void fill() {
        Node& rows = *m_scroll->container();
        rows.removeAllChildren();
        const float width = m_scroll->size().width;
        const std::size_t count =
            m_page == MailPage::Mails ? playerData().getMessages().size() : playerData().getPrizes().size();
        // At least as high as the view, so that a few rows stand at its top and not at its bottom.
        // Three rows need 3 * 112 = 336, so in a view of 500 the content stays 500 high.
        const float height = std::max(m_scroll->size().height, count * (kRowHeight + kRowGap));
        m_scroll->setContentSize({width, height});
        if (count == 0) {
            auto* empty =
                rows.addChild(create<TextLabel>(text(m_page == MailPage::Mails ? "Mail.Empty" : "Mail.NoPrizes"), 24));
            empty->setPosition({width / 2, height - 60});
        }
        for (std::size_t index = 0; index < count; ++index) {
            // Rows are placed from the top down, while positions count from the bottom. In content
            // 500 high, row 0 has its top at 500 and stands at 396, and row 1 has its top at 388
            // and stands at 284.
            const float top = height - index * (kRowHeight + kRowGap);
            auto* row = rows.addChild(create<Node>());
            row->setSize({width, kRowHeight});
            row->setPosition({0, top - kRowHeight});
            row->addChild(create<NineSlice>("ui_board12.png", row->size()))->setPosition({width / 2, kRowHeight / 2});
            m_page == MailPage::Mails ? fillMail(*row, playerData().getMessages()[index])
                                      : fillPrize(*row, static_cast<int>(index), playerData().getPrizes()[index]);
        }
        m_scroll->scrollToStart();
    }

    void fillMail(Node& row, const MsgChatPush& mail) {
        auto* words = row.addChild(create<TextLabel>(utf8::shortened(mail.msg(), kLongestMail), 22));
        words->setAnchor({0, 0.5f});
        words->setBox({row.size().width - kButtonWidth - 30, 0});
        words->setPosition({16, kRowHeight / 2});
        const int mailId = mail.mailid();
        if (mailId < 0) return;  // A notice of the game stays.
        Button* remove = row.addChild(rowButton("Common.Delete", false));
        remove->setName("delete");
        remove->setPosition({row.size().width - kButtonWidth / 2 - 10, kRowHeight / 2});
        // Only the id is captured, not the mail or the row, since a refill may replace the rows
        // while the question is still on screen.
        remove->onTap([mailId] { onDeleteClick(mailId); });
    }

    // Asks first; the mail is deleted only from the dialog's confirm handler.
    static void onDeleteClick(int mailId) {
        showConfirmDialog(text("Mail.DeleteAsk"), [mailId] { doDelete(mailId); });
    }

    /// The mail goes from the list at once, whatever becomes of the request, which has no reply.
    static void doDelete(int mailId) {
        playerData().deleteMessage(mailId);
        MsgDeleteMailRequest message;
        message.set_mailid(mailId);
        sendNoResponse(kDeleteMail, message);
    }

    // A prize carries no id here, unlike a mail: its place in the list is what the button
    // remembers.
    void fillPrize(Node& row, int index, const PBPlayerPrize& prize) {
        auto* title = row.addChild(create<TextLabel>(utf8::shortened(prize.title(), 40), 24));
        title->setColor({255, 201, 60});
        title->setAnchor({0, 0.5f});
        title->setPosition({16, kRowHeight - 30});
        auto* desc = row.addChild(create<TextLabel>(utf8::shortened(prize.desc(), kLongestMail), 20));
        desc->setAnchor({0, 0.5f});
        desc->setBox({row.size().width - kButtonWidth - 30, 0});
        desc->setPosition({16, 32});
        Button* take = row.addChild(rowButton("Mail.Take", true));
        take->setName("take");
        take->setPosition({row.size().width - kButtonWidth / 2 - 10, kRowHeight / 2});
        // The row is claimed by the index that it has now; the prize list that comes before the reply fills the rows
        // again.
        take->onTap([this, index] { obtainPrizeClick(index); });
    }

    // The row stays until the model's list changes; the reply is used only for its message.
    void obtainPrizeClick(int index) {
        MsgPlayerPrizeGetRequest message;
        message.set_prizeidx(index);
        request(kPlayerPrizeGet, message, [](const MsgPlayerPrizeGetResponse* reply) { obtainPrizeResponse(reply); });
    }

    static void obtainPrizeResponse(const MsgPlayerPrizeGetResponse* reply) {
        // No dialog appears when the reply is missing or carries no words.
        if (reply && !reply->msg().empty()) showDialog(reply->msg());
    }

    MailPage m_page;
    RefPtr<ScrollView> m_scroll;
};

/// The mails, each with its delete button unless the game sent it.
class QNMessageView : public MailPageView {
public:
    QNMessageView() : MailPageView(MailPage::Mails) {}
};

/// The prizes that wait to be taken.
class QNPrizeView : public MailPageView {
public:
    QNPrizeView() : MailPageView(MailPage::Prizes) {}
};

}  // namespace

QNMessage::QNMessage()
    : QNTabBoard(text("Main.Message"), std::vector<VQXTabView*>{create<QNMessageView>(), create<QNPrizeView>()}) {
    // View 1 is the prize page, by the order of the vector above. With both lists empty, or with
    // any mail waiting, the board stays on the mails.
    if (playerData().getMessages().empty() && !playerData().getPrizes().empty()) pages().setCurrentView(1);
}

}  // namespace qan
