// One seat of the table: its player, its cards, its ready mark and last word, and on the local seat the buttons
// between hands. The game room owns it, and reuses it for whoever sits down there.
#pragma once

#include <list>
#include <map>
#include <span>
#include <string>

#include "engine/Node.h"
#include "foundation/UserData.h"
#include "rules/Card.h"
#include "rules/LandGameData.h"

namespace engine {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace engine

class CCardManager;
class CLandlordGameRoom;
class CLandUserPanel;

class CLandVantaPlayer : public engine::Node {
public:
    /// For `OnUserJiaoFen` and `OnUserGrabLand`: takes the word away.
    static constexpr int kNoWord = -1;

    /// Seat 1 is at the bottom, 2 on the right and 3 on the left.
    static CLandVantaPlayer* create(int localSeat);
    ~CLandVantaPlayer() override;
    using Node::init;
    virtual bool init(int localSeat);

    CUserData* GetUserData() const { return m_userData; }
    CLandGameData* GetGameData() { return &m_gameData; }
    /// Never null.
    CCardManager* GetCardPanel() const { return m_cardPanel; }
    CLandlordGameRoom* getRoom() const;
    /// Gives the seat a blank record. The views keep showing the one they have.
    void SetViewer();

    // The player.

    /// The record must have been filled.
    void onEnterRoom(bool ready);
    void onUserReady();
    void onUserExit();
    void onGameReadyStart(bool banker);
    void changeUserRole();
    void onUpdateLeftCard(int count);
    void onUserAI(bool on);
    void updateUserMoney();

    // Between hands.

    /// Shows the ready mark, or on the local seat the buttons. Does nothing where the client gets ready by itself.
    void showReadyView(bool ready);
    void hideReadyIcon();
    void changeRoleReadyView();
    /// `changeRoleReadyView`, and the last word goes too.
    void clearTableForGame();
    void clearTableForGame_ready() { clearTableForGame(); }
    /// 0 hides the countdown on the change-table button.
    void SetChangeTableLeftTime(int seconds);
    void requestReady();

    // The word of the player's last action.

    /// 0 is no bid.
    void OnUserJiaoFen(int score);
    /// 0 no call, 1 call, 2 no grab, 3 grab.
    void OnUserGrabLand(int choice);
    void OnUserPass();
    void HideUserActionFont();

    // The cards.

    void SendCard(const CardList& cards, bool animate);
    /// Lays the hand out again, keeping the cards that it holds.
    void ReSendCard(const CardList& cards);
    /// Removes the hand and the last play.
    void ClearUserCard();
    CardList GetOutCardValue() const;
    /// The local player's play is on the table, but the server has not echoed it yet.
    void SetLocalOutCard(bool unconfirmed) { m_localOutCard = unconfirmed; }
    bool GetLocalOutCard() const { return m_localOutCard; }

private:
    /// How far the ready buttons rise to keep clear of the cards left in the hand.
    engine::Vec2 ClearOfTheCards();
    void InitCardPanel();
    void _initReadyPannel();
    void InitButtons();
    void ChooseWord(std::span<const char* const> words, int index);
    void ShowWord(const std::string& word);
    void OnUserReadyBtn(engine::Widget* sender, engine::TouchPhase phase);
    void OnUserChangeRoomBtn(engine::Widget* sender, engine::TouchPhase phase);

    std::list<CUserData> m_records{CUserData()};  // The views point at the first, `m_userData` at the last.
    CUserData* m_userData = &m_records.back();
    CLandGameData m_gameData;
    int m_localSeat = 0;
    bool m_localOutCard = false;

    CCardManager* m_cardPanel = nullptr;
    CLandUserPanel* m_userPanel = nullptr;
    engine::Node* m_readyNode = nullptr;
    engine::Node* m_tableNode = nullptr;
    engine::Sprite* m_readyIcon = nullptr;
    engine::Sprite* m_actionWord = nullptr;
    engine::Button* m_readyBtn = nullptr;
    engine::Button* m_changeBtn = nullptr;
    engine::Label* m_changeLeftLabel = nullptr;
    engine::Vec2 m_readyBtnPos;
    engine::Vec2 m_changeBtnPos;
};

/// The seats that exist, by local seat.
extern std::map<int, CLandVantaPlayer*> g_globalLandPlayer;
