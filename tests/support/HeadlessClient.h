#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Commands.h"
#include "Net/QNSegmentDispatchCenter.h"
#include "Net/Request.h"
#include "PBPlayer.pb.h"
#include "core/Subscription.h"
#include "scene/Node.h"
#include "support/Paths.h"

namespace qan::test {

/// Lines of text, collected until a test takes them.
class Transcript {
public:
    void add(std::string line) { m_lines.push_back(std::move(line)); }
    std::vector<std::string> take() { return std::exchange(m_lines, {}); }

private:
    std::vector<std::string> m_lines;
};

/// The game's base with the real package and database, on a blank screen that is never drawn. It notes what is shown,
/// heard and reported. A dialog with one button is closed as it is noted; one with two waits for `answer`.
class HeadlessClient {
public:
    enum class Answer { Ok, Cancel };

    HeadlessClient();
    ~HeadlessClient();

    /// Notes every post of that notification in `shown`.
    void watch(const char* notification);

    /// Takes `shown`, after letting the toasts appear and the marquee run out.
    std::vector<std::string> takeShown();
    /// Taps a button of the topmost dialog.
    void answer(Answer answer);
    bool isLoading() const;

    Transcript shown;
    Transcript sounds;
    Transcript javaCalls;  ///< Each as the method and its arguments, parted by spaces.

private:
    void noteFeatures();
    void noteJavaCalls();

    TempDir m_dataDir;
    std::vector<Subscription> m_watches;
};

/// Every node of that class in the tree, the root included, in the tree's order.
template <class T>
std::vector<T*> allIn(Node& root) {
    std::vector<T*> found;
    root.forEachInTree([&found](Node& node) {
        if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
    });
    return found;
}

/// The first node of that class and name in the tree, or null.
template <class T>
T* namedIn(Node& root, const std::string& name) {
    for (T* node : allIn<T>(root)) {
        if (node->name() == name) return node;
    }
    return nullptr;
}

/// Dispatches a frame as if the link had received it.
void receiveBytes(const Command& command, const std::string& payload, bool ok = true, int32_t serial = 0);
void receive(const Command& command, const google::protobuf::MessageLite& message, int32_t serial = 0);

/// Dispatches a reply, and gives what its request's callback got.
template <class Result>
std::optional<Result> resultOf(const Command& command, const std::string& payload, bool ok = true) {
    constexpr int32_t kSerial = 1 << 30;
    std::optional<Result> kept;
    const auto keep = [&kept](const Result* result) {
        if (result) kept = *result;
    };
    QNSegmentDispatchCenter::sharedInstance().bindSegmentEvent(kSerial, makeSegmentEvent<Result>(keep));
    receiveBytes(command, payload, ok, kSerial);
    return kept;
}

// Rows of the packaged database.
inline constexpr int kHatModel = 100;
inline constexpr int kCoatModel = 101;
inline constexpr int kHatDrawingModel = 1100;
inline constexpr int kFateModel = 501;

protocol::ItemData makeItem(int id, int modelId, int count = 1);
protocol::PBFateData makeFate(int id);
void addAttribute(google::protobuf::RepeatedPtrField<protocol::PBAttribute>* list, int id, int value);

/// Ann, of level 9, with the pets 12 and 7 in the fight and 15 on the bench. Every unit has two empty slots for
/// equipment and two for fates. The bag holds the hats 1 and 2 and the coat 3, the fate bag the fates 1 and 2.
protocol::MsgPlayerLoginResponse makePlayer();

}  // namespace qan::test
