/*
 * Passes a seat's events on to its two views and decides which of them is visible. The ready view
 * exists from `init` on, while the game view is made for the first hand and kept afterwards. Until
 * then the calls for card count, role and auto-play have no effect.
 */
#include "room/UserPanel.h"

#include "room/SeatLayout.h"
#include "room/UserViews.h"

CLandUserPanel* CLandUserPanel::create(int seat, CUserData* userData, CLandGameData* gameData) {
    return engine::create<CLandUserPanel>(seat, userData, gameData);
}

bool CLandUserPanel::init(int seat, CUserData* userData, CLandGameData* gameData) {
    m_seat = seat;
    m_userData = userData;
    m_gameData = gameData;
    initView();
    return true;
}

void CLandUserPanel::initView() {
    m_readyView = CLandUserReadyView::create(m_seat, m_userData, m_gameData);
    addChild(m_readyView, 0, "UserReadyView");
}

void CLandUserPanel::onEnterRoom() {
    hideUserGameView();
    showUserReadyView();
    m_readyView->onEnterRoom();
}

void CLandUserPanel::onUserExit() {
    // Both views are emptied, not deleted, so the next player's `onEnterRoom` can fill them again.
    m_readyView->onUserExit();
    if (m_gameView) m_gameView->onUserExit();
}

void CLandUserPanel::showUserReadyView() {
    m_readyView->setVisible(true);
}

void CLandUserPanel::hideUserReadyView() {
    m_readyView->setVisible(false);
}

void CLandUserPanel::showUserGameView() {
    hideUserReadyView();
    if (m_gameView) {
        // A kept view still holds the last hand's nodes, so it is rebuilt, and then shown because
        // `hideUserGameView` may have hidden it. A new view needs neither step, as its `init`
        // already builds it.
        m_gameView->onEnterRoom();
        m_gameView->setVisible(true);
    } else {
        m_gameView = CLandUserGameView::create(m_seat, m_userData, m_gameData);
        addChild(m_gameView, 0, "UserGameView");
    }
}

void CLandUserPanel::hideUserGameView() {
    if (!m_gameView) return;
    m_gameView->hideUserView();
    // Turns the auto-play marker off along with the view.
    m_gameView->onUserAI(false);
}

void CLandUserPanel::updateUserMoney() {
    m_readyView->UpdateUserMoney();
    // Seats 2 and 3 stop here, with only the ready view refreshed. At seat 1 the score and the
    // game view follow.
    if (m_seat != kBottomSeat) return;
    m_readyView->UpdateUserScore();
    if (!m_gameView) return;
    m_gameView->UpdateUserMoney();
    m_gameView->UpdateUserScore();
}

void CLandUserPanel::onUpdateLeftCard(int count) {
    if (m_gameView) m_gameView->onUpdateLeftCard(count);
}

void CLandUserPanel::changeUserRole() {
    if (m_gameView) m_gameView->changeRole();
}

void CLandUserPanel::onUserAI(bool on) {
    if (m_gameView) m_gameView->onUserAI(on);
}

void CLandUserPanel::startEmotionTimer() {
    if (m_gameView) m_gameView->startEmotionTimer();
}

void CLandUserPanel::playEmotion(const std::string& emotion) {
    if (m_gameView) m_gameView->playEmotion(emotion);
}
