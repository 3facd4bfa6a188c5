#include "foundation/AudioMusic.h"

#include "engine/audio/Audio.h"

using engine::Audio;

namespace {

constexpr char kTrackSuffix[] = ".mp3";
constexpr char kEffectSuffix[] = ".ogg";

}  // namespace

CAudioMusic::CAudioMusic() {
    m_bgFormat = kTrackSuffix;
}

void CAudioMusic::InitAudio() {
    m_bgFormat = kTrackSuffix;
    m_format = kEffectSuffix;
}

void CAudioMusic::PlayBGMusic(const std::string& name) {
    if (name.empty() || name == m_currentTrack) return;
    StopBGMusic();
    m_currentTrack = name;
    PlayBGMusic_VANTAX(name + m_bgFormat, true);
}

void CAudioMusic::StopBGMusic() {
    StopBGMusic_VANTAX();
}

void CAudioMusic::PauseBGMusic() {
    PauseBGMusic_VANTAX();
}

void CAudioMusic::ResumeBGMusic() {
    ResumeBGMusic_VANTAX();
}

int CAudioMusic::PlayEffect(const std::string& name) {
    return name.empty() ? Audio::kNotPlayed : PlayEffectPaint(name + m_format, false);
}

int CAudioMusic::PlayEffectPaint(const std::string& file, bool loop) {
    if (file.empty()) return Audio::kNotPlayed;
    m_playedEffects.insert(file);
    return PlayEffect_VANTAX(file, loop);
}

void CAudioMusic::StopOneEffect(const int& id) {
    if (id != Audio::kNotPlayed) StopOneEffect_VANTAX(id);
}

void CAudioMusic::StopAllEffect() {
    StopAllEffect_VANTAX();
}

void CAudioMusic::SetEffectVolume(float volume) {
    SetVolume_VANTAX(volume);
}

void CAudioMusic::SetBGVolume(float volume) {
    SetBGVolume_VANTAX(volume);
}

void CAudioMusic::SetSoundSlicent() {
    SetEffectVolume(0);
    SetBGVolume(0);
}

void CAudioMusic::LoadBGMusic(const std::string& name) {
    if (!name.empty()) LoadBGMusic_VANTAX(name + m_bgFormat);
}

void CAudioMusic::LoadEffectMusic(const std::string& name) {
    if (!name.empty()) LoadEffect_VANTAX(name + m_format);
}

void CAudioMusic::LoadEffectMusicInBackground(const std::string& name) {
    if (name.empty()) return;
    m_playedEffects.insert(name + m_format);
    Audio::getInstance()->preloadEffectInBackground(name + m_format);
}

void CAudioMusic::LoadEffectMusicPain(const std::string& file) {
    if (!file.empty()) LoadEffect_VANTAX(file);
}

void CAudioMusic::FreeEffectCache() {
    for (const std::string& file : m_playedEffects) UnLoadEffect_VANTAX(file);
    m_playedEffects.clear();
}

int PlayEffect_VANTAX(const std::string& file, bool loop) {
    return Audio::getInstance()->playEffect(file, loop);
}

void PlayBGMusic_VANTAX(const std::string& file, bool loop) {
    Audio::getInstance()->playMusic(file, loop);
}

void LoadBGMusic_VANTAX(const std::string& file) {
    Audio::getInstance()->preloadMusic(file);
}

void LoadEffect_VANTAX(const std::string& file) {
    Audio::getInstance()->preloadEffect(file);
}

void UnLoadEffect_VANTAX(const std::string& file) {
    Audio::getInstance()->unloadEffect(file);
}

void StopBGMusic_VANTAX() {
    Audio::getInstance()->stopMusic();
}

void StopAllEffect_VANTAX() {
    Audio::getInstance()->stopAllEffects();
}

void StopOneEffect_VANTAX(int id) {
    Audio::getInstance()->stopEffect(id);
}

void SetVolume_VANTAX(float volume) {
    Audio::getInstance()->setEffectsVolume(volume);
}

void SetBGVolume_VANTAX(float volume) {
    Audio::getInstance()->setMusicVolume(volume);
}

void PauseBGMusic_VANTAX() {
    Audio::getInstance()->pauseMusic();
}

void ResumeBGMusic_VANTAX() {
    Audio::getInstance()->resumeMusic();
}
