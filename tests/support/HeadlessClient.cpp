/*
 * Runs the game's base without drawing it and turns what it shows, plays and reports into lines of
 * text. The constructor prepares files, database and hooks, then runs a NotingScreen, whose attach
 * sees what is put on the screen; the hooks and listeners set here add the rest to the
 * transcripts. Replies come in through receiveBytes, and the make functions build data for them.
 * The transcripts are written to by reference, so the singletons that hold those references have
 * to go before the client's members do.
 */
#include "support/HeadlessClient.h"
#include "ScreenArguments.h"
#include "UI/Screens.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "Bridges/JavaClasses.h"
#include "Data/QNAttributes.h"
#include "Data/QNDataManager.h"
#include "Data/QNUnitCodes.h"
#include "GlobalLayouts.h"
#include "Localize/Text.h"
#include "Net/NetSettings.h"
#include "PBPrize.pb.h"
#include "QNFeatureHooks.h"
#include "Resources/AssetLoader.h"
#include "ScreenHooks.h"
#include "UI/Dialogs.h"
#include "UI/QNRollMessage.h"
#include "UI/QNSceneManager.h"
#include "Widgets/VQXDialog.h"
#include "Widgets/VQXPopInfo.h"
#include "audio/Audio.h"
#include "core/NotificationCenter.h"
#include "io/Files.h"
#include "java/NativeBackend.h"
#include "scene/Director.h"
#include "support/Stage.h"
#include "text/Label.h"
#include "widgets/Button.h"

namespace qan::test {

using namespace protocol;

namespace {

// Gives the method and its arguments parted by blanks: a method "pay" with 3 and "x" reads "pay 3
// x". The constexpr test leaves JavaVoid out, so it adds not even a blank.
std::string describe(const JavaCall& call) {
    std::string line = call.method;
    const auto append = [&line]<class T>(const T& argument) {
        if constexpr (!std::is_same_v<T, JavaVoid>) line += fmt::format(" {}", argument);
    };
    for (const JavaValue& argument : call.arguments) std::visit(append, argument);
    return line;
}

template <class T>
T* firstIn(Node& root) {
    // The order is that of the tree, so the first match is the one nearest to the front of it;
    // null when there is none.
    const std::vector<T*> found = allIn<T>(root);
    return found.empty() ? nullptr : found.front();
}

/// The key of the title, or "confirm", and the message.
std::string describe(VQXDialog& dialog) {
    // The tree's order puts the title before the message. With fewer than two labels, `at` throws
    // instead of reading past the end.
    const std::vector<Label*> labels = allIn<Label>(dialog);
    std::string kind = labels.at(0)->text();
    // The title is localized, so it is turned back into its key, which keeps the transcript free
    // of the wording. A title that fits no key stays as it reads.
    for (const char* key : {kNotifyInfo, kNotifyWarn, kNotifyError}) {
        if (kind == text(key)) kind = key;
    }
    return (dialog.cancelButton() ? "confirm" : kind) + ": " + labels.at(1)->text();
}

// Notes toasts and dialogs at the moment they are attached. It keeps a reference to the
// transcript, which must outlive it.
class NotingScreen : public QNSceneLayer {
public:
    explicit NotingScreen(Transcript& shown) : m_shown(shown) {}

protected:
    void attach(Node& child, int z, int tag) override {
        // The base attaches first, so the child is already in place when it is searched and
        // perhaps removed again.
        QNSceneLayer::attach(child, z, tag);
        if (dynamic_cast<VQXPopInfo*>(&child)) m_shown.add("toast: " + firstIn<Label>(child)->text());
        if (auto* dialog = firstIn<VQXDialog>(child)) {
            m_shown.add(describe(*dialog));
            // The dialog may lie deeper inside the child, and it is the child that is the pop
            // layer. It is described before this, while it is sure to exist.
            if (!dialog->cancelButton()) removePopLayer(&child);
        }
    }

private:
    Transcript& m_shown;
};

// A template, because the player and the pets are different messages that share these field names.
template <class Unit>
void equipUnit(Unit& unit, int fightPower) {
    addAttribute(unit.mutable_attrs(), kPropFightPower, fightPower);
    for (int slot = 0; slot < 2; ++slot) {
        unit.add_equips();
        unit.add_fatesonbody();
    }
}

}  // namespace

// The noting functions are set last, after installScreenHooks and the first frames. A database
// that does not open fails the test but does not stop the constructor.
HeadlessClient::HeadlessClient() {
    Files::sharedInstance().setPackageRoot(packageDir());
    Files::sharedInstance().setWritablePath(m_dataDir.path());
    EXPECT_TRUE(dataManager().database().initSqlite());
    Audio::sharedInstance().setListener([this](const std::string& file) { sounds.add(file); });
    NetSettings::sharedInstance().socketPort = 0;  // Nothing listens there.
    AssetLoader::install();
    installGlobalLayouts();
    installScreenHooks();
    sceneManager().runWithLayer(create<NotingScreen>(shown));
    stepFrames();
    noteFeatures();
    noteJavaCalls();
}

HeadlessClient::~HeadlessClient() {
    // The subscriptions end while the notification center still exists. The purge then runs in the
    // destructor's body, before the transcripts that the screen and the sound listener write to
    // are destroyed.
    m_watches.clear();
    purgeSingletons();
}

void HeadlessClient::watch(const char* notification) {
    // The lambda keeps the bare pointer, so the name must live as long as the watch, as a literal
    // does. Watching a name twice notes each post twice.
    m_watches.push_back(
        NotificationCenter::sharedInstance().observe(notification, [=, this] { shown.add(notification); }));
}

std::vector<std::string> HeadlessClient::takeShown() {
    // A step of no length lets waiting toasts appear without moving the game's time.
    Director::sharedInstance().step(0);
    WeakPtr<Label> noted;
    while (auto* strip = firstIn<QNRollMessageCT>(*runningScreen())) {
        Label* line = firstIn<Label>(*strip);
        // A line stays for many frames but is noted in the first one only, since exchange gives
        // back the label seen before. A strip without a label is waited out and adds nothing.
        if (line && std::exchange(noted, line).get() != line) shown.add("marquee: " + line->text());
        stepFrames();
    }
    return shown.take();
}

void HeadlessClient::answer(Answer answer) {
    Node* top = runningScreen()->getTopPopLayer();
    const auto* dialog = top ? firstIn<VQXDialog>(*top) : nullptr;
    // ASSERT_TRUE fails the test and returns here, so the null dialog is never used below.
    ASSERT_TRUE(dialog) << "no dialog is open";
    tapAt((answer == Answer::Ok ? dialog->confirmButton() : dialog->cancelButton())->worldBox().center());
}

bool HeadlessClient::isLoading() const {
    return runningScreen()->getInLoading();
}

void HeadlessClient::noteFeatures() {
    using Text = const std::string&;
    // The screens are only noted.
    const auto note = [this](std::string line) -> Node* {
        // Returning null means that no node is made for the screen; the line is all that is left
        // of it.
        shown.add(std::move(line));
        return nullptr;
    };
    // Each function holds its own copy of `note`, as it is called long after this method has
    // returned.
    fillScreen<QNScreenId::Login>([note] { return note("login scene"); });
    fillScreen<QNScreenId::VipPage>([note] { return note("VIP page"); });
    fillScreen<QNScreenId::NoticeBoard>([note](Text notice) { return note("notice: " + notice); });
    // The parameter hides the transcript of the same name, but `note` still adds to the
    // transcript. Ann with a team of three reads "Ann with 3 pets".
    fillScreen<QNScreenId::PlayerTeam>([note](const QNPlayerTeam& shown) {
        return note(fmt::format("{} with {} pets", shown.player.name(), shown.team.size()));
    });
}

void HeadlessClient::noteJavaCalls() {
    const auto backend = std::make_shared<NativeBackend>();
    // These four need an answer, so they give fixed values, the same in every run, and leave no
    // line in `javaCalls`.
    backend->define(kUtilityClass, "getMacAddress", [] { return std::string("02:00:00:00:00:01"); });
    backend->define(kUtilityClass, "getGameChannelID", [] { return std::string("7"); });
    backend->define(kUtilityClass, "getVersion", [] { return std::string("1.0.0"); });
    backend->define(kUtilityClass, "getDeviceModel", [] { return std::string("desk"); });
    for (const JavaClass& owner : {kUtilityClass, kSdkClass, kAnalyticsClass}) {
        backend->defineOthers(owner, [this](const JavaCall& call) { javaCalls.add(describe(call)); });
    }
    // Calls made earlier, while the constructor ran the first frames, do not reach this backend
    // and are not noted.
    JavaBridge::sharedInstance().setBackend(backend);
}

void receiveBytes(const Command& command, const std::string& payload, bool ok, int32_t serial) {
    // The body starts with kPrefixLength zero bytes, the last of which then becomes 1 for success
    // or 0 for failure. The payload follows: "ab" with success ends in 1, 'a', 'b'.
    std::vector<uint8_t> body(QNSegment::kPrefixLength);
    body.back() = ok;
    body.insert(body.end(), payload.begin(), payload.end());

    QNSegment segment;
    segment.header() = {.main = command.main, .sub = command.sub, .serial = serial};
    segment.initInputSegmentBodyData(std::move(body));
    // resultOf reads its result as soon as this returns, so it counts on the callback running
    // within the dispatch.
    QNSegmentDispatchCenter::sharedInstance().dispatch(segment);
}

void receive(const Command& command, const google::protobuf::MessageLite& message, int32_t serial) {
    // The reply is always marked as a success; a failed one has to go through receiveBytes.
    receiveBytes(command, message.SerializeAsString(), true, serial);
}

ItemData makeItem(int id, int modelId, int count) {
    ItemData item;
    item.set_identifyid(id);
    item.set_modelid(modelId);
    item.set_count(count);
    return item;
}

PBFateData makeFate(int id) {
    PBFateData fate;
    fate.set_identifyid(id);
    fate.set_modelid(kFateModel);
    return fate;
}

void addAttribute(google::protobuf::RepeatedPtrField<PBAttribute>* list, int id, int value) {
    // Appends without looking for the id, so adding an id twice leaves two entries.
    PBAttribute* attribute = list->Add();
    attribute->set_id(id);
    attribute->set_value(value);
}

MsgPlayerLoginResponse makePlayer() {
    MsgPlayerLoginResponse player;
    player.set_name("Ann");
    player.set_level(9);
    player.set_money(100);
    equipUnit(player, 1000);
    for (const int id : {12, 7, 15}) {
        PetData& pet = *player.add_petdata();
        pet.set_id(id);
        pet.set_dataid(id);
        pet.set_quality(1);
        pet.set_star(2);
        pet.set_onbattle(id != 15);
        // The fight power equals the id, so 12, 7 and 15 can be told apart by it.
        equipUnit(pet, id);
    }

    FormationData& formation = *player.add_formations();
    // The pets here must be those with the battle flag above, 12 and 7.
    for (const int code : {kSlotHero, 12, kSlotEmpty, kSlotLocked, 7, kSlotLocked}) formation.add_petid(code);
    // One level for each of the six slots. The locked ones, fourth and sixth, have 10 and 20,
    // above Ann's level 9; the others have 1 or 5.
    for (const int level : {1, 1, 5, 10, 1, 20}) player.mutable_formationmodel()->add_level(level);

    // Two hats of one model with different ids, to tell an item from its kind.
    for (const int id : {1, 2}) {
        *player.add_bagitems() = makeItem(id, kHatModel);
        *player.add_fatesinbag() = makeFate(id);
    }
    *player.add_bagitems() = makeItem(3, kCoatModel);

    MissionData& mission = *player.add_missions();
    mission.set_id(1);
    mission.set_title("First steps");
    mission.add_conditions()->set_id(1);
    PostureData& posture = *player.add_posturedata();
    posture.set_id(1);
    posture.add_supertalent()->set_id(2);
    return player;
}

}  // namespace qan::test
