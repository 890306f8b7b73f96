/*
 * Queues messages from both free functions in one shared queue and shows them one at a time. A new
 * notice is tried at once; whatever has to wait is retried by a repeating timer, which stops
 * itself when nothing is left. The weak pointer to the node on show is the gate: while it holds,
 * nothing else comes up.
 */
#include "UI/Notices.h"

#include <deque>
#include <optional>

#include "UI/Dialogs.h"
#include "UI/QNSceneManager.h"
#include "UI/Toasts.h"
#include "Widgets/VQXDialog.h"
#include "Widgets/VQXPopInfo.h"
#include "core/Log.h"
#include "core/Scheduler.h"
#include "core/Singleton.h"

namespace qan {
namespace {

/// Several screens' worth of news: a player reads no more before the rest is stale.
constexpr std::size_t kMostWaiting = 16;

class NoticeQueue : public Singleton<NoticeQueue> {
public:
    struct Notice {
        std::string message;
        /// None for a line.
        std::optional<std::string> titleKey;
    };

    void add(Notice notice) {
        // With 16 waiting, a seventeenth pushes out the oldest; the one on show has already left
        // the queue and is not counted.
        if (m_waiting.size() == kMostWaiting) {
            m_waiting.pop_front();
            ++m_dropped;
        }
        m_waiting.push_back(std::move(notice));
        showNext();
        if (!m_waiting.empty() && !m_watch.isActive()) {
            m_watch = Scheduler::sharedInstance().every(0, [this](float) { showNext(); });
        }
    }

private:
    void showNext() {
        if (m_shown || !runningScreen()) return;
        // Only the timer gets here with an empty queue, since `add` pushes first.
        if (m_waiting.empty()) return m_watch.cancel();
        // The exchange resets the count, so each drop is logged once.
        if (m_dropped > 0) log::info("{} notices were dropped for newer ones", std::exchange(m_dropped, 0));
        Notice notice = std::move(m_waiting.front());
        m_waiting.pop_front();
        if (notice.titleKey) {
            m_shown = showDialog(notice.message, *notice.titleKey);
        } else {
            m_shown = showWatchedPopInfo(notice.message);
        }
    }

    std::deque<Notice> m_waiting;
    std::size_t m_dropped = 0;
    /// Gone once the notice is closed, or its screen has gone.
    WeakPtr<Node> m_shown;
    Timer m_watch;
};

}  // namespace

void showNotice(const std::string& message, const std::string& titleKey) {
    NoticeQueue::sharedInstance().add({message, titleKey});
}

void showNoticeLine(const std::string& line) {
    NoticeQueue::sharedInstance().add({line, std::nullopt});
}

}  // namespace qan
