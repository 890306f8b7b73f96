#pragma once

#include <functional>
#include <string>
#include <vector>

#include "layout/Track.h"

namespace qan {

/// One named animation of a layout: tracks, and cues that call a selector or play a sound.
struct Timeline {
    struct Cue {
        float time = 0;
        std::string selector;  ///< empty for a sound
        std::function<void()> fire;
    };

    std::string name;
    float duration = 0;
    std::string next;  ///< what runs afterwards, if anything
    std::vector<Track> tracks;
    std::vector<Cue> cues;  ///< in order of time
};

}  // namespace qan
