/*
 * Takes in chat lines and files them into lists of limited length for the screens. Private and
 * system lines are shown on arrival; the others wait in a queue until `showNext` releases them one
 * by one. Both paths meet in `show`, which numbers and stamps the line, and the event follows once
 * the lists are complete.
 */
#include "Data/QNChatLog.h"

#include "Data/QNSlices.h"
#include "core/Clock.h"

namespace qan {
namespace {

void keepLatest(std::deque<QNChatLine>& lines, std::size_t most) {
    while (lines.size() > most) lines.pop_front();
}

bool showsAtOnce(int channel) {
    return channel == kChatPrivate || channel == kChatSystem;
}

}  // namespace

void QNChatLog::receive(QNChatLine line) {
    if (showsAtOnce(line.channel)) {
        show(std::move(line));
        announceSlices({QNSlice::Chat});
        return;
    }
    m_queue.push_back(std::move(line));
    // When too many lines wait, the oldest are dropped unseen and never get a serial.
    keepLatest(m_queue, kWaitingLines);
}

bool QNChatLog::showNext() {
    if (m_queue.empty()) return false;
    QNChatLine line = std::move(m_queue.front());
    m_queue.pop_front();
    show(std::move(line));
    announceSlices({QNSlice::Chat});
    return true;
}

void QNChatLog::show(QNChatLine line) {
    // Serials follow the order of showing, not of arrival, and `clear` does not restart them.
    line.serial = ++m_shown;
    line.shownAt = static_cast<int64_t>(Clock::sharedInstance().unixSeconds());
    std::deque<QNChatLine>* own = nullptr;
    switch (line.channel) {
        case kChatGuild: own = &m_guild; break;
        case kChatPrivate: own = &m_private; break;
        case kChatSystem: own = &m_system; break;
        default: break;
    }
    if (own) {
        // Copied here because the world list, which gets every shown line, takes the original by
        // move afterwards.
        own->push_back(line);
        keepLatest(*own, kListLines);
    }
    m_world.push_back(std::move(line));
    keepLatest(m_world, kListLines);
}

const std::deque<QNChatLine>& QNChatLog::list(int channel) const {
    switch (channel) {
        case kChatGuild: return m_guild;
        case kChatPrivate: return m_private;
        case kChatSystem: return m_system;
        // Any channel without a list of its own reads the world list.
        default: return m_world;
    }
}

void QNChatLog::clear() {
    m_queue.clear();
    m_world.clear();
    m_guild.clear();
    m_private.clear();
    m_system.clear();
    announceSlices({QNSlice::Chat});
}

}  // namespace qan
