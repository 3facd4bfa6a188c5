/*
 * Builds one seat's node and turns room events into what the seat shows. Creation runs init, which
 * registers the seat in the global map, then builds the card panel, the user panel and the ready
 * view, in that order. The event methods write their flags into m_gameData and then tell the user
 * panel, which holds a pointer to that same object. Between hands showReadyView switches between
 * the ready mark and the own seat's buttons, whose handlers go up to the room through the parent
 * node. Bids, grabs and passes share one sprite, whose frame is swapped for every word.
 */
#include "room/VantaPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>

#include "app/LayoutBuilders.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "foundation/GameEngine.h"
#include "foundation/Intentions.h"
#include "foundation/SpriteHelpers.h"
#include "protocol/NetSystem.h"
#include "room/CardManager.h"
#include "room/CardSprite.h"
#include "room/LandlordGameRoom.h"
#include "room/RoomCoord.h"
#include "room/SeatLayout.h"
#include "room/UserPanel.h"
#include "rules/RoomConfig.h"
#include "widgets/ButtonFeedback.h"

std::map<int, CLandVantaPlayer*> g_globalLandPlayer;

namespace {

// Frames of the room's pack, each in both scripts.
constexpr std::array kScoreWords{"f_a0", "f_a1", "f_a2", "f_a3"};
// The position in the table is the wire choice, so the order matters: choice 3 shows f_rl. Both
// tables begin with f_a0, so a refused bid and a refused call look the same.
constexpr std::array kGrabWords{"f_a0", "f_cl", "f_nr", "f_rl"};
constexpr char kPassWord[] = "f_no";

constexpr int kFirstCardZOrder = 20;  // Less the seat.
constexpr int kReadyNodeZOrder = 100;
constexpr int kSlideDistance = 180;
constexpr float kSlideSeconds = 0.5F;

// Takes null because the layout helpers' results are stored unchecked, and some of the nodes exist
// on the own seat only.
void SetShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

/// Shows the button sliding up to its place, or hides it.
void OfferButton(engine::Node* button, engine::Vec2 place, bool offered) {
    SetShown(button, offered);
    if (!button || !offered) return;
    // The place is set anew on each offer, since the button may still stand raised from an earlier
    // one.
    button->setPosition(place);
    MoveSpriteOut(button, 0, -kSlideDistance, 0, kSlideSeconds);
}

}  // namespace

CLandVantaPlayer* CLandVantaPlayer::create(int localSeat) {
    return engine::create<CLandVantaPlayer>(localSeat);
}

CLandVantaPlayer::~CLandVantaPlayer() {
    // Entries are matched by pointer and not by seat number. If a newer player has already taken
    // the seat's entry, that entry stays.
    std::erase_if(g_globalLandPlayer, [this](const auto& entry) { return entry.second == this; });
}

bool CLandVantaPlayer::init(int localSeat) {
    m_localSeat = localSeat;
    setName("Seat" + std::to_string(localSeat));
    g_globalLandPlayer[localSeat] = this;

    InitCardPanel();
    // The panel gets the addresses of the current record and of m_gameData here, so both must stay
    // where they are for as long as the panel uses them.
    m_userPanel = CLandUserPanel::create(localSeat, m_userData, &m_gameData);
    addChild(m_userPanel, CLandRoomCoord::instance()->m_UserPanelZOrder[localSeat]);
    _initReadyPannel();
    return true;
}

void CLandVantaPlayer::InitCardPanel() {
    m_cardPanel = CCardManager::create();
    addChild(m_cardPanel, CLandRoomCoord::instance()->m_CardPanelZOrder[m_localSeat]);

    const std::string user = IsWatchedSeat(m_localSeat) ? "UserViewer" : "User";
    const std::string hand = user + "CardPanelPosition" + std::to_string(m_localSeat);
    // The layout key depends on the seat. The bottom seat has a place of its own for played cards,
    // UserOutCardPosition1 or its UserViewer twin; a side seat such as 2 plays at its hand's
    // position, UserCardPanelPosition2.
    m_cardPanel->SetOutCardPosition(RoomLayoutPosition(m_localSeat == kBottomSeat ? user + "OutCardPosition1" : hand));
    m_cardPanel->SetCardRefInfo(RoomLayoutPosition(hand), RoomLayoutSize(hand));
    if (m_localSeat == kRightSeat) m_cardPanel->SetOutCardSeatSide(1);
    if (m_localSeat == kLeftSeat) m_cardPanel->SetOutCardSeatSide(-1);
    // Seats 1, 2 and 3 get 19, 18 and 17, so the bottom seat's cards have the highest order.
    m_cardPanel->SetCardZorder(kFirstCardZOrder - m_localSeat);
}

void CLandVantaPlayer::_initReadyPannel() {
    m_readyNode = AddNodeRoom(m_localSeat, "ReadyView", this);
    if (m_readyNode) m_readyNode->setLocalZOrder(kReadyNodeZOrder);
    m_tableNode = AddNodeGameRoom("TableNode", this);

    // The own seat hangs its mark, word and buttons under the table node, the others under the
    // ready node. If the chosen parent is missing, nothing more is built and the members stay
    // null, which the later methods check.
    Node* parent = IsOwnSeat(m_localSeat) ? m_tableNode : m_readyNode;
    if (!parent) return;
    if (IsOwnSeat(m_localSeat)) InitButtons();

    const std::string mark = IsWatchedSeat(m_localSeat) ? "ViewerIconReady" : "IconReady";
    m_readyIcon = AddSpriteRoom(m_localSeat, mark, parent);
    // The word sprite borrows the ready mark's frame just to exist. ShowWord replaces the frame
    // before the word is of any use, and until then it is hidden.
    m_actionWord = AddSpriteRoom(m_localSeat, mark, parent);
    if (m_actionWord) m_actionWord->setName("ActionWord" + std::to_string(m_localSeat));
    hideReadyIcon();
    HideUserActionFont();
}

void CLandVantaPlayer::InitButtons() {
    const auto addHidden = [this](const std::string& name, auto handler, engine::Vec2& place) {
        engine::Button* button = AddButtonRoom(m_localSeat, name, std::bind_front(handler, this), m_tableNode);
        // Remembers where the layout put the button. Later offers move the button, so its current
        // position can't serve as its home.
        if (button) place = button->getPosition();
        SetShown(button, false);
        return button;
    };
    const bool amongFriends = g_RoomConfig.getIsFriendRoom();
    m_readyBtn = addHidden(amongFriends ? "ReadyTwoBtn" : "ReadyBtn", &CLandVantaPlayer::OnUserReadyBtn, m_readyBtnPos);
    // Among friends there is no change button, so m_changeBtn and its countdown label stay null
    // there.
    if (amongFriends) return;

    m_changeBtn = addHidden("ChangeBtn", &CLandVantaPlayer::OnUserChangeRoomBtn, m_changeBtnPos);
    if (!m_changeBtn) return;
    if (engine::Label* title = m_changeBtn->getTitleLabel()) title->setBold();
    m_changeLeftLabel = AddLabelRoom(kNoIndex, "ChangeBtnLeftTime", m_changeBtn);
    SetShown(m_changeLeftLabel, false);
}

CLandlordGameRoom* CLandVantaPlayer::getRoom() const {
    // Null until the seat has been added to a room, which is also the case during init. Callers
    // must check.
    return dynamic_cast<CLandlordGameRoom*>(getParent());
}

void CLandVantaPlayer::SetViewer() {
    // A list doesn't move its elements when it grows, so the first record, which the user panel
    // still points at, stays valid while m_userData goes on to the new one.
    m_userData = &m_records.emplace_back();
}

// The player

void CLandVantaPlayer::onEnterRoom(bool ready) {
    // The bottom seat's stored flag is left as it was, though the argument still decides what
    // showReadyView displays. onUserReady sets the flag for every seat.
    if (m_localSeat != kBottomSeat) m_gameData.SetIsReady(ready);
    m_gameData.SetIsPlaying(false);
    m_gameData.SetIsExist(true);
    m_userPanel->onEnterRoom();
    showReadyView(ready);
}

void CLandVantaPlayer::onUserReady() {
    m_gameData.SetIsExist(true);
    m_gameData.SetIsReady(true);
    showReadyView(true);
}

void CLandVantaPlayer::onUserExit() {
    hideReadyIcon();
    m_gameData.SetIsReady(false);
    m_gameData.SetIsPlaying(false);
    m_gameData.SetIsExist(false);
    m_userPanel->onUserExit();
}

void CLandVantaPlayer::onGameReadyStart(bool banker) {
    m_gameData.SetIsPlaying(true);
    m_gameData.setIsBank(banker);
    m_userPanel->onGameReadyStart(banker);
}

void CLandVantaPlayer::changeUserRole() {
    m_userPanel->changeUserRole();
}

void CLandVantaPlayer::onUpdateLeftCard(int count) {
    m_userPanel->onUpdateLeftCard(count);
}

void CLandVantaPlayer::onUserAI(bool on) {
    m_userPanel->onUserAI(on);
}

void CLandVantaPlayer::updateUserMoney() {
    m_userPanel->updateUserMoney();
}

// Between hands

void CLandVantaPlayer::showReadyView(bool ready) {
    if (g_RoomConfig.getQuickStart() || g_RoomConfig.getIsPlayBackRoom() || !m_readyNode) return;
    SetShown(m_readyIcon, ready);
    if (!IsOwnSeat(m_localSeat)) return;

    // Worked out once, before either button is moved, so both rise by the same amount. It is
    // skipped when ready because ClearOfTheCards also removes the last play.
    const engine::Vec2 rise = ready ? engine::Vec2() : ClearOfTheCards();
    OfferButton(m_readyBtn, m_readyBtnPos + rise, !ready);
    OfferButton(m_changeBtn, m_changeBtnPos + rise, !ready);
    CLandlordGameRoom* room = getRoom();
    if (m_changeBtn && !ready && room && !room->m_changeTableAllowed) {
        // The countdown is set to its full length before the timer step, whenever the buttons come
        // up while changing tables is still barred.
        room->m_changeTableCountdown = CLandlordGameRoom::kChangeTableSeconds;
        room->NextChangeTableTimer();
    }
}

engine::Vec2 CLandVantaPlayer::ClearOfTheCards() {
    // After a hand the own last play lies where the buttons come, and what was left in the hand stands raised below
    // them: the play has been told by the result and goes, and the buttons rise above the hand.
    if (!m_cardPanel || !m_tableNode) return {};
    m_cardPanel->ClearUserOutCard();
    // The infinities stand for "nothing found". With an empty hand or without buttons the rise
    // becomes minus infinity, and the test below turns that into no rise.
    float handTop = -std::numeric_limits<float>::infinity();
    for (const CardSprite* card : m_cardPanel->m_handCards) {
        // A card's own box is its front's, drawn by its parts.
        if (card->isVisible() && card->getParent()) {
            handTop = std::max(handTop, card->getNodeToWorldTransform().apply(card->getBoundingBox()).maxY());
        }
    }
    float buttonsBottom = std::numeric_limits<float>::infinity();
    for (const auto& [button, place] : {std::pair{m_readyBtn, m_readyBtnPos}, std::pair{m_changeBtn, m_changeBtnPos}}) {
        if (!button) continue;
        const engine::Rect box = button->getBoundingBox();
        // The button may be raised or in mid-slide, so its box is used just for the distance from
        // position to lower edge. With a place at 100, a position of 160 and a box bottom of 130,
        // the resting bottom is 100 - 30 = 70.
        const float bottom = place.y - (button->getPositionY() - box.minY());
        buttonsBottom = std::min(buttonsBottom, m_tableNode->convertToWorldSpace({place.x, bottom}).y);
    }
    constexpr float kGap = 8;
    // Both heights are in world space, because the cards and the buttons have different parents. A
    // hand top of 250 and a button bottom of 220 give 38; a button bottom of 300 gives -42, and
    // the buttons stay at their place.
    const float rise = handTop + kGap - buttonsBottom;
    if (!std::isfinite(rise) || rise <= 0) return {};
    // A world distance can't be converted by itself, so two points are converted and subtracted,
    // which cancels the node's own offset. With the table node at scale 2, a world rise of 38
    // becomes 19.
    const engine::Vec2 origin = m_tableNode->convertToNodeSpace({0, 0});
    return {0, m_tableNode->convertToNodeSpace({0, rise}).y - origin.y};
}

void CLandVantaPlayer::hideReadyIcon() {
    SetShown(m_readyIcon, false);
}

void CLandVantaPlayer::changeRoleReadyView() {
    m_userPanel->hideUserGameView();
    m_userPanel->showUserReadyView();
}

void CLandVantaPlayer::clearTableForGame() {
    HideUserActionFont();
    changeRoleReadyView();
}

void CLandVantaPlayer::SetChangeTableLeftTime(int seconds) {
    SetShown(m_changeLeftLabel, seconds > 0);
    if (m_changeLeftLabel && seconds > 0) m_changeLeftLabel->setString(std::to_string(seconds) + "s");
}

void CLandVantaPlayer::requestReady() {
    if (CLandlordGameRoom* room = getRoom()) room->requestReady();
}

void CLandVantaPlayer::OnUserReadyBtn(engine::Widget* sender, engine::TouchPhase phase) {
    if (!RequestReleased(sender, phase, Feedback::kGrey, Intention::kReady)) return;
    if (CLandlordGameRoom* room = getRoom()) room->ClearUserCard();
    requestReady();
}

void CLandVantaPlayer::OnUserChangeRoomBtn(engine::Widget* sender, engine::TouchPhase phase) {
    CLandlordGameRoom* room = getRoom();
    // The permission is tested before the touch, so while changing is barred the press isn't
    // handed to ButtonReleased at all.
    if (!room || !room->m_changeTableAllowed || !ButtonReleased(sender, phase, Feedback::kGrey)) return;
    CNetSystem::instance()->RequireChangeTable();
    room->StartChangeChangeTable(CLandlordGameRoom::kChangeTableSeconds);
    room->ClearUserCard();
}

// The word of the last action

void CLandVantaPlayer::OnUserJiaoFen(int score) {
    ChooseWord(kScoreWords, score);
}

void CLandVantaPlayer::OnUserGrabLand(int choice) {
    ChooseWord(kGrabWords, choice);
}

void CLandVantaPlayer::OnUserPass() {
    ShowWord(kPassWord);
}

void CLandVantaPlayer::HideUserActionFont() {
    SetShown(m_actionWord, false);
}

void CLandVantaPlayer::ChooseWord(std::span<const char* const> words, int index) {
    // kNoWord is -1 and fails the range test below, so just one of the two branches can act. Any
    // other index outside the table, such as 4, leaves the word that is showing.
    if (index == kNoWord) HideUserActionFont();
    if (index >= 0 && index < std::ssize(words)) ShowWord(words[static_cast<std::size_t>(index)]);
}

void CLandVantaPlayer::ShowWord(const std::string& word) {
    if (!m_actionWord) return;
    m_actionWord->setVisible(true);
    // The script is picked by suffix: f_no becomes f_no.png for simplified Chinese and f_no_f.png
    // otherwise, so a new word needs both frames.
    m_actionWord->setSpriteFrame("GameRoomPack/" + word + (IsSimplifiedChinese() ? ".png" : "_f.png"));
}

// The cards

void CLandVantaPlayer::SendCard(const CardList& cards, bool animate) {
    m_cardPanel->AddBaseCard(cards, m_cardPanel, animate);
}

void CLandVantaPlayer::ReSendCard(const CardList& cards) {
    m_cardPanel->AddBaseCardNotClean(cards, m_cardPanel);
}

void CLandVantaPlayer::ClearUserCard() {
    m_cardPanel->ClearUserCard();
    m_cardPanel->ClearUserOutCard();
}

CardList CLandVantaPlayer::GetOutCardValue() const {
    return CCardManager::SpriteLinkCardToArrary(m_cardPanel->m_outCards);
}
