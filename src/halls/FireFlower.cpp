/*
 * Sends a rocket up from the node's origin and sets off a particle burst where it stops, with a
 * random climb and burst size. Both parts are built once, hidden, and reused for each launch.
 * Creation fails if either is missing, so the launch code uses them without checks.
 */
#include "halls/FireFlower.h"

#include <cstdlib>

#include "app/LayoutBuilders.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "engine/effects/ParticleSystem.h"

namespace {

/// One of a few evenly spaced values.
struct Steps {
    float first;
    float step;

    float At(int index) const { return first + step * static_cast<float>(index); }
};

constexpr float kFuseSeconds = 0.2F;
constexpr int kClimbKinds = 7;
constexpr Steps kClimbHeight{268, 10};
constexpr Steps kClimbSeconds{1.1F, 0.1F};
constexpr int kBurstKinds = 5;
constexpr Steps kBurstScale{1, 0.5F};

}  // namespace

CFireFlower* CFireFlower::create() {
    return engine::create<CFireFlower>();
}

bool CFireFlower::init() {
    if (!Node::init()) return false;
    LoadFireFlower();
    return m_rocket && m_burst;
}

void CFireFlower::LoadFireFlower() {
    m_rocket = AddSpriteSumHall("YanHuaSprite", this);
    m_burst = CreateParticleCom(layout::kSumHall, "YanHuaParticle", this);
    if (!m_rocket || !m_burst) return;
    m_rocket->setVisible(false);
    m_burst->setVisible(false);
    m_burst->stop();
    // The burst must outlive its own end, since the next launch restarts it.
    m_burst->setAutoRemoveOnFinish(false);
}

void CFireFlower::StartFire() {
    using namespace engine::act;
    m_burst->setVisible(false);
    m_burst->stop();

    // One draw sets both height and time, so higher climbs take longer: 0 gives 268 in 1.1
    // seconds, 6 gives 328 in 1.7.
    const int climb = std::rand() % kClimbKinds;
    // Also cancels the pending burst of a rocket still climbing.
    m_rocket->stopAllActions();
    m_rocket->setPosition(0, 0);
    m_rocket->setVisible(true);
    m_rocket->runAction(sequence(delay(kFuseSeconds), moveBy(kClimbSeconds.At(climb), {0, kClimbHeight.At(climb)}),
                                 [this] { Burst(); }));
}

void CFireFlower::Burst() {
    m_rocket->setVisible(false);
    m_burst->setVisible(true);
    m_burst->restart();
    // Scales run from 1 to 3 in steps of a half.
    m_burst->setScale(kBurstScale.At(std::rand() % kBurstKinds));
    m_burst->setPosition(m_rocket->getPosition());
}
