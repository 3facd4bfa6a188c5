#include "support/TablePlayer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/VantaMain.h"
#include "engine/Director.h"
#include "engine/View.h"
#include "protocol/NetSystem.h"
#include "room/CardManager.h"
#include "room/CardSprite.h"
#include "room/LandlordGameRoom.h"
#include "room/VantaPlayer.h"
#include "rules/CardText.h"
#include "rules/RoomConfig.h"
#include "standin/Robot.h"

namespace support {
namespace {

// The client's seat number, as `CardsAt` takes it. A hand script counts differently: there 0 is
// the player and 1 the right-hand neighbour.
constexpr int kOwnSeat = 1;
constexpr int kTopBid = 3;

constexpr Seconds kDealTime = 2s;
/// Longer than the window in which two taps are a double tap.
constexpr Seconds kBetweenTaps = 0.3s;
/// The client sends no play, and no pass, sooner than this after the last.
constexpr Seconds kBetweenPlays = 3s;

bool Contains(const CardList& cards, Card card) {
    return std::ranges::find(cards, card) != cards.end();
}

/// The card whose pictures the front of a card shows: its rank and suit, or for a joker its figure (a wild card
/// shows its mark in place of the suit's large picture). The back when the front is hidden or shows no card.
Card FaceShown(const CardSprite& card) {
    const engine::Node* front = card.getChildByTag(CardSprite::kFrontFace);
    if (!front || !front->isVisible()) return kCardBack;
    const auto frame = [front](CardSprite::ElementTag tag) {
        // A picture that is missing, hidden or fully transparent reads as an empty name, so it
        // cannot pass for one that is seen.
        const auto* element = front->getChildByTag<engine::Sprite>(tag);
        return element && element->isVisible() && element->getOpacity() > 0 ? element->getSpriteFrame().name
                                                                            : std::string();
    };
    const std::string index = frame(CardSprite::kRankIndex);
    const std::string suit = frame(CardSprite::kSmallSuit);
    const std::string figure = frame(CardSprite::kMainPicture);
    // Only the style is asked of the card, to know which set of picture names applies. Its value
    // is left out, so that a wrong picture shows up as a wrong face.
    const CardStyle style = card.GetCardType();
    const auto shows = [&](Card face) {
        // A joker has to show no rank index, and is told by its large picture alone. Other faces
        // are told by index and small suit, so a wild mark in the large picture does not disturb
        // them.
        if (IsJoker(face)) return index.empty() && figure == Get_Card_Element_Name_P3(face, style);
        return index == Get_Card_Element_Name_P1(face, style) && suit == Get_Card_Element_Name_P2(face, style);
    };
    // Names are not taken apart: each suit and rank is tried until its expected names equal those
    // shown.
    for (int suitNumber = 0; suitNumber <= kSpadeSuit; ++suitNumber) {
        for (int face = kAceFace; face <= kKingFace; ++face) {
            if (shows(MakeCard(suitNumber, face))) return MakeCard(suitNumber, face);
        }
    }
    for (const Card joker : {kSmallJoker, kBigJoker}) {
        if (shows(joker)) return joker;
    }
    return kCardBack;
}

}  // namespace

void TablePlayer::Deal(standin::HandScript script, int level) {
    standin::Lobby& lobby = m_game.Server().GetLobby();
    // Raises the starting coins to twice the level's minimum, and never lowers them: with 1000
    // coins and a minimum of 3000 they become 6000. This has to come before `SitDown`.
    lobby.newAccount.coins = std::max(lobby.newAccount.coins, lobby.FindLevel(level)->minMoney * 2);
    m_game.Server().ScriptHand(std::move(script));
    m_game.SitDown(level);
    m_game.Tap("ReadyBtn1");
    m_game.WaitFor("BackCard0");
    m_game.Wait(kDealTime);
}

void TablePlayer::BecomeLandlord(standin::HandScript script) {
    script.firstBidder = 0;
    Deal(std::move(script));
    m_game.Tap("JiaoFen3");
    WaitForTurn();
}

void TablePlayer::BecomeFarmer(standin::HandScript script) {
    script.firstBidder = 1;
    // The neighbour bids first and goes straight to the top bid, so no bid is tapped here; the
    // wait is for the role picture.
    script.robotBids = {kTopBid};
    Deal(std::move(script));
    m_game.WaitFor("GameRolePeople1");
}

void TablePlayer::Watch() {
    if (!m_game.IsLaunched()) m_game.LogIn();
    CNetSystem::instance()->RequireMasterRankingListSend();
    m_game.Settle();
    // The own record comes first, and nobody watches their own table.
    const auto& rows = CLandVantaMain::instance()->m_masterList.rows;
    const auto watchable =
        std::ranges::find_if(rows, [](const landlordMasterUser_t& row) { return !row.roomIp.empty(); });
    if (watchable == rows.end()) throw std::runtime_error("no master's table can be watched");
    const landlordMasterUser_t& master = *watchable;
    // The room's address, port and table have to be in the shared configuration before the client
    // is told to enter.
    g_RoomConfig.m_roomAddress = master.roomIp;
    g_RoomConfig.m_roomPort = master.roomPort;
    g_RoomConfig.m_enterRoomId = master.tableID;
    CLandVantaMain::instance()->JugleEnterGameRoom(false);
    m_game.WaitFor("ViewerListView");
    m_game.Settle();
}

void TablePlayer::WaitForTurn() {
    m_game.WaitFor("OutCardBtn1");
    // The full interval is counted from when the buttons are seen, so it has passed whenever the
    // last play was made.
    m_game.Wait(kBetweenPlays);
}

void TablePlayer::Raise(const CardList& cards) {
    // A tap can complete a straight, so the hand is looked at anew after each.
    for (std::size_t taps = 0; taps < 2 * kMaxHandCards; ++taps) {
        const CardList hand = HandOnScreen();
        const CardList& raised = CardsAt(kOwnSeat).m_selectedCards;
        // Missing cards are raised first, and surplus ones lowered only when none is missing. With
        // A and B wanted and B and C raised, A is tapped, then C, if the taps move nothing else.
        auto wrong = std::ranges::find_if(hand, [&](Card c) { return Contains(cards, c) && !Contains(raised, c); });
        if (wrong == hand.end()) {
            wrong = std::ranges::find_if(hand, [&](Card c) { return Contains(raised, c) && !Contains(cards, c); });
        }
        if (wrong == hand.end()) return;
        m_game.Tap(PlaceOf(*wrong));
        m_game.Wait(kBetweenTaps);
    }
    // The limit on taps turns a hand that does not respond into an error instead of an endless
    // loop.
    throw ScenarioError("the cards cannot be raised");
}

void TablePlayer::Play(std::string_view faces) {
    WaitForTurn();
    Raise(Held(faces));
    m_game.Tap("OutCardBtn1");
}

void TablePlayer::Pass() {
    WaitForTurn();
    m_game.Tap("PassBtn1");
}

void TablePlayer::Bid() {
    const int bid = standin::robot::ChooseBid(Referee());
    if (Referee().Mode() == BidMode::kCallScore) {
        // The score is part of the button's name: a bid of 2 taps "JiaoFen2". In the other mode
        // only zero or not zero matters.
        m_game.Tap("JiaoFen" + std::to_string(bid));
    } else {
        m_game.Tap(bid != 0 ? "RableLable" : "NotRableLable");
    }
}

void TablePlayer::FinishHand() {
    const auto over = [this] { return m_game.IsShown("UserResultBoard"); };
    const auto bids = [this] { return m_game.IsShown("JiaoFenBtnStatus1"); };
    for (;;) {
        m_game.WaitUntil([&] { return over() || bids() || m_game.IsShown("OutCardBtn1"); }, "a turn or the result",
                         300s);
        // The result is tested first, so a board that is up ends the hand even if buttons are
        // still shown.
        if (over()) return;
        if (bids()) {
            Bid();
            continue;
        }
        WaitForTurn();
        const CardList play = standin::robot::ChoosePlay(Referee());
        // An empty play is a pass: raising nothing also lowers cards left raised.
        Raise(play);
        m_game.Tap(play.empty() ? "PassBtn1" : "OutCardBtn1");
        // Play buttons that are still there after the tap mean that the client did not accept the
        // move.
        if (m_game.IsShown("OutCardBtn1")) throw ScenarioError("a legal move was refused");
    }
}

CardList TablePlayer::Held(std::string_view faces) const {
    CardList hand = HandOnScreen();
    const CardList wanted = Cards(faces);
    CardList cards = standin::TakeByFace(wanted, hand);
    // Too few cards found is an error: asking for two threes from a hand with one gives one card,
    // and throws.
    if (cards.size() != wanted.size()) throw ScenarioError("the hand does not hold " + std::string(faces));
    return cards;
}

engine::Vec2 TablePlayer::PlaceOf(Card card) const {
    constexpr float kFromLeftEdge = 20;
    for (const CardSprite* sprite : CardsAt(kOwnSeat).m_handCards) {
        if (sprite->GetCardValue() != card) continue;
        // Local coordinates start at the card's middle, so a width of 100 gives x = 20 - 50 = -30,
        // which is 20 inside the left edge.
        return sprite->convertToWorldSpace({kFromLeftEdge - sprite->GetContainerSize().width / 2, 0});
    }
    throw ScenarioError("no such card is in the hand");
}

// Reaches the panel through the global room, so a room must be up with a player in that seat.
CCardManager& TablePlayer::CardsAt(int seat) {
    return *l_room->GetPlayerClass(seat)->GetCardPanel();
}

CardList TablePlayer::HandOnScreen() {
    return CCardManager::SpriteLinkCardToArrary(CardsAt(kOwnSeat).m_handCards);
}

CardList TablePlayer::HandSeen() {
    const CCardManager& hand = CardsAt(kOwnSeat);
    const engine::Rect screen({0, 0}, engine::visibleSize());
    CardList seen;
    // Only what is shown is walked: a card under a hidden node is not seen, whatever it says of itself.
    engine::director().getRunningScene()->forEachVisible([&](engine::Node& node) {
        const auto* card = dynamic_cast<const CardSprite*>(&node);
        if (!card || card->getParent() != &hand || card->getOpacity() == 0) return;
        if (!screen.contains(card->convertToWorldSpace({0, 0}))) return;  // Its middle: the front lies around it.
        // The hand's row, at rest or raised; a play leaves it for the table.
        const float height = card->GetContainerSize().height * card->getScale();
        // Half the scaled height is the tolerance: a card 200 high at scale 0.5 may lie up to 50
        // above or below the row's centre.
        if (std::abs(card->getPosition().y - hand.GetCenterPos().y) > height / 2) return;
        seen.push_back(FaceShown(*card));
    });
    return seen;
}

CardList TablePlayer::PlayOnScreen(int seat) {
    return CCardManager::SpriteLinkCardToArrary(CardsAt(seat).m_outCards);
}

std::string TablePlayer::Seen(const CardSprite& card) {
    const engine::Node* front = card.getChildByTag(CardSprite::kFrontFace);
    const auto* figure = front ? front->getChildByTag<engine::Sprite>(CardSprite::kMainPicture) : nullptr;
    // The wild mark is recognised by comparing the large picture with the one this card would use
    // for it.
    const bool marked = figure && figure->getSpriteFrame().name == card.GetLaiziPic();
    const Card face = FaceShown(card);
    // Returns before the letter table is indexed, as the back has no letter there.
    if (face == kCardBack) return "?";
    return std::string(1, kFaceLetters[CardFace(face)]) + (CardSuit(face) == kSpadeSuit ? "s" : "") +
           (marked ? "*" : "");
}

std::string TablePlayer::PlaySeen(int seat) {
    std::string seen;
    for (const CardSprite* card : CardsAt(seat).m_outCards) seen += (seen.empty() ? "" : " ") + Seen(*card);
    return seen;
}

const standin::Hand& TablePlayer::Referee() const {
    const standin::Table* table = m_game.Server().PlayerTable();
    if (!table || !table->CurrentHand()) throw ScenarioError("no hand is being played");
    return *table->CurrentHand();
}

const CardList& TablePlayer::TrueHand() const {
    const standin::Hand& hand = Referee();
    // `Referee` has already thrown if there is no table, so the pointer can be followed here.
    return hand.Cards(m_game.Server().PlayerTable()->FirstSeat());
}

}  // namespace support
