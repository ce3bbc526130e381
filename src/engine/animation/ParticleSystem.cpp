/*
 * Ages, emits and draws the particles of one system. A timer started on entering the stage drives
 * `advance`, which keeps a list of particles that hold only their values from birth and their age.
 * Drawing computes place, size and colour from the age alone, so it changes no state.
 */
#include "engine/animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Renderer.h"

namespace Tavin {
namespace {

constexpr const char* kTimer = "ParticleSystem::advance";
constexpr std::size_t kMostParticles = 2000;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

Color tintedBlend(Color from, Color to, float progress, Color tint) {
    // The tint scales the blended channel: halfway from 0 to 200 is 100, and a tint of 128 makes
    // that 50.
    const auto channel = [&](std::uint8_t Color::* field) {
        return static_cast<std::uint8_t>(std::lerp(from.*field, to.*field, progress) * (tint.*field) / 255);
    };
    return {channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
}

}  // namespace

bool ParticleSystem::init(const std::string& file) {
    auto style = ParticleStyle::read(file);
    if (!style) return false;
    style_ = std::move(*style);
    // Systems side by side must not spray alike, and a run must still repeat.
    static std::mt19937 seeds;
    random_.seed(seeds());
    return true;
}

void ParticleSystem::resetSystem() {
    particles_.clear();
    emittedFor_ = 0;
    owed_ = 0;
    isEmitting_ = true;
}

void ParticleSystem::onEnterStage() {
    if (!isScheduled(kTimer)) schedule(kTimer, 0, [this](float seconds) { advance(seconds); });
}

void ParticleSystem::advance(float seconds) {
    // Ageing comes before emitting, so a new particle is first drawn at age 0.
    for (Particle& particle : particles_) particle.age += seconds;
    if (isEmitting_) emit(seconds);
    // A particle with a life of zero or less goes in the frame of its birth, so `draw` never
    // divides by zero.
    std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.life); });
}

void ParticleSystem::emit(float seconds) {
    // Only time within the duration counts. At a rate of 10, a step of 0.25 seconds adds 2.5: two
    // particles are born and 0.5 is carried over to the next step.
    owed_ += style_.rate * std::min<double>(seconds, style_.duration - emittedFor_);
    for (; owed_ >= 1 && particles_.size() < kMostParticles; --owed_) particles_.push_back(newParticle());
    // While the list is full the debt would pile up; capping it at one avoids a burst as soon as
    // there is room.
    owed_ = std::min(owed_, 1.0);
    emittedFor_ += seconds;
    isEmitting_ = emittedFor_ < style_.duration;
}

ParticleSystem::Particle ParticleSystem::newParticle() {
    const float direction = pick(style_.direction) * kRadiansPerDegree;
    // Braced members are evaluated in order, so the draws follow a fixed sequence. Reordering the
    // fields changes what a seed produces.
    return {.birthplace = position(),
            .offset = {pick(style_.x), pick(style_.y)},
            .velocity = Vec2{std::cos(direction), std::sin(direction)} * pick(style_.speed),
            .startSize = pick(style_.startSize),
            .endSize = pick(style_.endSize),
            .life = pick(style_.life)};
}

float ParticleSystem::pick(ParticleStyle::Range range) {
    return std::lerp(range.least, range.most, std::uniform_real_distribution<float>{}(random_));
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    // Birthplaces are in the parent's space but drawing happens in the system's own. Undoing its
    // current transform keeps old particles where they were born when the system moves.
    const Transform fromParent = inverted(transformToParent());
    const Material material{style_.picture->texture(), style_.blend};
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.life;
        const float size = std::lerp(particle.startSize, particle.endSize, progress);
        // Start velocity times age plus half the gravity times age squared: velocity (100, 0) and
        // gravity (0, -200) give (100, -100) after one second.
        const Vec2 flight = (particle.velocity + style_.gravity * (particle.age / 2)) * particle.age;
        const Vec2 center = transformPoint(fromParent, particle.birthplace) + particle.offset + flight;
        const Color color = tintedBlend(style_.startColor, style_.endColor, progress, state.color);
        renderer.submit(style_.picture->quad({center - size / 2, {size, size}}), {state.transform, color}, material,
                        globalZOrder());
    }
}

}  // namespace Tavin
