#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace Tavin {

/// Emits small pictures as a particle file describes. It has a random source of its own, and leaves `Chance` alone.
class ParticleSystem : public Creatable<ParticleSystem, Node> {
public:
    /// Emits from the first frame on stage. Fails, with a log line, when the file is missing or damaged.
    bool init(const std::string& file);

    /// Drops the particles and emits afresh.
    void resetSystem();
    /// Emits no more; the particles live out their time.
    void stopSystem();
    bool isEmitting() const;
    int particleCount() const;
};

}  // namespace Tavin
