/*
 * Plays generated tones through the shared Audio object with SDL's dummy driver, and checks ids,
 * channels, misses and what the observer hears. The fixture makes the files and sets the observer
 * before each test, then shuts the audio down after it, because the object itself outlives the
 * test. The last test swaps the driver for one that does not exist.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/FileUtils.h"
#include "engine/Misses.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sound : public testing::Test {
protected:
    Sound() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        FileUtils::getInstance()->setResourceRoot(m_folder.path());
        const std::string tone = " synth 0.5 sine 440";
        const std::string folder = "cd '" + m_folder.path() + "' && ";
        // Needs sox on the path, able to write both formats. The && chain makes a failure of any
        // command show in the result, and EXPECT is used because ASSERT can't return from a
        // constructor.
        EXPECT_EQ(std::system((folder + "sox -n -r 8000 a.ogg" + tone + " && sox -n -r 8000 b.mp3" + tone).c_str()), 0);
        m_audio.setObserver([this](const std::string& file) { m_heard.push_back(file); });
        takeMisses();
    }
    ~Sound() override {
        // The observer captures this fixture, so it has to go before m_heard does. Shutting down
        // in the destructor's body also comes before the folder is destroyed.
        m_audio.setObserver({});
        m_audio.shutdown();
    }

    TempFolder m_folder;
    Audio& m_audio = *Audio::getInstance();
    std::vector<std::string> m_heard;
};

TEST_F(Sound, EffectsStopByTheirOwnId) {
    const auto first = m_audio.playEffect("a.ogg", true);
    const auto second = m_audio.playEffect("b.mp3", true);
    m_audio.unloadEffect("b.mp3");
    m_audio.stopEffect(first);
    EXPECT_FALSE(m_audio.isEffectPlaying(first));
    EXPECT_TRUE(m_audio.isEffectPlaying(second)) << "unloading does not cut an effect off";

    const auto third = m_audio.playEffect("a.ogg", true);
    m_audio.stopEffect(first);
    EXPECT_TRUE(m_audio.isEffectPlaying(third)) << "a stale id must not reach the channel's next effect";
    m_audio.stopAllEffects();
    EXPECT_FALSE(m_audio.isEffectPlaying(second));
}

TEST_F(Sound, ANewEffectPushesOutTheOldestWhenAllChannelsAreBusy) {
    const auto oldest = m_audio.playEffect("a.ogg", true);
    // The count has only to exceed the number of channels. With more than 100 of them the oldest
    // effect would keep its own and the check below would fail.
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(m_audio.isEffectPlaying(m_audio.playEffect("a.ogg", true)));
    EXPECT_FALSE(m_audio.isEffectPlaying(oldest));
}

TEST_F(Sound, DamagedAndMissingFilesGiveSilenceAndAMiss) {
    FileUtils::writeFile(m_folder.path() + "bad.ogg", "OggS and nothing more");
    m_audio.playMusic("b.mp3");
    EXPECT_EQ(m_audio.getMusic(), "b.mp3");
    m_audio.playMusic("absent.mp3");
    EXPECT_EQ(m_audio.getMusic(), "");
    m_audio.playMusic("bad.ogg");
    EXPECT_EQ(m_audio.playEffect("bad.ogg"), Audio::kNotPlayed);
    EXPECT_THAT(m_heard, ElementsAre("b.mp3"));
    // bad.ogg is asked for twice, as music and as an effect, but is reported once.
    EXPECT_THAT(takeMisses(), ElementsAre(Miss{MissKind::kSound, "absent.mp3"}, Miss{MissKind::kSound, "bad.ogg"}));
}

TEST_F(Sound, EffectsDecodedInTheBackgroundPlayAndLetGoLikeOthers) {
    FileUtils::writeFile(m_folder.path() + "bad.ogg", "OggS and nothing more");
    for (const char* file : {"a.ogg", "b.mp3", "bad.ogg", "absent.ogg"}) m_audio.preloadEffectInBackground(file);
    // A second request for the same file must do no harm, and playing must work whether or not the
    // decoding has finished.
    m_audio.preloadEffectInBackground("a.ogg");
    EXPECT_TRUE(m_audio.isEffectPlaying(m_audio.playEffect("a.ogg", true)));
    EXPECT_EQ(m_audio.playEffect("bad.ogg"), Audio::kNotPlayed);
    m_audio.unloadEffect("b.mp3");  // Perhaps still decoding.
    EXPECT_TRUE(m_audio.isEffectPlaying(m_audio.playEffect("b.mp3", true)));
    m_audio.preloadEffectInBackground("b.mp3");
    m_audio.unloadEffect("b.mp3");
    m_audio.preloadEffectInBackground("b.mp3");
    m_audio.shutdown();  // Perhaps with a decoding under way.
    EXPECT_THAT(m_heard, ElementsAre("a.ogg", "b.mp3"));
    // absent.ogg is expected ahead of bad.ogg although it was requested after it, so the order of
    // misses is not that of the requests.
    EXPECT_THAT(takeMisses(), ElementsAre(Miss{MissKind::kSound, "absent.ogg"}, Miss{MissKind::kSound, "bad.ogg"}));
}

TEST_F(Sound, CarriesOnWithoutADevice) {
    ::setenv("SDL_AUDIODRIVER", "none-such", 1);
    // The driver's name was changed after the constructor ran, so this relies on the device being
    // opened no earlier than the first sound. Without one, an effect still gets an id and the
    // observer still hears the file, but nothing counts as playing or as a miss.
    m_audio.playMusic("b.mp3");
    m_audio.pauseMusic();
    const auto id = m_audio.playEffect("a.ogg");
    EXPECT_NE(id, Audio::kNotPlayed);
    EXPECT_FALSE(m_audio.isEffectPlaying(id));
    m_audio.stopEffect(id);
    m_audio.stopAllEffects();
    EXPECT_THAT(m_heard, ElementsAre("b.mp3", "a.ogg"));
    EXPECT_THAT(takeMisses(), IsEmpty());
}

}  // namespace
}  // namespace engine
