/*
 * Puts a particle effect under the scene's root at the requested rung and plays the matching
 * sound.
 */
#include "widgets/CoinRain.h"

#include "engine/effects/ParticleSystem.h"
#include "foundation/Display.h"
#include "foundation/PopuLayer.h"
#include "foundation/Resources.h"
#include "room/overlays/LandlordAudioMusic.h"

namespace {

constexpr char kCoinParticles[] = "Anim/particles/particle_money.plist";
/// Where they start, below the top of the screen.
constexpr int kBelowTop = 80;

}  // namespace

void RainCoins(Ladder layer, CoinChime chime) {
    // The particles may fail to load; the chime below does not depend on them and still plays.
    // With the top at 720, the coins start at 640.
    if (engine::ParticleSystem* coins = CreateParticle(kCoinParticles, 1)) {
        coins->setLocalZOrder(ZOrder(layer));
        PopuAddToRoot(coins);
        coins->setPosition(engine::Vec2(g_display.centerX, g_display.top - kBelowTop));
    }
    if (chime == CoinChime::kCoins) CLandlordAudioMusic::instance()->PlaySpecialEffect(SoundEffect::kCoins);
}
