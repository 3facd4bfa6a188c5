/*
 * Chooses the sound for a game event and hands its name to PlayEffect, PlayEffectPaint or
 * PlayBGMusic. Effects, scene tracks, card patterns and chat sentences are looked up in constant
 * tables through NameFor, where a missing key gives an empty name. Spoken lines go through Say,
 * which adds the folder for the speaker's sex, and SayOneOf picks among numbered variants first.
 */
#include "room/overlays/LandlordAudioMusic.h"

#include <cstdlib>
#include <string_view>
#include <utility>

#include "app/VantaMain.h"

namespace {

/// A name without a suffix takes that of the effects.
constexpr std::pair<SoundEffect, std::string_view> kEffectFiles[] = {
    {SoundEffect::kStraight, "special/CardType_One_Line"},
    {SoundEffect::kPlane, "special/plane"},
    {SoundEffect::kRocket, "special/lord_s_rocket.mp3"},
    {SoundEffect::kBlast, "special/boom"},
    {SoundEffect::kPairStraight, "special/CardType_Double_Line"},
    {SoundEffect::kAutoPlay, "special/Audio_User_AI"},
    {SoundEffect::kCardsLand, "special/givecard"},
    {SoundEffect::kDeal, "special/Audio_Deal_Card.mp3"},
    {SoundEffect::kMenu, "special/Special_menu.mp3"},
    {SoundEffect::kSelectCard, "special/SpecSelectCard.mp3"},
    {SoundEffect::kStart, "special/start"},
    {SoundEffect::kClick, "special/Special_menu.mp3"},
    {SoundEffect::kEmoteGate, "special/emotion_gate.mp3"},
    {SoundEffect::kEmoteKiss, "special/emotion_kiss.mp3"},
    {SoundEffect::kEmoteMoney, "special/emotion_money.mp3"},
    {SoundEffect::kEmoteRose, "special/emotion_rose.mp3"},
    {SoundEffect::kRoleChange, "special/lord_change_lord.mp3"},
    {SoundEffect::kCoins, "special/audio_get_gold.mp3"},
    {SoundEffect::kOutCard, "special/Audio_Out_Card.mp3"},
    {SoundEffect::kWheelStart, "Sound/effect/lucktrun_start.mp3"},
    {SoundEffect::kWheelStop, "Sound/effect/lucktrun_end.mp3"},
};

constexpr std::pair<SceneType, std::string_view> kTracks[] = {
    {SceneType::kLogin, "musicex/Login"},      {SceneType::kSumHall, "musicex/Welcome"},
    {SceneType::kGameHall, "musicex/hallBGM"}, {SceneType::kGameRoom, "musicex/Normal"},
    {SceneType::kBiSai, "musicex/BiSai"},
};

// Singles and pairs are absent because PlayOutCard handles them before it looks here. A type
// without an entry is played silently.
constexpr std::pair<CardType, std::string_view> kPatternLines[] = {
    {CardType::kThree, "sange"},
    {CardType::kStraight, "shunzi"},
    {CardType::kPairStraight, "liandui"},
    {CardType::kPlane, "feiji"},
    {CardType::kThreeWithSingles, "sandaiyi"},
    {CardType::kThreeWithPairs, "sandaiyidui"},
    {CardType::kFourWithTwo, "sidaier"},
    {CardType::kFourWithTwoPairs, "sidailiangdui"},
    {CardType::kBomb, "zhadan"},
    {CardType::kRocket, "wangzha"},
};

// The key is the whole sentence, compared byte for byte. A changed comma in the chat text is
// enough to lose its voice.
constexpr std::pair<std::string_view, std::string_view> kChatFiles[] = {
    {"吵什么吵，专心玩游戏吧", "chat/1000"},
    {"不要走，决战到天亮", "chat/1001"},
    {"大家好，很高兴见到各位", "chat/1002"},
    {"和你合作真是太愉快了", "chat/1004"},
    {"快点吧，等的我花儿都谢了", "chat/1005"},
    {"你的牌打得太好了", "chat/1006"},
    {"你是MM还是GG", "chat/1007"},
    {"下次再玩吧，我要走了", "chat/1009"},
    {"再见了，我会想念大家的", "chat/1010"},
    {"又断线了，网络怎么这么差啊", "chat/1011"},
};

/// The voices for cards are numbered by face from this number on.
constexpr int kFaceLineBase = 100;

/// Empty when the table has no such key; an empty name plays nothing.
template <typename Table, typename Key>
std::string NameFor(const Table& table, const Key& key) {
    // A linear search in which the first match wins, so a key entered twice would use its earlier
    // line.
    for (const auto& [candidate, name] : table) {
        if (candidate == key) return std::string(name);
    }
    return {};
}

/// More than one three with its wings is announced as a plane.
CardType SpokenType(CardType type, int count) {
    // One three with its wing is 4 cards with a single and 5 with a pair. Larger counts, such as 8
    // for two threes with two singles, must hold several threes.
    const bool hasSeveralThrees =
        (type == CardType::kThreeWithSingles && count > 4) || (type == CardType::kThreeWithPairs && count > 5);
    return hasSeveralThrees ? CardType::kPlane : type;
}

}  // namespace

CLandlordAudioMusic* CLandlordAudioMusic::instance() {
    // Created at the first call and shared by all callers from then on.
    static CLandlordAudioMusic sInstance;
    return &sInstance;
}

int CLandlordAudioMusic::PlaySpecialEffect(SoundEffect effect) {
    const std::string name = NameFor(kEffectFiles, effect);
    // The suffix in the table decides the route: special/givecard goes to PlayEffect,
    // special/Audio_Deal_Card.mp3 to PlayEffectPaint. Adding or dropping .mp3 in an entry
    // therefore changes the call as well as the name.
    return name.ends_with(".mp3") ? PlayEffectPaint(name, false) : PlayEffect(name);
}

void CLandlordAudioMusic::PlayAlert() {
    PlayEffect("special/alert");
}

void CLandlordAudioMusic::PlayBGMusic() {
    PlayBGMusic(NameFor(kTracks, CLandVantaMain::instance()->GetSceneType()));
}

void CLandlordAudioMusic::PlayExcitingBGMusic() {
    PlayBGMusic("musicex/Exciting");
}

void CLandlordAudioMusic::PlayResultMusic(ResultMusic result) {
    if (result == ResultMusic::kWin) PlayEffect("musicex/Win");
    if (result == ResultMusic::kLose) PlayEffect("musicex/Lose");
}

void CLandlordAudioMusic::PlayLeftCard(int sex, int cardsLeft) {
    // The warning is for the last two cards. Any other count, 0 included, leaves both the voice
    // and the background music alone.
    if (cardsLeft != 1 && cardsLeft != 2) return;
    Say(sex, "baojing" + std::to_string(cardsLeft));
    PlayExcitingBGMusic();
}

void CLandlordAudioMusic::PlayCallScore(int sex, int score) {
    // 0 is the refusal and 1 to 3 are bids, so a man's bid of 2 plays man/score2. Other values are
    // silent.
    if (score == 0) Say(sex, "notorder");
    if (score >= 1 && score <= 3) Say(sex, "score" + std::to_string(score));
}

void CLandlordAudioMusic::PlayCallLandlord(int sex, int action, bool alreadyCalled) {
    if (action == 0) {
        // A refusal is worded by the state of the bidding: NoRob once somebody has called,
        // notorder before. In the same way an acceptance is a Rob line or calllord.
        Say(sex, alreadyCalled ? "NoRob" : "notorder");
    } else if (alreadyCalled) {
        SayOneOf(sex, "Rob", 3);
    } else {
        Say(sex, "calllord");
    }
}

void CLandlordAudioMusic::PlayOutCard(int sex, Card top, int count, CardType type, bool leading) {
    if (type == CardType::kSingle) return PlayOutCardSingle(CardFace(top), sex);
    if (type == CardType::kPair) return PlayOutCardDouble(CardFace(top), sex);

    // From here on the spoken type counts and not the one passed in, so 8 cards of threes with
    // singles get the plane's line and its effect.
    const CardType spoken = SpokenType(type, count);
    const std::string line = NameFor(kPatternLines, spoken);
    // Leaving here also keeps an unlisted type from being announced by PlayBigger below.
    if (line.empty()) return;
    // A leading play is called by its pattern, while one that beats another gets a general line.
    // The rocket is named in both cases; a bomb is named when it leads.
    if (leading || spoken == CardType::kRocket) {
        Say(sex, line);
    } else {
        PlayBigger(sex);
    }
    // The effect comes on top of the voice, whether the plane leads or follows.
    if (spoken == CardType::kPlane) PlaySpecialEffect(SoundEffect::kPlane);
}

void CLandlordAudioMusic::PlayOutCardSingle(int face, int sex) {
    // Faces run from the ace to the big joker, and the line is 100 plus the face: face 5 is
    // man/105 for a man.
    if (face >= kAceFace && face <= CardFace(kBigJoker)) Say(sex, std::to_string(kFaceLineBase + face));
}

void CLandlordAudioMusic::PlayOutCardDouble(int face, int sex) {
    // The range ends at the king, as jokers have no pair line. Face 5 gives dui105.
    if (face >= kAceFace && face <= kKingFace) Say(sex, "dui" + std::to_string(kFaceLineBase + face));
}

void CLandlordAudioMusic::PlayBigger(int sex) {
    SayOneOf(sex, "dani", 3);
}

void CLandlordAudioMusic::PlayPassSound(int sex) {
    SayOneOf(sex, "buyao", 4);
}

void CLandlordAudioMusic::PlayChatSound(const std::string& sentence) {
    PlayEffect(NameFor(kChatFiles, sentence));
}

void CLandlordAudioMusic::Say(int sex, const std::string& line) {
    // 0 is a man and every other value a woman, whose files carry an extra w: score2 becomes
    // woman/wscore2.
    PlayEffect((sex == 0 ? "man/" : "woman/w") + line);
}

void CLandlordAudioMusic::SayOneOf(int sex, const std::string& line, int variants) {
    // The remainder runs from 0 to variants - 1, and adding 1 matches files numbered from 1: with
    // 3 variants dani1, dani2 or dani3. The count passed in must match the recordings that exist.
    Say(sex, line + std::to_string(1 + std::rand() % variants));
}
