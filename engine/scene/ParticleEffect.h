#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Singleton.h"

namespace qan {

/// What an emitter throws, as its plist describes it. The keys are the names of the fields. Each `Varied` field has
/// a second key, its name and "Variance"; vectors are written "{x,y}" and colours "{r,g,b,a}", from 0 to 255.
struct ParticleEffect {
    /// A number drawn afresh for each particle.
    struct Varied {
        float mean = 0;
        float variance = 0;

        float draw() const;
    };

    /// Nothing, with an error in the log, when the file cannot be read.
    static std::optional<ParticleEffect> load(const std::string& plistPath);

    std::string picture;    ///< any picture name
    bool additive = false;  ///< glows
    int burst = 0;          ///< particles thrown at the start
    float rate = 0;         ///< particles a second after that
    float duration = -1;    ///< seconds of emitting; negative for no end
    Vec2 spread;            ///< how far from the emitter a particle may start, either way
    Vec2 gravity;           ///< points a second, per second
    Varied life{1};         ///< seconds
    Varied angle{90};       ///< degrees, anticlockwise from the right
    Varied speed;           ///< points a second
    Varied spin;            ///< degrees a second
    Varied startSize{16};   ///< width in points
    Varied endSize{16};
    Color startColor = kWhite;
    Color endColor = kWhite.withAlpha(0);
};

/// The effects read so far, so that a screen that throws the same sparks again and again reads their file once.
class ParticleEffects : public Singleton<ParticleEffects> {
public:
    /// Null, with an error in the log, when the file cannot be read; the next call tries it again.
    const ParticleEffect* effect(const std::string& plistPath);
    /// For when files on the search paths have been replaced.
    void forget() { m_effects.clear(); }

private:
    std::map<std::string, ParticleEffect, std::less<>> m_effects;
};

}  // namespace qan
