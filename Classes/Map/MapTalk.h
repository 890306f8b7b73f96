#pragma once

#include <functional>

#include "PBTalk.pb.h"
#include "scene/Node.h"

namespace qan {

class MapWorld;
class QNRootDialog;

/// Plays one story on a map once it is on stage: figures come, speak and go. It then removes itself.
class MapTalk : public Node {
public:
    /// Called with false when faulty data has cut the story short, of which the player has been told.
    using Ending = std::function<void(bool toldToTheEnd)>;

    /// `eventGrid` is the place of the event that the story belongs to. The world must outlive the talk.
    MapTalk(MapWorld& world, protocol::TalkStory story, int eventGrid, Ending onEnd);

    bool init() override;

private:
    bool isOnRunningScreen() const;
    void nameTalkers();
    void showNextTalk();
    void continueNextFrame();
    void speak(const protocol::TalkerAction& action, const protocol::TalkerData* talker);
    void enter(const protocol::TalkerAction& action, const protocol::TalkerData& talker);
    void end(bool toldToTheEnd);

    MapWorld& m_world;
    protocol::TalkStory m_story;
    int m_eventGrid;
    Ending m_onEnd;
    int m_nextAction = 0;
    WeakPtr<QNRootDialog> m_dialog;
};

}  // namespace qan
