/*
 * Opens the SDL_mixer device on first need and keeps the music, the decoded effects and the
 * channels they sound on in one `Mixer`, which `Audio` creates and drops. Playing and preloading
 * go through `mixer()`, which opens the device; stopping, pausing and changing a volume leave a
 * closed device closed. An effect goes from its file, perhaps by way of a future in `m_decoding`,
 * into `m_effects`, and the channel that plays it shares it from there. What is loaded must be
 * freed before the device closes, so the order in the destructor matters.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <mutex>
#include <unordered_map>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Misses.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 24;
constexpr int kAllChannels = -1;
// Endless for both calls, though they count differently otherwise: `Mix_PlayMusic` takes the
// number of plays, so 1 is once, and `Mix_PlayChannel` the number of repeats, so 0 is once.
constexpr int kForever = -1;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64. `Audio` clamps first, since the mixer
// takes a negative volume as a question and changes nothing.
int toMixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples) == 0) return true;
    // SDL counts the starts of a subsystem, so the one above is undone here; the destructor undoes
    // it only for a device that opened.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

/// The open device and what is loaded into it. Without a device it only checks that the files exist.
class Audio::Mixer {
public:
    Mixer() : m_open(openDevice()) {
        if (m_open) {
            Mix_AllocateChannels(kChannelCount);
        } else {
            logWarning("no sound device, playing in silence: ", SDL_GetError());
        }
    }

    ~Mixer() {
        if (!m_open) return;
        stopAllEffects();
        for (auto& [file, decoding] : m_decoding) {
            // `get` waits for a thread that is still decoding. The chunk is a bare pointer that no
            // `Sound` owns yet, so it is freed by hand.
            if (Mix_Chunk* chunk = decoding.get()) Mix_FreeChunk(chunk);
        }
        // Left to themselves, the members would be destroyed after this body, and so after
        // `Mix_CloseAudio`.
        m_decoding.clear();
        m_effects.clear();
        m_music.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void setVolumes(float music, float effects) const {
        if (!m_open) return;
        Mix_VolumeMusic(toMixerVolume(music));
        Mix_Volume(kAllChannels, toMixerVolume(effects));
    }

    bool playMusic(const std::string& file, bool loop) {
        const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
        // Without a device, a file that exists counts as played.
        if (!m_open || path.empty()) return !path.empty();
        m_music.reset(Mix_LoadMUS(path.c_str()));
        return m_music && Mix_PlayMusic(m_music.get(), loop ? kForever : 1) == 0;
    }

    void stopMusic() { m_music.reset(); }

    void setMusicPaused(bool paused) const {
        if (m_music) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

    // Takes the chunk from a background decoding if there is one, waiting for it if need be, and
    // decodes here otherwise. A failure leaves no entry in either map, so the next call tries the
    // file again.
    bool loadEffect(const std::string& file) {
        if (m_effects.contains(file)) return true;
        Mix_Chunk* chunk = nullptr;
        if (const auto decoding = m_decoding.find(file); decoding != m_decoding.end()) {
            chunk = decoding->second.get();
            m_decoding.erase(decoding);
        } else {
            const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
            if (!m_open || path.empty()) return !path.empty();
            chunk = decode(path);
        }
        if (chunk) m_effects.emplace(file, Sound(chunk, Mix_FreeChunk));
        return chunk != nullptr;
    }

    /// False when the file is missing.
    bool startDecoding(const std::string& file) {
        if (m_effects.contains(file) || m_decoding.contains(file)) return true;
        const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
        if (!m_open || path.empty()) return !path.empty();
        // The thread holds its own copy of the path, as it may outlive this call. A damaged file
        // still gives true here; its null chunk comes to light in `loadEffect`.
        m_decoding.emplace(file, std::async(std::launch::async, [path] {
                               Mix_Chunk* chunk = decode(path);
                               // SDL keeps per-thread state, such as its error text, that only its own threads free.
                               SDL_TLSCleanup();
                               return chunk;
                           }));
        return true;
    }

    void unloadEffect(const std::string& file) {
        if (const auto decoding = m_decoding.find(file); decoding != m_decoding.end()) {
            // Waits for a decoding under way, since the chunk can't be freed before it exists.
            if (Mix_Chunk* chunk = decoding->second.get()) Mix_FreeChunk(chunk);
            m_decoding.erase(decoding);
        }
        m_effects.erase(file);
    }

    /// The effect is loaded.
    void playEffect(const std::string& file, bool loop, PlayId id) {
        // Without a device `loadEffect` succeeds but stores nothing, so `at` below would throw.
        if (!m_open) return;
        const int channel = quietestChannel();
        const Sound& sound = m_effects.at(file);
        Mix_PlayChannel(channel, sound.get(), loop ? kForever : 0);
        // Follows the start of the new sound, because overwriting the entry may drop the last
        // reference to the old chunk and free it.
        m_channels[channel] = {id, sound};
    }

    // An id whose channel was taken over is no longer found, so a late call can't halt the sound
    // that replaced it.
    void stopEffect(PlayId id) const {
        if (const int channel = channelOf(id); channel < kChannelCount) Mix_HaltChannel(channel);
    }

    void stopAllEffects() {
        if (m_open) Mix_HaltChannel(kAllChannels);
        m_channels.fill({});
    }

    bool isEffectPlaying(PlayId id) const {
        const int channel = channelOf(id);
        // The entry outlasts its sound, so the mixer has to be asked too.
        return channel < kChannelCount && Mix_Playing(channel);
    }

private:
    using Sound = std::shared_ptr<Mix_Chunk>;

    struct Channel {
        PlayId id = kNotPlayed;
        /// Keeps an unloaded effect alive while it sounds.
        Sound sound;
    };

    /// `kChannelCount` when the id has no channel.
    int channelOf(PlayId id) const {
        // Unused entries hold `kNotPlayed` and would match.
        if (id == kNotPlayed) return kChannelCount;
        return static_cast<int>(std::ranges::find(m_channels, id, &Channel::id) - m_channels.begin());
    }

    /// A free channel, or else the one that started longest ago.
    int quietestChannel() const {
        for (int channel = 0; channel < kChannelCount; ++channel) {
            if (!Mix_Playing(channel)) return channel;
        }
        // Ids grow with each playing, so the smallest is the oldest: with ids 30 to 53 on the 24
        // channels, 30 gives way.
        return static_cast<int>(std::ranges::min_element(m_channels, {}, &Channel::id) - m_channels.begin());
    }

    /// One at a time: the decoders set themselves up on first use, which two threads must not do at once.
    static Mix_Chunk* decode(const std::string& path) {
        static std::mutex decoding;
        const std::lock_guard lock(decoding);
        return Mix_LoadWAV(path.c_str());
    }

    bool m_open;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> m_music{nullptr, Mix_FreeMusic};
    std::unordered_map<std::string, Sound> m_effects;
    std::unordered_map<std::string, std::future<Mix_Chunk*>> m_decoding;  // Not yet in `m_effects`.
    std::array<Channel, kChannelCount> m_channels;
};

// Both are defined here because `unique_ptr` needs the complete `Mixer` to delete it.
Audio::Audio() = default;
Audio::~Audio() = default;

Audio* Audio::getInstance() {
    static auto* instance = new Audio;
    return instance;
}

Audio::Mixer& Audio::mixer() {
    if (!m_mixer) {
        m_mixer = std::make_unique<Mixer>();
        // Volumes set while no device was open take effect now.
        m_mixer->setVolumes(m_musicVolume, m_effectsVolume);
    }
    return *m_mixer;
}

void Audio::playMusic(const std::string& file, bool loop) {
    // Clears the name first, so a track that fails to start leaves `getMusic` empty.
    stopMusic();
    if (!mixer().playMusic(file, loop)) return recordMiss(MissKind::kSound, file);
    m_musicFile = file;
    if (m_observer) m_observer(file);
}

// A track is decoded while it plays, so all that can be done early is to open the device and look for the file.
void Audio::preloadMusic(const std::string& file) {
    mixer();
    if (!FileUtils::getInstance()->isFileExist(file)) recordMiss(MissKind::kSound, file);
}

void Audio::stopMusic() {
    m_musicFile.clear();
    if (m_mixer) m_mixer->stopMusic();
}

void Audio::pauseMusic() {
    if (m_mixer) m_mixer->setMusicPaused(true);
}

void Audio::resumeMusic() {
    if (m_mixer) m_mixer->setMusicPaused(false);
}

Audio::PlayId Audio::playEffect(const std::string& file, bool loop) {
    if (!mixer().loadEffect(file)) {
        recordMiss(MissKind::kSound, file);
        return kNotPlayed;
    }
    // Counted up only for an effect that loaded; the first id is 1, which keeps 0 for
    // `kNotPlayed`.
    const PlayId id = ++m_lastPlayId;
    m_mixer->playEffect(file, loop, id);
    if (m_observer) m_observer(file);
    return id;
}

void Audio::preloadEffect(const std::string& file) {
    if (!mixer().loadEffect(file)) recordMiss(MissKind::kSound, file);
}

void Audio::preloadEffectInBackground(const std::string& file) {
    if (!mixer().startDecoding(file)) recordMiss(MissKind::kSound, file);
}

void Audio::unloadEffect(const std::string& file) {
    if (m_mixer) m_mixer->unloadEffect(file);
}

void Audio::stopEffect(PlayId id) {
    if (m_mixer) m_mixer->stopEffect(id);
}

void Audio::stopAllEffects() {
    if (m_mixer) m_mixer->stopAllEffects();
}

bool Audio::isEffectPlaying(PlayId id) const {
    return m_mixer && m_mixer->isEffectPlaying(id);
}

void Audio::setMusicVolume(float volume) {
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_mixer) m_mixer->setVolumes(m_musicVolume, m_effectsVolume);
}

void Audio::setEffectsVolume(float volume) {
    m_effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_mixer) m_mixer->setVolumes(m_musicVolume, m_effectsVolume);
}

void Audio::shutdown() {
    m_musicFile.clear();
    // The volumes and the last id stay, so a reopened device sounds as before and old ids still
    // match nothing.
    m_mixer.reset();
}

}  // namespace engine
