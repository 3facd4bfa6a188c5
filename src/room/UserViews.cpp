/*
 * Builds and updates the nodes that show a player at a seat: a shared head area, and the extras of
 * a hand. `onEnterRoom` always clears first, then adds the layout's nodes and fills them, so the
 * node pointers describe the present build only. The ready view waits for that call, while the
 * game view makes it from `init` through `initView`. Later updates go to the stored pointers, and
 * those that are null are skipped.
 */
#include "room/UserViews.h"

#include <functional>

#include "app/LayoutBuilders.h"
#include "app/VantaMain.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "foundation/CirSprite.h"
#include "foundation/Display.h"
#include "foundation/Format.h"
#include "foundation/GameEngine.h"
#include "foundation/UserData.h"
#include "halls/HallActions.h"
#include "room/LandlordGameRoom.h"
#include "room/SeatLayout.h"
#include "rules/LandlordMain.h"
#include "widgets/ButtonFeedback.h"

namespace {

constexpr int kAvatarZOrder = 100;
constexpr int kReadyHeadButtonZOrder = 111;
constexpr int kNameLength = 6;

}  // namespace

// The head area

bool CLandUserView::init(int seat, CUserData* userData, CLandGameData* gameData) {
    m_seat = seat;
    m_userData = userData;
    m_gameData = gameData;
    // The seat and the records must be stored by now, because the game view builds its nodes
    // inside this call.
    initView();
    return true;
}

void CLandUserView::onUserExit() {
    setVisible(false);
    Clear();
}

// The pointers refer to children that have just been removed, so they are reset with them.
// Otherwise a late update would reach a removed node.
void CLandUserView::Clear() {
    removeAllChildren();
    m_headNode = nullptr;
    m_head = nullptr;
    m_nameLabel = nullptr;
    m_moneyNum = nullptr;
    m_scoreNum = nullptr;
}

CLandlordPlayer* CLandUserView::TablePlayer() const {
    // Local seats count from 1 and predefined indexes from 0, so seat 3 is index 2.
    return CLandlordMain::instance()->GetPlayerbyPredefine(m_seat - 1);
}

engine::Button* CLandUserView::AddHead() {
    if (Node* placeholder = AddSpriteRoom(m_seat, "UserHeaderImg", m_headNode)) {
        // The placeholder lends the avatar its place and drawn size, then is hidden: a width of
        // 100 at scale 0.8 gives 80.
        const engine::Size size = placeholder->getContentSize() * placeholder->getScale();
        m_head = CreateUserHeader(*m_userData, placeholder->getPosition(), size, m_headNode);
        if (m_head) m_head->setLocalZOrder(kAvatarZOrder);
        placeholder->setVisible(false);
    }

    engine::Button* button =
        AddButtonRoom(m_seat, "HeadBtn", std::bind_front(&CLandUserView::UserInfoPopu, this), m_headNode);
    // The avatar stays even when the layout has no button for it.
    if (!button) return nullptr;
    button->setContentAdaptation(true);
    if (m_seat == kBottomSeat) {
        const char* frame =
            m_userData->GetSex() == 0 ? "GameRoomPack/icon_head_boy.png" : "GameRoomPack/icon_head_girl.png";
        button->loadTextures(frame, frame, {}, engine::PictureKind::kFrame);
        // With zero opacity the button's own picture does not cover the avatar.
        button->setOpacity(0);
    }
    return button;
}

void CLandUserView::AddScore() {
    AddSpriteGameRoom("MySelfCoinBG", m_headNode);
    AddSpriteGameRoom("MySelfScoreBG", m_headNode);
    AddSpriteRoom(m_seat, "UserScoreLogo", m_headNode);
    m_scoreNum = AddScoreNumber(m_headNode);
    // Fills in the number just added. With no player at the table the placeholder stays.
    UpdateUserScore();
}

void CLandUserView::AddNameAndMoney() {
    AddSpriteRoom(m_seat, "UserCoinLogo", m_headNode);
    m_nameLabel = AddLabelRoom(m_seat, "UserReadyName", m_headNode);
    if (m_nameLabel) {
        m_nameLabel->setAlignment(engine::HAlign::kLeft, engine::VAlign::kCenter);
        m_nameLabel->setString(getSubName(m_userData->getNickName(), kNameLength));
    }
    m_moneyNum = AddMoneyNumber(m_headNode);
    UpdateUserMoney();
}

void CLandUserView::UpdateUserMoney() {
    // Both views use these names, so at seat 2 the amount goes beside "UserReadyCoin2".
    if (const auto* player = TablePlayer()) ShowAmount(m_moneyNum, player->GetUserMoney(), OfSeat("UserReadyCoin"));
}

void CLandUserView::UpdateUserScore() {
    if (const auto* player = TablePlayer()) ShowAmount(m_scoreNum, player->m_userScore, OfSeat("UserReadyScore"));
}

void CLandUserView::UrlHeaderCallBack(engine::Sprite* /*sprite*/) {
    if (m_head) m_head->UpdateSprite();
}

void CLandUserView::UserInfoPopu(engine::Widget* sender, engine::TouchPhase phase) {
    // Other touch phases end here, so one tap opens one board.
    if (!ButtonReleased(sender, phase, Feedback::kClick)) return;
    CLandlordPlayer* player = TablePlayer();
    if (!player) return;
    // The nickname is worked out for the current language before the board is built from the
    // player.
    player->CalcateNickName(g_pGameEngine->GetLaguageCode());
    AddRoomUserInfoBoard(player);
}

// Between hands

CLandUserReadyView* CLandUserReadyView::create(int seat, CUserData* userData, CLandGameData* gameData) {
    return engine::create<CLandUserReadyView>(seat, userData, gameData);
}

void CLandUserReadyView::onEnterRoom() {
    // Removes the previous player's nodes first. If the layout has no "ReadyView" node for the
    // seat, the view stays empty.
    Clear();
    m_headNode = AddNodeRoom(m_seat, "ReadyView", this);
    if (m_headNode) initUserInfo();
}

void CLandUserReadyView::initUserInfo() {
    // 111 lies above the avatar's 100, so the button is on top of the picture. The game view
    // leaves the button's order alone.
    if (Node* button = AddHead()) button->setLocalZOrder(kReadyHeadButtonZOrder);
    // The score appears at seat 1 even when that seat is only watched; the game view shows it only
    // to the seat's own player.
    if (m_seat == kBottomSeat) AddScore();
    AddNameAndMoney();
}

void CLandUserReadyView::UserInfoPopu(engine::Widget* sender, engine::TouchPhase phase) {
    // Press feedback goes to the avatar, for every touch phase, before the base method filters for
    // the release.
    ShowPress(m_head, phase, Feedback::kCard);
    CLandUserView::UserInfoPopu(sender, phase);
}

// During a hand

CLandUserGameView* CLandUserGameView::create(int seat, CUserData* userData, CLandGameData* gameData) {
    return engine::create<CLandUserGameView>(seat, userData, gameData);
}

void CLandUserGameView::Clear() {
    // The base part removes the children, these fields included. With `m_gameNode` null,
    // `onUserAI` and `changeRole` then do nothing until the next build.
    CLandUserView::Clear();
    m_gameNode = nullptr;
    m_leftCardLabel = nullptr;
    m_aiMarker = nullptr;
}

std::string CLandUserGameView::VariantOf(const std::string& name) const {
    // A watched seat 1 turns "UserRoleLogo" into "ViewerUserRoleLogo1", and seat 2 gives
    // "UserRoleLogo2".
    return OfSeat(IsWatchedSeat(m_seat) ? "Viewer" + name : name);
}

void CLandUserGameView::onEnterRoom() {
    Clear();
    m_gameNode = AddNodeRoom(m_seat, "GameView", this);
    m_headNode = AddNodeRoom(m_seat, "ReadyView", this);
    if (m_headNode) initUserInfo();
    // The head area is already built at this point, so it shows even without a "GameView" node.
    if (!m_gameNode) return;
    // The local player's own seat gets no count, so `onUpdateLeftCard` has no effect there.
    if (!IsOwnSeat(m_seat)) AddCardCount();
    m_roleNodePos = RoomLayoutPosition(OfSeat("GameViewG"));
    // Kept because `changeRole` moves the node; `showUserView` uses it to put the node back.
    m_gameNodePos = m_gameNode->getPosition();
}

void CLandUserGameView::initUserInfo() {
    AddHead();
    if (IsOwnSeat(m_seat)) AddScore();
    AddNameAndMoney();
    if (m_seat != kBottomSeat) return;
    // The label is still made, as the shared method adds name and money together, but at seat 1 it
    // is hidden.
    if (m_nameLabel) m_nameLabel->setVisible(false);
    if (CLandVantaMain::instance()->m_directPlayMode == 0) AddButtonGameRoom("BuyCoinBtn1", OnAddCoin, m_headNode);
}

void CLandUserGameView::AddCardCount() {
    AddSpriteGameRoom(VariantOf("UserBGCard"), m_gameNode);
    // `VariantOf` has already appended the seat number, so no index is passed.
    m_leftCardLabel = AddLabelRoom(kNoIndex, VariantOf("CardLeftNums"), m_gameNode);
    if (m_leftCardLabel) m_leftCardLabel->setBold();
}

void CLandUserGameView::onUpdateLeftCard(int count) {
    if (m_leftCardLabel) m_leftCardLabel->setString(std::to_string(count));
}

void CLandUserGameView::onUserAI(bool on) {
    if (!m_gameNode) return;
    // The marker is made on the first call, even one that turns it off, and later calls only
    // switch its visibility.
    if (!m_aiMarker) {
        m_aiMarker = AddSpriteGameRoom(VariantOf("UserTuoGuan"), m_gameNode);
        if (!m_aiMarker) return;
        if (!IsWatchedSeat(m_seat)) m_aiMarker->setPositionX(g_display.visibleSize.width / 2);
    }
    m_aiMarker->setVisible(on);
}

void CLandUserGameView::changeRole() {
    const CLandlordPlayer* player = TablePlayer();
    if (!player || !m_gameNode) return;
    const std::string name = VariantOf("UserRoleLogo");
    // Removes an earlier badge by name, so that a repeated call does not stack a second one on it.
    m_gameNode->removeChildByName(name);
    if (engine::Sprite* badge = AddSpriteGameRoom(name, m_gameNode)) {
        badge->setSpriteFrame(player->m_isLandlord ? "GameRoomPack/icon_dizhu.png" : "GameRoomPack/icon_nongmin.png");
    }
    if (m_headNode) m_headNode->setVisible(false);
    // Sets a fixed place instead of adding an offset, so calling this twice moves the node no
    // further.
    m_gameNode->setPosition(m_roleNodePos);
}

void CLandUserGameView::showUserView() {
    setVisible(true);
    // Undoes the hiding and the move made by `changeRole`.
    if (m_headNode) m_headNode->setVisible(true);
    if (m_gameNode) m_gameNode->setPosition(m_gameNodePos);
}
