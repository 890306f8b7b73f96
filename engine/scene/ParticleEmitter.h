#pragma once

#include <string>
#include <vector>

#include "render/Material.h"
#include "render/SpriteFrame.h"
#include "scene/Node.h"
#include "scene/ParticleEffect.h"

namespace qan {

/// Throws particles while it is on stage; see `ParticleEffect` for the file. Particles stay where they were thrown
/// in the parent's space, so an emitter that moves leaves a trail.
///
///     auto* sparks = addChild(create<ParticleEmitter>("particle/particle_fire.plist"));
///
/// `create` gives null when the file or its picture is missing.
class ParticleEmitter : public Node {
public:
    explicit ParticleEmitter(const std::string& plistPath);

    bool init() override { return m_frame != nullptr; }

    /// Throws no more; the particles in the air live out their lives.
    void stop() { m_emitting = false; }
    /// Starts again from the beginning, with no particle in the air.
    void restart();
    int particleCount() const { return static_cast<int>(m_particles.size()); }

    void onEnter() override;
    void update(float elapsed) override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Particle {
        Vec2 thrownFrom;  ///< the emitter's position at the time
        Vec2 offset;
        Vec2 velocity;
        float spin;
        float startSize;
        float endSize;
        float life;
        float age;
    };

    void emit(float elapsed);
    Particle makeParticle() const;
    void addCorners(const Particle& particle, const Transform& toLocal);

    ParticleEffect m_effect;
    RefPtr<SpriteFrame> m_frame;
    std::vector<Particle> m_particles;
    std::vector<Corner> m_corners;
    Vec2 m_lastPosition;
    float m_time = 0;
    float m_owed = 0;  ///< particles due but not yet thrown
    bool m_emitting = false;
};

}  // namespace qan
