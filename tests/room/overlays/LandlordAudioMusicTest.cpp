/*
 * Checks which sound files the table's audio starts for plays, calls, low card counts, effects and
 * chat. Each test calls the audio object directly and reads the started files back as one string
 * in their order, so a missing, extra or misplaced sound shows up. Reading clears the history, so
 * each reading covers only the calls since the one before.
 */
#include "room/overlays/LandlordAudioMusic.h"

#include "support/ScenarioTest.h"

using namespace support;
using testing::MatchesRegex;

class SoundTable : public ScenarioTest {
protected:
    static constexpr int kMan = 0;
    static constexpr int kWoman = 1;

    void SetUp() override {
        LogIn();
        // The login may start sounds of its own; without this they would stand in the first
        // reading.
        ForgetHistory();
    }

    /// The files that have started since the last call, each followed by a space.
    std::string Played() {
        std::string files;
        for (const std::string& file : Sounds()) files += file + ' ';
        ForgetHistory();
        return files;
    }

    CLandlordAudioMusic& m_sound = *CLandlordAudioMusic::instance();
};

TEST_F(SoundTable, APlayIsAnnouncedByItsPattern) {
    const struct {
        CardType type;
        int count;
        const char *leading, *following;
    } cases[] = {
        {CardType::kSingle, 1, "woman/w107.ogg ", "woman/w107.ogg "},
        {CardType::kPair, 2, "woman/wdui107.ogg ", "woman/wdui107.ogg "},
        {CardType::kThreeWithSingles, 4, "woman/wsandaiyi.ogg ", "woman/wdani[123].ogg "},
        {CardType::kThreeWithPairs, 5, "woman/wsandaiyidui.ogg ", "woman/wdani[123].ogg "},
        {CardType::kThreeWithSingles, 8, "woman/wfeiji.ogg special/plane.ogg ",
         "woman/wdani[123].ogg special/plane.ogg "},
        {CardType::kBomb, 4, "woman/wzhadan.ogg ", "woman/wdani[123].ogg "},
        {CardType::kRocket, 2, "woman/wwangzha.ogg ", "woman/wwangzha.ogg "},
        {CardType::kSoftBomb, 4, "", ""},
    };
    // Card 0x27 has face 7 in its low four bits, hence w107 and wdui107. When following, the
    // single, the pair and the rocket keep their names, while the other voiced patterns get one of
    // three general calls. Eight cards of three with singles add the plane in both cases.
    for (const auto& c : cases) {
        m_sound.PlayOutCard(kWoman, 0x27, c.count, c.type, true);
        EXPECT_EQ(Played(), c.leading);
        m_sound.PlayOutCard(kWoman, 0x27, c.count, c.type, false);
        EXPECT_THAT(Played(), MatchesRegex(c.following));
    }
}

TEST_F(SoundTable, ACallBecomesAGrabOnceSomebodyHasCalled) {
    // The first round gives the call and its refusal, the second the grab, which has three
    // variants, and its refusal.
    for (bool alreadyCalled : {false, true}) {
        for (int action : {1, 0}) m_sound.PlayCallLandlord(kMan, action, alreadyCalled);
    }
    EXPECT_THAT(Played(), MatchesRegex("man/calllord.ogg man/notorder.ogg man/Rob[123].ogg man/NoRob.ogg "));
}

TEST_F(SoundTable, TheLastCardsStartTheExcitingTrackOnceUntilTheScenesOwnReturns) {
    // Three cards left are silent. Two give the warning and start the exciting track; one gives
    // only its warning, as the track already runs.
    for (int cardsLeft : {3, 2, 1}) m_sound.PlayLeftCard(kMan, cardsLeft);
    m_sound.PlayBGMusic();
    EXPECT_EQ(Played(), "man/baojing2.ogg musicex/Exciting.mp3 man/baojing1.ogg musicex/Welcome.mp3 ");
}

// The fixture fails on a file that is missing.
TEST_F(SoundTable, EverySoundThatCanBeAskedForIsShipped) {
    int effects = 0;
    // The comparison adds 1 for each id that starts a sound. Ids without a sound return 0, so gaps
    // in the range do no harm.
    for (int id = 0; id <= 64; ++id) effects += m_sound.PlaySpecialEffect(SoundEffect{id}) != 0;
    EXPECT_EQ(effects, 21);

    for (int sex : {kMan, kWoman}) {
        // The same n serves as face, card type, score, action and number of cards left, so it runs
        // past the range of some of them on purpose.
        for (int n = 0; n <= 16; ++n) {
            m_sound.PlayOutCardSingle(n, sex);
            m_sound.PlayOutCardDouble(n, sex);
            m_sound.PlayOutCard(sex, 0x03, 4, static_cast<CardType>(n), true);
            m_sound.PlayCallScore(sex, n);
            m_sound.PlayCallLandlord(sex, n, n % 2 == 0);
            m_sound.PlayLeftCard(sex, n);
            m_sound.PlayBigger(sex);
            m_sound.PlayPassSound(sex);
        }
    }
    m_sound.PlayAlert();
    m_sound.PlayResultMusic(ResultMusic::kWin);
    m_sound.PlayResultMusic(ResultMusic::kLose);
    // The chat sound is chosen by the text of the phrase, so the wording here must match the
    // game's own.
    m_sound.PlayChatSound("你的牌打得太好了");
    EXPECT_TRUE(Heard("chat/1006.ogg"));
}
