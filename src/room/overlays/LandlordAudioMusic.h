// The game's one sound player: it knows which file belongs to which event. One process-wide object.
#pragma once

#include <string>

#include "foundation/AudioMusic.h"
#include "rules/Card.h"

enum class SoundEffect : int {
    kStraight = 1,
    kPlane = 2,
    kRocket = 3,
    kBlast = 4,
    kPairStraight = 5,
    kAutoPlay = 6,
    kCardsLand = 7,
    kDeal = 8,
    kMenu = 9,
    kSelectCard = 10,
    kStart = 11,
    kClick = 12,
    kEmoteGate = 13,
    kEmoteKiss = 14,
    kEmoteMoney = 15,
    kEmoteRose = 16,
    kRoleChange = 17,
    kCoins = 18,
    kOutCard = 19,
    kWheelStart = 59,
    kWheelStop = 60,
};

enum class ResultMusic : int { kWin = 1, kLose = 2 };

/// A `sex` of 0 takes the man's voice, any other the woman's. Whatever has no sound plays nothing.
class CLandlordAudioMusic : public CAudioMusic {
public:
    static CLandlordAudioMusic* instance();

    /// Returns the play id, or 0.
    int PlaySpecialEffect(SoundEffect effect);
    /// The turn clock's warning.
    void PlayAlert();

    /// Starts the track of the screen that is up.
    void PlayBGMusic();
    using CAudioMusic::PlayBGMusic;
    void PlayExcitingBGMusic();
    void PlayResultMusic(ResultMusic result);
    /// Tracks are streamed, so there is nothing to load ahead.
    void PreLoadMusic() {}

    /// Warns of a player's last one or two cards, and switches to the exciting track.
    void PlayLeftCard(int sex, int cardsLeft);
    /// A score of 0 is a pass.
    void PlayCallScore(int sex, int score);
    /// An action of 0 is a pass. Once somebody has called, a call is a grab.
    void PlayCallLandlord(int sex, int action, bool alreadyCalled);

    /// `top` is the play's highest card; `leading` tells that it starts a round.
    void PlayOutCard(int sex, Card top, int count, CardType type, bool leading);
    void PlayOutCardSingle(int face, int sex);
    void PlayOutCardDouble(int face, int sex);
    void PlayBigger(int sex);
    void PlayPassSound(int sex);
    void PlayChatSound(const std::string& sentence);

private:
    void Say(int sex, const std::string& line);
    /// Says one of the lines numbered 1 to `variants`.
    void SayOneOf(int sex, const std::string& line, int variants);
};
