/*
 * Fills a particle description from a plist and keeps each one that loads under its path. Loading
 * starts from the defaults of the struct, and the read() overloads replace a field by its key.
 * Later requests for the same path are answered from the map without touching the file.
 */
#include "scene/ParticleEffect.h"

#include "core/Random.h"
#include "io/Plist.h"

namespace qan {
namespace {

void read(const Plist& file, const std::string& key, ParticleEffect::Varied& value) {
    // The present mean is handed over as the fallback, so it must be read before the assignment
    // replaces it.
    value = {file[key].asFloat(value.mean), file[key + "Variance"].asFloat()};
}

void read(const Plist& file, const std::string& key, Vec2& value) {
    // A list with any other count of numbers leaves the default in place.
    if (const auto numbers = file[key].asNumbers(); numbers.size() == 2) value = {numbers[0], numbers[1]};
}

void read(const Plist& file, const std::string& key, Color& value) {
    if (const auto numbers = file[key].asNumbers(); numbers.size() == 4) {
        value = {toChannel(numbers[0]), toChannel(numbers[1]), toChannel(numbers[2]), toChannel(numbers[3])};
    }
}

}  // namespace

float ParticleEffect::Varied::draw() const {
    // A mean of 90 with a variance of 10 draws between 80 and 100.
    return Random::sharedInstance().between(mean - variance, mean + variance);
}

std::optional<ParticleEffect> ParticleEffect::load(const std::string& plistPath) {
    const std::optional<Plist> loaded = Plist::load(plistPath);
    if (!loaded) return std::nullopt;
    const Plist& file = *loaded;

    ParticleEffect effect;
    effect.picture = file["picture"].asString();
    effect.additive = file["additive"].asBool();
    effect.burst = file["burst"].asInt();
    effect.rate = file["rate"].asFloat();
    effect.duration = file["duration"].asFloat(effect.duration);
    read(file, "spread", effect.spread);
    read(file, "gravity", effect.gravity);
    read(file, "life", effect.life);
    read(file, "angle", effect.angle);
    read(file, "speed", effect.speed);
    read(file, "spin", effect.spin);
    read(file, "startSize", effect.startSize);
    read(file, "endSize", effect.endSize);
    read(file, "startColor", effect.startColor);
    read(file, "endColor", effect.endColor);
    return effect;
}

const ParticleEffect* ParticleEffects::effect(const std::string& plistPath) {
    if (const auto found = m_effects.find(plistPath); found != m_effects.end()) return &found->second;
    std::optional<ParticleEffect> loaded = ParticleEffect::load(plistPath);
    // A std::map doesn't move its elements, so the pointer outlasts later additions, but not
    // forget(). A failed load stores nothing.
    return loaded ? &m_effects.emplace(plistPath, std::move(*loaded)).first->second : nullptr;
}

}  // namespace qan
