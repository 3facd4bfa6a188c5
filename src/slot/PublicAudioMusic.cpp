/*
 * Maps each effect number to its sound file and hands that to the base player, all through one
 * shared object.
 */
#include "slot/PublicAudioMusic.h"

#include <string_view>
#include <utility>

namespace {

/// Each file is named with its suffix, so the effects' suffix is not added.
constexpr std::pair<SlotSound, std::string_view> kEffectFiles[] = {
    {SlotSound::kWin, "Sound/effect/SlotWin.mp3"},     {SlotSound::kLoop, "Sound/effect/SlotLoop.mp3"},
    {SlotSound::kStart, "Sound/effect/SlotStart.mp3"}, {SlotSound::kEnd, "Sound/effect/SlotEnd.mp3"},
    {SlotSound::kBet, "Sound/effect/SlotBet.mp3"},     {SlotSound::kAutoBet, "Sound/effect/SlotAutoBet.mp3"},
    {SlotSound::kClick, "Sound/effect/onclick.mp3"},   {SlotSound::kCollectCoin, "Sound/effect/collect_coin.mp3"},
};

}  // namespace

CPublicAudioMusic* CPublicAudioMusic::instance() {
    static CPublicAudioMusic sInstance;
    return &sInstance;
}

int CPublicAudioMusic::PlayEffect(SlotSound sound) {
    for (const auto& [candidate, file] : kEffectFiles) {
        // Only `kLoop` passes true as the second argument, which makes it repeat. Its caller needs
        // the returned play id to stop it, while the other effects end by themselves.
        if (candidate == sound) return PlayEffectPaint(std::string(file), sound == SlotSound::kLoop);
    }
    return 0;
}
