#include "support/HeadlessClient.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "Bridges/JavaClasses.h"
#include "Data/QNAttributes.h"
#include "Data/QNDataManager.h"
#include "Data/QNUnitCodes.h"
#include "PBPrize.pb.h"
#include "QNFeatureHooks.h"
#include "QNScreenHooks.h"
#include "audio/Audio.h"
#include "core/NotificationCenter.h"
#include "io/Files.h"
#include "java/NativeBackend.h"

namespace qan::test {

using namespace protocol;

namespace {

std::string describe(const JavaCall& call) {
    std::string line = call.method;
    const auto append = [&line]<class T>(const T& argument) {
        if constexpr (!std::is_same_v<T, JavaVoid>) line += fmt::format(" {}", argument);
    };
    for (const JavaValue& argument : call.arguments) std::visit(append, argument);
    return line;
}

template <class Unit>
void equipUnit(Unit& unit, int fightPower) {
    addAttribute(unit.mutable_attrs(), kPropFightPower, fightPower);
    for (int slot = 0; slot < 2; ++slot) {
        unit.add_equips();
        unit.add_fatesonbody();
    }
}

}  // namespace

HeadlessClient::HeadlessClient() {
    Files::sharedInstance().setPackageRoot(packageDir());
    Files::sharedInstance().setWritablePath(m_dataDir.path());
    EXPECT_TRUE(dataManager().database().initSqlite());
    Audio::sharedInstance().setListener([this](const std::string& file) { sounds.add(file); });
    noteScreens();
    noteFeatures();
    noteJavaCalls();
}

HeadlessClient::~HeadlessClient() {
    m_watches.clear();
    purgeSingletons();
}

void HeadlessClient::watch(const char* notification) {
    m_watches.push_back(
        NotificationCenter::sharedInstance().observe(notification, [=, this] { shown.add(notification); }));
}

void HeadlessClient::noteScreens() {
    using Text = const std::string&;
    QNScreenHooks& hooks = screenHooks();
    hooks.showDialog = [this](Text message, Text titleKey) { shown.add(titleKey + ": " + message); };
    hooks.showWarningDialog = [this](Text message) { shown.add("warning: " + message); };
    hooks.showConfirmDialog = [this](Text message, std::function<void()> ok, std::function<void()> cancel) {
        shown.add("confirm: " + message);
        confirmations.push_back({std::move(ok), std::move(cancel)});
    };
    hooks.showPopInfo = [this](Text line) { shown.add("toast: " + line); };
    hooks.addRollMessage = [this](Text line) { shown.add("marquee: " + line); };
    hooks.showNetworkLoading = [this](bool) { isLoading = true; };
    hooks.hideNetworkLoading = [this] { isLoading = false; };
    hooks.gotoChargeUI = [this] { shown.add("charge screen"); };
    hooks.reloginGame = [this] { shown.add("relogin"); };
}

void HeadlessClient::noteFeatures() {
    using Text = const std::string&;
    QNFeatureHooks& hooks = featureHooks();
    hooks.returnToLogin = [this] { shown.add("login scene"); };
    hooks.receiveChat = [this](int channel, Text sender, Text line, int senderId) {
        shown.add(fmt::format("chat {} {}#{}: {}", channel, sender, senderId, line));
    };
    hooks.receivePrivateChat = [this](int channel, Text sender, Text receiver, Text line) {
        shown.add(fmt::format("chat {} {} to {}: {}", channel, sender, receiver, line));
    };
    hooks.showVipPage = [this] { shown.add("VIP page"); };
    hooks.showNoticeBoard = [this](Text notice) { shown.add("notice: " + notice); };
    hooks.showPlayerFormation = [this](const MsgPlayerLoginResponse& player, const std::vector<PetData>& team) {
        shown.add(fmt::format("{} with {} pets", player.name(), team.size()));
    };
}

void HeadlessClient::noteJavaCalls() {
    const auto backend = std::make_shared<NativeBackend>();
    backend->define(kUtilityClass, "getMacAddress", [] { return std::string("02:00:00:00:00:01"); });
    backend->define(kUtilityClass, "getGameChannelID", [] { return std::string("7"); });
    backend->define(kUtilityClass, "getVersion", [] { return std::string("1.0.0"); });
    backend->define(kUtilityClass, "getDeviceModel", [] { return std::string("desk"); });
    for (const JavaClass& owner : {kUtilityClass, kSdkClass, kAnalyticsClass}) {
        backend->defineOthers(owner, [this](const JavaCall& call) { javaCalls.add(describe(call)); });
    }
    JavaBridge::sharedInstance().setBackend(backend);
}

void receiveBytes(const Command& command, const std::string& payload, bool ok, int32_t serial) {
    std::vector<uint8_t> body(QNSegment::kPrefixLength);
    body.back() = ok;
    body.insert(body.end(), payload.begin(), payload.end());

    QNSegment segment;
    segment.header() = {.main = command.main, .sub = command.sub, .serial = serial};
    segment.initInputSegmentBodyData(std::move(body));
    QNSegmentDispatchCenter::sharedInstance().dispatch(segment);
}

void receive(const Command& command, const google::protobuf::MessageLite& message, int32_t serial) {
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
        equipUnit(pet, id);
    }

    FormationData& formation = *player.add_formations();
    for (const int code : {kSlotHero, 12, kSlotEmpty, kSlotLocked, 7, kSlotLocked}) formation.add_petid(code);
    for (const int level : {1, 1, 5, 10, 1, 20}) player.mutable_formationmodel()->add_level(level);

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
