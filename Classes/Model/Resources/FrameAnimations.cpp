/*
 * Turns numbered pictures from sheets into animations, for named effects and for smileys. An
 * effect is looked up in `kEffects`, its sheet is loaded, and its frames are collected by number;
 * a smiley has no table row, so its sheet is probed until a number is missing. Both paths end in
 * `animationOf`, which gives null when no frame was found.
 */
#include "Resources/FrameAnimations.h"

#include <fmt/core.h>

#include <algorithm>

#include "actions/Actions.h"
#include "actions/SpriteActions.h"
#include "io/Files.h"
#include "render/FrameCache.h"
#include "render/TextureCache.h"
#include "scene/Sprite.h"

namespace qan {
namespace {

using Frames = std::vector<RefPtr<SpriteFrame>>;

constexpr float kSmileFrameTime = 0.1f;

struct QNEffectData {
    std::string_view name;
    std::string_view sheet;
    std::string_view framePrefix;
    int frameCount;
    float framesPerSecond;

    // The sheet's description and its texture share one stem: "png" gives
    // "effect/effect_zhandou.png" for the first row.
    std::string file(std::string_view extension) const { return fmt::format("{}.{}", sheet, extension); }
};

constexpr QNEffectData kEffects[] = {
    {kEffectZhandou, "effect/effect_zhandou", "zhandou", 5, 10},
};

const QNEffectData* findEffect(std::string_view name) {
    const auto* effect = std::ranges::find(kEffects, name, &QNEffectData::name);
    return effect == std::end(kEffects) ? nullptr : effect;
}

// A picture that cannot be found is skipped, so the animation gets shorter instead of holding a
// null frame.
void addFrame(Frames& frames, const std::string& name) {
    if (SpriteFrame* frame = FrameCache::sharedInstance().frame(name)) frames.emplace_back(frame);
}

ActionPtr animationOf(Frames frames, float secondsPerFrame) {
    if (frames.empty()) return nullptr;
    return act::animate(std::move(frames), secondsPerFrame);
}

/// A face's pictures are numbered from 0 in its sheet. A chat line shows many faces, so the sheet, once known to the
/// frame cache, is not read again to count them.
Frames smileFrames(int index) {
    // Index 7 gives "smile/smile007.plist", whose first picture is "smile007_000.png".
    const std::string path = fmt::format("smile/smile{:03}.plist", index);
    if (!Files::sharedInstance().exists(path) || !FrameCache::sharedInstance().addSheet(path)) return {};
    Frames frames;
    // The number of frames found so far is also the number of the next picture, so the run ends at
    // the first gap: with 000, 001 and 003 present, two frames are returned.
    while (SpriteFrame* frame =
               FrameCache::sharedInstance().find(fmt::format("smile{:03}_{:03}.png", index, frames.size()))) {
        frames.emplace_back(frame);
    }
    return frames;
}

}  // namespace

void addAnimationResources(std::string_view name) {
    if (const QNEffectData* effect = findEffect(name)) FrameCache::sharedInstance().addSheet(effect->file("plist"));
}

void removeAnimationResources(std::string_view name) {
    const QNEffectData* effect = findEffect(name);
    if (!effect) return;
    // The frames and the texture sit in separate caches, so each has to be told to let go.
    FrameCache::sharedInstance().removeSheet(effect->file("plist"));
    TextureCache::sharedInstance().remove(effect->file("png"));
}

ActionPtr getAnimation(std::string_view name) {
    const QNEffectData* effect = findEffect(name);
    return effect ? getAnimation(name, 1, effect->frameCount) : nullptr;
}

ActionPtr getAnimation(std::string_view name, int first, int last) {
    const QNEffectData* effect = findEffect(name);
    if (!effect) return nullptr;
    addAnimationResources(name);
    Frames frames;
    // Both ends are included. A `first` above `last` collects nothing, and the result is null.
    for (int i = first; i <= last; ++i) addFrame(frames, fmt::format("{}{}.png", effect->framePrefix, i));
    // The rate is a float, so this is no integer division: 10 frames per second gives 0.1 seconds
    // each, and the five swords pictures last half a second.
    return animationOf(std::move(frames), 1 / effect->framesPerSecond);
}

ActionPtr getSmile(int index) {
    return animationOf(smileFrames(index), kSmileFrameTime);
}

Sprite* getSmileSprite(int index) {
    const Frames frames = smileFrames(index);
    // A blank sprite instead of null lets the caller use the result without a check.
    if (frames.empty()) return create<Sprite>();
    // It starts with its first picture, so that it has a size before it is on stage.
    auto* sprite = create<Sprite>(frames.front().get());
    sprite->runAction(act::forever(act::animate(frames, kSmileFrameTime)));
    return sprite;
}

}  // namespace qan
