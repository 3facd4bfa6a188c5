// A seat's player: holds the view between hands and the view during a hand, and shows one of them. The seat owns it.
#pragma once

#include <string>

#include "engine/Node.h"

class CLandGameData;
class CLandUserGameView;
class CLandUserReadyView;
class CUserData;

class CLandUserPanel : public engine::Node {
public:
    /// The record and the flags are the seat's, which outlives the panel.
    static CLandUserPanel* create(int seat, CUserData* userData, CLandGameData* gameData);
    using Node::init;
    virtual bool init(int seat, CUserData* userData, CLandGameData* gameData);

    void onEnterRoom();
    void onGameReadyStart(bool /*banker*/) { showUserGameView(); }
    void onUserExit();

    void showUserReadyView();
    void hideUserReadyView();
    /// Also rebuilds it, for a new hand.
    void showUserGameView();
    void hideUserGameView();
    /// The views are rebuilt for each hand, so there is nothing to clear.
    void clearTableForGame(bool /*ready*/) {}

    /// During a hand the other players' money stays as it was at the deal.
    void updateUserMoney();
    void onUpdateLeftCard(int count);
    void changeUserRole();
    void onUserAI(bool on);
    void startEmotionTimer();
    void playEmotion(const std::string& emotion);

private:
    void initView();

    int m_seat = 0;
    CUserData* m_userData = nullptr;
    CLandGameData* m_gameData = nullptr;
    CLandUserReadyView* m_readyView = nullptr;
    CLandUserGameView* m_gameView = nullptr;  // Null until the first hand.
};
