// A firework: a rocket rises from the node's origin and bursts at the top of its climb. Its parent owns it.
#pragma once

#include "engine/Node.h"

namespace engine {
class ParticleSystem;
}

class CFireFlower : public engine::Node {
public:
    static CFireFlower* create();
    bool init() override;

    /// Launches a rocket, in place of one that is still climbing.
    void StartFire();

private:
    void LoadFireFlower();
    void Burst();

    engine::Node* m_rocket = nullptr;
    engine::ParticleSystem* m_burst = nullptr;
};
