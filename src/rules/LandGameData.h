// The flags of one seat at the table. Each seat view of the game room owns one.
#pragma once

class CLandGameData {
public:
    virtual ~CLandGameData() = default;

    void SetIsExist(int exists) { m_isExist = exists; }
    void SetIsReady(int ready) { m_isReady = ready; }
    void SetIsPlaying(int playing) { m_isPlaying = playing; }
    void setIsMyTurn(int myTurn) { m_isMyTurn = myTurn; }
    void setIsAi(bool autoPlay) { m_isAi = autoPlay; }
    void setIsBank(bool landlord) { m_isBank = landlord; }

    bool getIsAi() const { return m_isAi != 0; }
    bool GetIsPlaying() const { return m_isPlaying != 0; }
    bool getIsReady() const { return m_isReady != 0; }
    bool getIsMyTurn() const { return m_isMyTurn == 1; }

    void resetForReady() { m_isPlaying = m_isAi = m_isMyTurn = 0; }
    void onGameOver() {
        resetForReady();
        m_isReady = 0;
    }
    /// Clears everything but the seat's being occupied.
    void clear() {
        onGameOver();
        m_isBank = 0;
    }

    int m_isExist = 0;
    int m_isAi = 0;
    int m_isReady = 0;
    int m_isPlaying = 0;
    int m_isMyTurn = 0;
    int m_isBank = 0;  ///< The seat is the landlord.
};
