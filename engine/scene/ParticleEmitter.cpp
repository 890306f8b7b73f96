/*
 * Moves, throws and draws the particles of one effect. An update first ages and moves the
 * particles in the air, then drops those whose life is over, and last lets emit throw new ones,
 * which therefore stay at age 0 until the next update. Drawing turns what is left into four
 * corners a particle, in a list that is cleared and filled again for every draw.
 */
#include "scene/ParticleEmitter.h"

#include <numbers>

#include "core/Random.h"
#include "render/FrameCache.h"
#include "render/Renderer.h"

namespace qan {
namespace {

constexpr std::size_t kMostParticles = 1000;

Vec2 directionOf(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

ParticleEmitter::ParticleEmitter(const std::string& plistPath) {
    const ParticleEffect* effect = ParticleEffects::sharedInstance().effect(plistPath);
    // Leaves m_frame null, by which init tells that the emitter cannot be used.
    if (!effect) return;
    m_effect = *effect;
    m_frame = FrameCache::sharedInstance().frame(m_effect.picture);
    restart();
}

void ParticleEmitter::restart() {
    m_particles.clear();
    m_time = 0;
    // The burst is owed from the start, so the first emit throws it along with what the rate
    // gives.
    m_owed = static_cast<float>(m_effect.burst);
    m_emitting = true;
}

void ParticleEmitter::onEnter() {
    Node::onEnter();
    scheduleUpdate();  // here, because an emitter that was removed with clean-up may be added again
}

void ParticleEmitter::update(float elapsed) {
    for (Particle& particle : m_particles) {
        particle.age += elapsed;
        // Velocity changes before it is used, so gravity already counts in the step in which it
        // acts.
        particle.velocity += m_effect.gravity * elapsed;
        particle.offset += particle.velocity * elapsed;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (m_emitting) emit(elapsed);
}

void ParticleEmitter::emit(float elapsed) {
    // No time has passed since a restart, so the last position may be stale; without this the
    // first particles would be strewn along the way from there.
    if (m_time == 0) m_lastPosition = position();
    // A negative duration never ends. Otherwise the last step is cut to the time left: with
    // duration 1 and m_time 0.95, a step of 0.1 counts as 0.05. stop only clears the flag, so this
    // call still throws what is due, and a duration of 0 still gives the burst.
    if (m_effect.duration >= 0 && m_time + elapsed >= m_effect.duration) {
        elapsed = m_effect.duration - m_time;
        stop();
    }
    m_time += elapsed;
    m_owed += m_effect.rate * elapsed;

    // Only whole particles are thrown and the fraction is carried over: a rate of 50 over 0.05
    // seconds owes 2.5, which throws 2 and keeps 0.5. Those that the limit turns away are not owed
    // again.
    const float due = std::floor(m_owed);
    m_owed -= due;
    for (float thrown = 1; thrown <= due && m_particles.size() < kMostParticles; ++thrown) {
        // Spread along the way that the emitter came, so that a fast one leaves no gaps.
        m_particles.push_back(makeParticle());
        // With 4 due, they start at 1/4, 2/4, 3/4 and the whole of the way.
        m_particles.back().thrownFrom = mix(m_lastPosition, position(), thrown / due);
    }
    m_lastPosition = position();
}

ParticleEmitter::Particle ParticleEmitter::makeParticle() const {
    // Keeps life above zero, as addCorners divides by it.
    constexpr float kShortestLife = 0.01f;
    Random& random = Random::sharedInstance();
    const Vec2 spread = m_effect.spread;
    const Vec2 direction = directionOf(m_effect.angle.draw());
    return {.offset = {random.between(-spread.x, spread.x), random.between(-spread.y, spread.y)},
            .velocity = direction * m_effect.speed.draw(),
            .spin = m_effect.spin.draw(),
            .startSize = std::max(m_effect.startSize.draw(), 0.0f),
            .endSize = std::max(m_effect.endSize.draw(), 0.0f),
            .life = std::max(m_effect.life.draw(), kShortestLife)};
}

void ParticleEmitter::draw(Renderer& renderer, const Transform& toWorld) {
    const Transform toLocal = toParentTransform().inverse();
    m_corners.clear();
    for (const Particle& particle : m_particles) addCorners(particle, toLocal);
    const BlendMode blend = m_effect.additive ? BlendMode::Additive : BlendMode::Normal;
    renderer.drawCorners({m_frame->texture(), shader(), blend}, toWorld, m_corners);
}

void ParticleEmitter::addCorners(const Particle& particle, const Transform& toLocal) {
    const Rect source = m_frame->rect();
    const float progress = particle.age / particle.life;
    const Color color = mix(m_effect.startColor, m_effect.endColor, progress) * displayedColor();
    // thrownFrom is in the parent's space, but the corners are drawn with the emitter's own
    // transform, so it is brought into local space first. The offset is added after that and so
    // turns and scales with the emitter.
    const Vec2 center = toLocal.apply(particle.thrownFrom) + particle.offset;
    // The size is the particle's width; its height follows from the shape of the picture. A
    // positive spin, in degrees a second, turns clockwise.
    const Vec2 right = directionOf(-particle.spin * particle.age) * mix(particle.startSize, particle.endSize, progress);
    const Vec2 up = Vec2{-right.y, right.x} * (source.size.height / source.size.width);
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        const Vec2 place = center + right * (corner.x - 0.5f) + up * (corner.y - 0.5f);
        // The picture's y runs down while the corner's runs up, hence 1 - corner.y.
        m_corners.push_back({place, source.origin + source.size.at({corner.x, 1 - corner.y}), color});
    }
}

}  // namespace qan
