// What the client knows of its table apart from the hand: its own seat, the room levels, the play that waits for the
// server's echo and the room server's address. There is one, `g_RoomConfig`.
//
// The server numbers seats 0 to 2. Local seats run from 1, the local player, to 3 in the order of play.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "rules/Card.h"
#include "rules/RoomRecords.h"

class CRoomConfig {
public:
    static constexpr int kNoLevel = -1;

    /// Sets every field to its default.
    void Init() { *this = {}; }

    void setMySeat(int serverSeat) { m_mySeat = serverSeat; }
    int getSeatOffset() const { return kSeatCount - m_mySeat; }
    int getLocalSeatId(int serverSeat) const;
    int getServerSeatId(int localSeat) const;

    void setIsPlaying(bool playing) { m_isPlaying = playing; }
    bool getIsPlaying() const { return m_isPlaying; }
    void setReadyCount(int count) { m_readyCount = count; }
    void setQuickStart(bool quickStart) { m_quickStart = quickStart; }
    bool getQuickStart() const { return m_quickStart; }
    void SetInGame(bool inGame) { m_inGame = inGame; }
    bool GetInGame() const { return m_inGame; }

    /// The first level whose coin range holds `money`, or `kNoLevel`. The kind of game makes no difference.
    int GetLevelByMoney_Mahjong(int kind, int money) const;
    bool GetLevelInfoByLevel(int kind, int level, mjquickMoneyConfig_t& out) const;

    void SetUserOutCard(CardList play) { m_userOutCards = std::move(play); }
    int GetUserOutCardSize() const { return static_cast<int>(m_userOutCards.size()); }
    void ClearOutCards() { m_userOutCards.clear(); }
    /// Whether the play holds exactly the cards that were sent, in any order.
    bool IsTheSameOutCard(std::span<const Card> play) const;

    // Settings for other kinds of table. This client leaves them at their defaults.
    void setBankSeat(int value) { m_bankSeat = value; }
    int getBankSeat() const { return m_bankSeat; }
    void setBankerUserID(int value) { m_bankerUserId = value; }
    int getBankerUserID() const { return m_bankerUserId; }
    void setEastSeat(int value) { m_eastSeat = value; }
    int getEastSeat() const { return m_eastSeat; }
    void setCurQuan(int value) { m_circle = value; }
    void setCurGameQuan(int value) { m_gameCircle = value; }
    int getCurGameQuan() const { return m_gameCircle; }
    void setOutTime(int value) { m_outTime = value; }
    int getOutTime() const { return m_outTime; }
    void setOpTime(int value) { m_operateTime = value; }
    int getOpTime() const { return m_operateTime; }
    void setJu(int value) { m_handNumber = value; }
    int getJu() const { return m_handNumber; }
    int getGameType() const { return m_gameType; }
    void setRoomBaseChip(int value) { m_baseChip = value; }
    int getRoomBaseChip() const { return m_baseChip; }
    void setIsFriendRoom(bool value) { m_friendRoom = value; }
    bool getIsFriendRoom() const { return m_friendRoom; }
    void setIsPlayBackRoom(bool value) { m_playBackRoom = value; }
    bool getIsPlayBackRoom() const { return m_playBackRoom; }
    void setRoomID(int value) { m_roomId = value; }
    int getRoomID() const { return m_roomId; }
    void setRoomMasterID(int value) { m_roomMasterId = value; }
    int getRoomMasterID() const { return m_roomMasterId; }
    void setTableType(std::int16_t value) { m_tableType = value; }
    std::int16_t getTableType() const { return m_tableType; }
    void setMagicRoomID(int value) { m_magicRoomId = value; }
    int getMagicRoomID() const { return m_magicRoomId; }
    void setTableLevel(int value) { m_tableLevel = value; }
    int getTableLevel() const { return m_tableLevel; }
    void setLastOutSeatId(int value) { m_lastOutSeat = value; }
    int getLastOutSeatId() const { return m_lastOutSeat; }
    void setNextGameTime(int value) { m_nextGameTime = value; }
    int getNextGameTime() const { return m_nextGameTime; }
    void setResultDelayTime(int value) { m_resultDelayTime = value; }
    int getResultDelayTime() const { return m_resultDelayTime; }
    void setIsQuickStart(bool value) { m_isQuickStart = value; }
    bool getIsQuickStart() const { return m_isQuickStart; }
    int getLocalBankSeat() const { return getLocalSeatId(m_bankSeat); }
    void resetGameTable() {}

    int m_mySeat = 0;
    bool m_isPlaying = false;  ///< The local player is ready or playing.
    int m_readyCount = 0;
    bool m_quickStart = false;
    std::vector<mjquickMoneyConfig_t> m_levelConfigs;
    bool m_inGame = false;  ///< From the deal to the result.
    CardList m_userOutCards;
    std::string m_roomAddress;
    int m_roomPort = 0;
    int m_enterRoomId = 0;  ///< The master's table to watch; 0 for none.

private:
    int m_bankSeat = 0;
    int m_bankerUserId = 0;
    int m_eastSeat = 0;
    int m_circle = 0;
    int m_gameCircle = 0;
    int m_outTime = 10;
    int m_operateTime = 10;
    int m_handNumber = 0;
    int m_gameType = 0;
    int m_baseChip = 0;
    bool m_friendRoom = false;
    bool m_playBackRoom = false;
    int m_roomId = 0;
    int m_roomMasterId = 0;
    std::int16_t m_tableType = 0;
    int m_magicRoomId = 0;
    int m_tableLevel = 2;
    int m_lastOutSeat = 0;
    int m_nextGameTime = 18;
    int m_resultDelayTime = 4;
    bool m_isQuickStart = false;
};

extern CRoomConfig g_RoomConfig;
