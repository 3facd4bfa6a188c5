// The base of the game's sound object: one looped track, effects by name, and the record of the effects played so that
// they can be unloaded together. Below it, the few calls into the engine's audio.
#pragma once

#include <set>
#include <string>

class CAudioMusic {
public:
    CAudioMusic();
    virtual ~CAudioMusic() = default;

    /// Sets the suffixes that complete a name: ".mp3" for tracks, ".ogg" for effects.
    void InitAudio();
    void SetMusicFormat(const std::string& effectSuffix) { m_format = effectSuffix; }
    void SetBGMusicFormat(const std::string& trackSuffix) { m_bgFormat = trackSuffix; }
    void Exit() {}

    /// Does nothing when this track was the last one started.
    void PlayBGMusic(const std::string& name);
    void StopBGMusic();
    void PauseBGMusic();
    void ResumeBGMusic();
    /// Forgets the current track, so that it can be started again.
    void ClearBGMusicFile() { m_currentTrack.clear(); }

    /// These return the play id, or 0 for an empty name. The second takes a file name with its own suffix.
    int PlayEffect(const std::string& name);
    int PlayEffectPaint(const std::string& file, bool loop);
    void StopOneEffect(const int& id);
    void StopAllEffect();

    void SetEffectVolume(float volume);
    void SetBGVolume(float volume);
    void SetSoundSlicent();

    void LoadBGMusic(const std::string& name);
    void LoadEffectMusic(const std::string& name);
    /// Decodes it on another thread; `FreeEffectCache` lets it go like one that was played.
    void LoadEffectMusicInBackground(const std::string& name);
    void LoadEffectMusicPain(const std::string& file);
    /// Unloads every effect played since the last call.
    void FreeEffectCache();

private:
    static inline std::string m_bgFormat;
    static inline std::string m_format;

    std::string m_currentTrack;
    std::set<std::string> m_playedEffects;
};

int PlayEffect_VANTAX(const std::string& file, bool loop);
void PlayBGMusic_VANTAX(const std::string& file, bool loop);
void LoadBGMusic_VANTAX(const std::string& file);
void LoadEffect_VANTAX(const std::string& file);
void UnLoadEffect_VANTAX(const std::string& file);
void StopBGMusic_VANTAX();
void StopAllEffect_VANTAX();
void StopOneEffect_VANTAX(int id);
void SetVolume_VANTAX(float volume);
void SetBGVolume_VANTAX(float volume);
void PauseBGMusic_VANTAX();
void ResumeBGMusic_VANTAX();
