// Plays one background track and any number of effects, from ".ogg" and ".mp3" files found through the search paths.
// One process-wide object, for the engine's thread. Without a sound device everything works, in silence.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Audio {
public:
    /// Names one playing of an effect. Never reused.
    using PlayId = int;
    static constexpr PlayId kNotPlayed = 0;

    static Audio* getInstance();

    /// Replaces the current track.
    void playMusic(const std::string& file, bool loop = true);
    void preloadMusic(const std::string& file);
    /// Also releases the track's data.
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// The file of the current track, paused or not; empty when there is none.
    const std::string& getMusic() const { return m_musicFile; }

    /// `kNotPlayed` when the file is missing or damaged.
    PlayId playEffect(const std::string& file, bool loop = false);
    void preloadEffect(const std::string& file);
    /// The same on another thread, so that neither this frame nor the one that first plays it waits for the decoding.
    void preloadEffectInBackground(const std::string& file);
    /// An effect that is sounding plays to its end.
    void unloadEffect(const std::string& file);
    void stopEffect(PlayId id);
    void stopAllEffects();
    bool isEffectPlaying(PlayId id) const;

    /// From 0 to 1. They apply to what is sounding, too.
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);
    float getMusicVolume() const { return m_musicVolume; }
    float getEffectsVolume() const { return m_effectsVolume; }

    /// Is told the file of every track and effect that starts, which is how a test listens.
    void setObserver(std::function<void(const std::string& file)> observer) { m_observer = std::move(observer); }

    /// Stops and unloads everything and closes the device. The next sound opens it again.
    void shutdown();

private:
    class Mixer;

    Audio();
    ~Audio();

    /// Opens the device on first use.
    Mixer& mixer();

    std::unique_ptr<Mixer> m_mixer;
    std::function<void(const std::string&)> m_observer;
    std::string m_musicFile;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    PlayId m_lastPlayId = kNotPlayed;
};

}  // namespace engine
