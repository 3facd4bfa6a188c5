// The room-level hall's cards: what they show, and who may enter.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "app/VantaMain.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "foundation/Format.h"
#include "foundation/Intentions.h"
#include "halls/GameHall.h"
#include "halls/HallActions.h"
#include "rewards/TipBoard.h"
#include "room/overlays/AnimManager.h"
#include "rules/LandlordMain.h"
#include "rules/RoomConfig.h"
#include "widgets/ButtonFeedback.h"

using engine::Node;
using engine::TouchPhase;

namespace {

// The first two fields name nodes of the hall's layout, and the third is the key of the title
// picture that LocalizeCards applies. The mode only chooses the caption that AddRoomInfo writes on
// the card.
struct RoomCard {
    const char* button;
    const char* title;
    const char* titleKey;
    BidMode mode;
};

/// From level 1.
constexpr std::array kRoomCards{
    RoomCard{"XinShouCardBtn", "XinShouCardFont", "Key_GameHall_NewUser_pic", BidMode::kCallScore},
    RoomCard{"PuTongCardBtn", "PuTongCardFont", "Key_GameHall_ChuJi_pic", BidMode::kGrab},
    RoomCard{"GaoJiCardBtn", "GaoJiCardFont", "Key_GameHall_GaoJi_pic", BidMode::kGrab},
    RoomCard{"ZhuanJiaCardBtn", "ZhuanJiaCardFont", "Key_GameHall_ZhuangJia_pic", BidMode::kGrab},
};

// The four titles come from differently named layout nodes, so each is given this one name, by
// which SetBtnCardColor finds it on whichever card it gets.
constexpr char kCardTitle[] = "CardFontSprite";
// Given to the frame once it is built, so that SetSelCardHight can remove it by name on its next
// run.
constexpr char kSelectionFrame[] = "SELECTBG_BB";
constexpr char kMatchBanner[] = "MatchBg";

/// The room levels are the same for every kind of game.
constexpr int kAnyGame = 0;
constexpr float kGlintIntervalSeconds = 6;

// Turns the lookup's flag and out parameter into one value, so that a caller cannot read a row
// that was not found.
std::optional<mjquickMoneyConfig_t> FindLevel(int level) {
    mjquickMoneyConfig_t row;
    if (!g_RoomConfig.GetLevelInfoByLevel(kAnyGame, level, row)) return std::nullopt;
    return row;
}

bool IsOpen(int level) {
    return CLandVantaMain::instance()->m_kaiGuan.IsRoomLevelOpen(level);
}

int HostCoins() {
    return CLandlordMain::instance()->GetHostPlayer()->GetUserMoney();
}

// With a base chip of 50 this gives the first caption, "50", two spaces, and in brackets the
// second caption and the entry minimum. Only the minimum goes through formatNumber3.
std::string StakesText(const mjquickMoneyConfig_t& row) {
    return LocalizedIt("KEY_GameHall_Dizhu_Font") + std::to_string(row.baseChip) + "  (" +
           LocalizedIt("str_game_zhun_ru_font") + formatNumber3(std::to_string(row.minMoney)) + ")";
}

// Colours the card and its named parts one by one. A part may be missing, since AddRoomInfo adds
// no room type to a card whose level has no row.
void SetBtnCardColor(Node* card, engine::Color3 color) {
    card->setColor(color);
    for (const char* name : {kCardTitle, "RoomTypeBg", "RoomTypeText", "BaseChipBGView", "BaseChipLabel"}) {
        if (Node* part = card->findDescendant(name)) part->setColor(color);
    }
}

void GrayBtnCardColor(Node* card) {
    SetBtnCardColor(card, Feedback::kCard.colors->pressed);
}

void HightBtnCardColor(Node* card) {
    SetBtnCardColor(card, Feedback::kCard.colors->resting);
}

// Both limits are inclusive, and a maximum of 0 means none. With limits of 1000 and 5000, a player
// with 800 coins has too few and one with 6000 too many, while 1000 and 5000 both pass; during a
// match 6000 passes as well.
void TryToEnter(int level) {
    const auto row = FindLevel(level);
    if (!row) return;
    // A running match lifts the ceiling, so that the rich can take part too.
    const bool hasCeiling = row->maxMoney != 0 && CLandVantaMain::instance()->m_hallMatchState <= 0;
    if (HostCoins() < row->minMoney) {
        CLandlordTipBoard::ShowTooFewCoins();
    } else if (hasCeiling && HostCoins() > row->maxMoney) {
        CLandlordTipBoard::ShowTooManyCoins();
    } else if (BeginIntention(Intention::kTakeSeat)) {
        // BeginIntention stands last in the chain, so a player turned away for coins begins no
        // wait for a seat, and the request goes out only when it returns true.
        RequestRoom(level);
    }
}

}  // namespace

// Builds the cards in level order inside the scroll view. The titles get their pictures later,
// from LocalizeCards, and without the scroll view no card is built.
void CLandGameHall::AddRoomCards(Node* parent) {
    // One index runs through kRoomCards, m_roomCards and m_cardTitles, so a level added to one
    // must be added to all.
    static_assert(kRoomCards.size() == kLevelCount);
    m_cardScrollView = AddScrollViewGameHall("ScrollViewHallCard", parent);
    if (!m_cardScrollView) return;
    m_cardScrollView->setBounceEnabled(true);
    m_cardScrollView->setScrollBarEnabled(false);

    const auto onTouch = std::bind_front(&CLandGameHall::OnEnterRoom, this);
    for (std::size_t index = 0; index < kLevelCount; ++index) {
        // A null is stored too, which is why the loops over m_roomCards test each entry.
        engine::Button* card = m_roomCards[index] =
            AddButtonGameHall(kRoomCards[index].button, onTouch, m_cardScrollView);
        if (!card) continue;
        // The tag is the room level: index 0 becomes level 1. It must be set before AddRoomInfo
        // and IsOpen, which work from it, and touches later read the level from it.
        card->setTag(static_cast<int>(index) + 1);
        m_cardTitles[index] = AddSpriteGameHall(kRoomCards[index].title, card);
        if (m_cardTitles[index]) m_cardTitles[index]->setName(kCardTitle);
        AddRoomInfo(card, kRoomCards[index].mode);
        // Comes after AddRoomInfo, because AddLock greys the parts which that call has just added.
        if (!IsOpen(card->getTag())) AddLock(card);
    }
}

void CLandGameHall::LocalizeCards() {
    for (std::size_t index = 0; index < kLevelCount; ++index) {
        LocalizedIt(m_cardTitles[index], kRoomCards[index].titleKey);
    }
}

// The row is found through the card's tag. Without one, the card keeps its chip background and
// label but gets neither stakes nor room type.
void CLandGameHall::AddRoomInfo(Node* card, BidMode mode) {
    AddImageViewCom(layout::kGameHall, "BaseChipBGView", card);
    engine::Label* stakes = AddLabelGameHall("BaseChipLabel", card);
    const auto row = FindLevel(card->getTag());
    if (!row || !stakes) return;
    stakes->setString(StakesText(*row));
    LocalizedIt(AddLabelGameHall("RoomTypeText", AddSpriteGameHall("RoomTypeBg", card)),
                mode == BidMode::kCallScore ? "KEY_GameHall_JiaoFen_Font" : "KEY_GameHall_QiangDizhu_Font");
}

// The lock is a sibling of the card in the scroll view, so it can copy the card's position as it
// is, and SetBtnCardColor, which searches below the card, does not reach it.
void CLandGameHall::AddLock(Node* card) {
    GrayBtnCardColor(card);
    Node* lock = AddNodeGameHall("LockNode", m_cardScrollView);
    if (!lock) return;
    lock->setPosition(card->getPosition());
    AddSpriteGameHall("LockIcon", lock);
}

// The old frame is taken off each card before the level is compared, so a repeated call moves the
// frame instead of adding another. If no card has the level, none stays framed.
void CLandGameHall::SetSelCardHight() {
    const int level = g_RoomConfig.GetLevelByMoney_Mahjong(kAnyGame, HostCoins());
    for (Node* card : m_roomCards) {
        if (!card) continue;
        card->removeChildByName(kSelectionFrame);
        if (card->getTag() != level) continue;
        if (Node* frame = AddSpriteGameHall("CardSelectBG", card)) frame->setName(kSelectionFrame);
    }
}

// Plays the border on one card after another without end. With four cards and 6 seconds between
// them, they start at 0, 6, 12 and 18 seconds, and the first comes round again at 24.
void CLandGameHall::AddKuangAnim() {
    using namespace engine::act;
    static constexpr Glint kBorder{"fla_jddt6", "fla_biankuang", kOwnPlayCount, {6, 10}};
    // A card runs the round, because the slides stop the actions of the scroll view.
    Node* runner = m_roomCards[1];
    if (!runner) return;
    std::vector<engine::Action*> round;
    for (std::size_t index = 0; index < kLevelCount; ++index) {
        // The index is captured by value, because the call runs long after this loop has ended.
        round.push_back(call([this, index] { kBorder.Play(m_frameDisplays[index], m_roomCards[index]); }));
        round.push_back(delay(kGlintIntervalSeconds));
    }
    runner->runAction(forever(sequence(round)));
}

// While a match runs, m_hallMatchState is the level of its room, so a state of 2 puts the banner
// on the card tagged 2. Old banners go first, since UpdateMatchState calls this again each time
// the hall is refreshed.
void CLandGameHall::OnHallMatchStart() {
    OnHallMatchOver();
    for (Node* card : m_roomCards) {
        if (!card || card->getTag() != CLandVantaMain::instance()->m_hallMatchState) continue;
        Node* banner = AddSpriteGameHall(kMatchBanner, card);
        LocalizedIt(AddLabelGameHall("MatchLabel", banner), "KEY_GameHall_BiSaiZhong_Font");
    }
}

void CLandGameHall::OnHallMatchOver() {
    for (Node* card : m_roomCards) {
        if (card) card->removeChildByName(kMatchBanner);
    }
}

void CLandGameHall::OnEnterRoom(engine::Widget* sender, TouchPhase phase) {
    // Leaves before any colouring, so that a closed room's card keeps the grey that AddLock gave
    // it.
    if (!IsOpen(sender->getTag())) return;
    if (phase == TouchPhase::kBegan) GrayBtnCardColor(sender);
    // A cancelled touch restores the colour too; otherwise the card would stay grey with no finger
    // on it.
    if (phase == TouchPhase::kEnded || phase == TouchPhase::kCancelled) HightBtnCardColor(sender);
    if (ButtonReleased(sender, phase, Feedback::kClick)) TryToEnter(sender->getTag());
}
