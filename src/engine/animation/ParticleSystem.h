#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/animation/ParticleStyle.h"
#include "engine/scene/Node.h"

namespace Tavin {

/// Emits small pictures from its position as a particle file describes, and leaves them behind when it moves.
/// It has a random source of its own, and leaves `Chance` alone.
class ParticleSystem : public Creatable<ParticleSystem, Node> {
public:
    /// Emits from the first frame on stage. Fails, with a log line, when the file is missing or damaged.
    bool init(const std::string& file);

    /// Drops the particles and emits afresh.
    void resetSystem();
    /// Emits no more; the particles live out their time.
    void stopSystem() { isEmitting_ = false; }
    bool isEmitting() const { return isEmitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

protected:
    void onEnterStage() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    /// What is drawn by lot at birth; the rest follows from the age.
    struct Particle {
        /// Where the system was, in its parent's space.
        Vec2 birthplace;
        Vec2 offset;
        Vec2 velocity;
        float startSize;
        float endSize;
        float life;
        float age = 0;
    };

    void advance(float seconds);
    void emit(float seconds);
    Particle newParticle();
    float pick(ParticleStyle::Range range);

    ParticleStyle style_;
    std::vector<Particle> particles_;
    std::minstd_rand random_;
    double emittedFor_ = 0;
    /// The fraction of a particle that is due.
    double owed_ = 0;
    bool isEmitting_ = true;
};

}  // namespace Tavin
