/*
 * Turns elapsed time into a sprite's frame or a bar's percentage. The actions hold only their
 * settings and carry nothing over from one `seek` to the next.
 */
#include "actions/SpriteActions.h"

#include "scene/ProgressBar.h"

namespace qan::act {
namespace {

class Animate : public Action {
public:
    // The base is built before the member, so the size is read before the frames are moved.
    Animate(std::vector<RefPtr<SpriteFrame>> frames, float secondsPerFrame)
        : Action(static_cast<float>(frames.size()) * secondsPerFrame), m_frames(std::move(frames)) {}

    void seek(Node& node, double time) override {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite || m_frames.empty()) return;
        // Frames get equal shares: of 4, progress 0.6 gives 2.4 and so index 2, while progress 1
        // gives 4, which the next line brings back to 3.
        const auto reached = static_cast<std::size_t>(std::max(progress(time), 0.0f) * m_frames.size());
        sprite->setFrame(m_frames[std::min(reached, m_frames.size() - 1)]);
    }

private:
    std::vector<RefPtr<SpriteFrame>> m_frames;
};

class Fill : public Action {
public:
    Fill(float duration, float from, float to) : Action(duration), m_from(from), m_to(to) {}

    void seek(Node& node, double time) override {
        if (auto* bar = dynamic_cast<ProgressBar*>(&node)) bar->setPercent(std::lerp(m_from, m_to, progress(time)));
    }

private:
    float m_from;
    float m_to;
};

}  // namespace

ActionPtr animate(std::vector<RefPtr<SpriteFrame>> frames, float secondsPerFrame) {
    return makeRef<Animate>(std::move(frames), secondsPerFrame);
}

ActionPtr progress(float duration, float fromPercent, float toPercent) {
    return makeRef<Fill>(duration, fromPercent, toPercent);
}

}  // namespace qan::act
