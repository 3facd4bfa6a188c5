// One player as the table knows them. `CLandlordMain` owns four: the three seats and the user's own hall profile.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "rules/Card.h"

enum class PlayerRole : int { kFarmer = 0, kLandlord = 1, kNobody = 2 };

/// What a player did last. The numbers travel on the wire.
enum class PlayerAction : int { kNone = 0, kCalledScore = 1, kGrabbed = 2, kPassed = 3, kPlayed = 4 };

/// The title of a level, in simplified characters for language code 1 and in traditional ones otherwise.
std::string_view LevelTitle(int level, int language);

class CLandlordPlayer {
public:
    static constexpr int kMaxLevel = 23;
    static constexpr int kNoActionScore = -1;
    static constexpr int kLeftUserId = -1;
    static constexpr std::size_t kShortNickNameBytes = 9;

    explicit CLandlordPlayer(int preSeatId = 0) : m_preSeatId(static_cast<std::int16_t>(preSeatId)) {}
    virtual ~CLandlordPlayer() = default;

    /// Forgets what belongs to one hand.
    void ResetPlayer();
    /// Empties the seat. The local player's record keeps its user id.
    void UserLogoutRoom();

    int GetUserMoney() const { return m_userMoney; }
    int GetPreSeatID() const { return m_preSeatId; }
    void SetUserInRoom(bool inRoom) { m_userInRoom = inRoom; }
    void SetUserSeatID(int seat) { m_userSeatId = seat; }
    void SetReady(int ready) { m_ready = ready != 0; }
    /// The role and the landlord's flag say one thing: the figure follows the one and the badge the other.
    void SetRole(PlayerRole role) {
        m_role = role;
        m_isLandlord = role == PlayerRole::kLandlord;
    }
    void SetUserCurAction(PlayerAction action) { m_userCurAction = action; }
    PlayerAction GetUserCurAction() const { return m_userCurAction; }
    void SetCurActionScore(int score) { m_curActionScore = score; }
    int GetCurActionScore() const { return m_curActionScore; }
    void SetCurOutCard(CardList cards) { m_curOutCards = std::move(cards); }
    CardList GetCurOutCard() const { return m_curOutCards; }

    /// Stores the nickname together with its short form.
    void SetNickName(std::string nickName);
    /// Stores both counts and the win rate.
    void SetUserWinTimes(int win, int lose);
    void GetUserWinTimes(int& win, int& lose) const;
    void SetUserLevel(int level, int language);
    /// Sets the level title from the level.
    void CalcateNickName(int language);

    void SetCardNums(int count) { m_cardNums = count; }
    /// Lowers the card count, not below 0.
    void MinOutCardNums(int count);
    void OnSendCardAddCard(CardList cards);
    /// Takes the bottom cards into the hand and sorts it.
    void IAmLanlord(std::span<const Card> bottom);
    /// Removes a play from the hand and returns how many cards went.
    int OutCard(std::span<const Card> play);
    /// Whether a card shown in this player's play stands for a wild card. Each substitute answers true only once.
    bool IsLaiziPai(Card card);

    CardList m_laiziReplaceCards;  ///< What the wild cards of the last play stood for.
    CardList m_handCards;          ///< Known for the local player only.
    int m_cardNums = 0;
    bool m_isLandlord = false;
    int m_userMoney = 5000;
    std::int16_t m_preSeatId;  ///< The predefined index: the local seat minus 1.
    std::string m_nickName = "包身工";
    std::string m_shortNickName;
    int m_userId = 0;
    int m_winTimes = 0;
    int m_loseTimes = 0;
    float m_winRate = 0;  ///< In percent.
    int m_exp = 0;
    std::int16_t m_userLevel = 1;
    std::string m_levelName = "包身工";
    bool m_ready = false;
    int m_userSeatId = 0;  ///< The server's seat.
    bool m_userInRoom = false;
    int m_autoPlay = 0;
    bool m_canOutCard = false;  ///< The local player leads or can beat the table; set when the turn comes to them.
    int m_sex = 1;
    int m_lastWinMoney = 0;
    int m_loginDays = 0;
    bool m_hasLoginReward = false;
    int m_loginRewardMoney = 0;
    PlayerRole m_role = PlayerRole::kFarmer;
    std::string m_chatText;
    PlayerAction m_userCurAction = PlayerAction::kNone;
    int m_curActionScore = 0;
    CardList m_curOutCards;
    int m_headerId = 1;
    std::int64_t m_sendFaceTime = 0;  ///< Wall seconds when the local player last threw an emote at this one.
    int m_userScore = 0;
    std::string m_headUrl;
    int m_useHeadUrl = 0;  ///< 1: show `m_headUrl`, not the built-in avatar.
};
