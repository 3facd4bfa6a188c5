// The voices and animations that go with a play, and with the end of a hand.
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Actions.h"
#include "engine/FrameCache.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "foundation/Display.h"
#include "foundation/GameEngine.h"
#include "room/CardManager.h"
#include "room/CardSprite.h"
#include "room/GameRoomSupport.h"
#include "room/VantaPlayer.h"
#include "room/overlays/PaiXingAnim.h"
#include "rules/GameLogic.h"
#include "widgets/AddMoney.h"

using namespace room;

namespace {

/// Clears the local player's own cards, which lie at the centre.
constexpr float kOwnPairStraightRise = 88;

constexpr float kMoneyScale = 0.8F;
constexpr float kMoneyDrop = 120;
/// Between an amount at the end of a hand and the row of cards beside which it rises.
constexpr float kMoneyClearance = 8;
constexpr int kMoneyRise = 40;

constexpr std::array kSpringPacks{"SubPack/Spring", "SubPack/Spring2", "SubPack/Spring3"};
constexpr int kSpringFrames = 10;
constexpr float kSpringFrameSeconds = 0.125F;

/// How the cards write a face's rank.
std::string FaceName(int face) {
    switch (face) {
        case kAceFace:
            return "A";
        case 11:
            return "J";
        case 12:
            return "Q";
        case kKingFace:
            return "K";
        default:
            return std::to_string(face);
    }
}

/// The box, in the space of `space`, round the cards' faces; none without cards.
std::optional<engine::Rect> BoxOf(const CCardManager::Cards& cards, const engine::Node& space) {
    std::optional<engine::Rect> box;
    for (const CardSprite* card : cards) {
        const engine::Rect face = card->getBoundingBox();  // In the card's own space.
        const auto toSpace = [&](engine::Vec2 point) {
            return space.convertToNodeSpace(card->convertToWorldSpace(point));
        };
        const engine::Rect placed = engine::Rect::between(
            toSpace(face.origin), toSpace(face.origin + engine::Vec2(face.size.width, face.size.height)));
        box = box ? box->united(placed) : placed;
    }
    return box;
}

float MiddleOfTheOtherSeats() {
    const auto cardsAt = [](int seat) { return RoomLayoutPosition("UserCardPanelPosition" + std::to_string(seat)); };
    return (cardsAt(kRightSeat).x + cardsAt(kLeftSeat).x) / 2;
}

std::vector<engine::SpriteFrame> SpringFrames() {
    std::vector<engine::SpriteFrame> frames;
    for (int number = 1; number <= kSpringFrames; ++number) {
        const auto* frame = engine::frameCache().find("Animation_Star" + std::to_string(number) + ".png");
        if (frame) frames.push_back(*frame);
    }
    return frames;
}

}  // namespace

void CLandlordGameRoom::CardAnimationSound(const CLandlordPlayer& player) {
    AnnouncePlay(player, Hand().m_turnCards, player.m_cardNums);
}

void CLandlordGameRoom::CardAnimationSound_Self(const CLandlordPlayer& player, const CardList& cards) {
    // The table state counts this play only when the server has echoed it.
    AnnouncePlay(player, cards, player.m_cardNums - static_cast<int>(cards.size()));
}

void CLandlordGameRoom::AnnouncePlay(const CLandlordPlayer& player, CardList cards, int cardsLeft) {
    Audio().PlayLeftCard(player.m_sex, cardsLeft);
    if (cards.empty()) return;
    const CardType type = CGameLogic::GetCardType(cards);
    const int count = static_cast<int>(cards.size());
    Audio().PlayOutCard(player.m_sex, cards.front(), count, type, Hand().m_newTurn != 0);

    auto* animation = CPaiXingAnim::create(count, type, player.GetPreSeatID());
    if (!animation) return;
    const bool raised = type == CardType::kPairStraight && &player == &PlayerAt(kOwnSeat);
    animation->setPosition(engine::Vec2(g_display.centerX, g_display.centerY + (raised ? kOwnPairStraightRise : 0)));
    if (type == CardType::kBomb || type == CardType::kRocket) animation->setShakeNode(m_deskNode);
    animation->setName(kFlourishName);
    addChild(animation);
}

void CLandlordGameRoom::SetOutCardLaizi(CCardManager* hand, int predefinedIndex) {
    const CLandlordPlayer* player = Table().GetPlayerbyPredefine(predefinedIndex);
    if (!player || !Hand().m_laiziMode) return;
    // The cards shown are those of the turn, so a substitute is known by the list alone.
    hand->MarkWildCards(player->m_laiziReplaceCards, Hand().m_laiziFace);
}

void CLandlordGameRoom::ShowWildFace() {
    const CRoom& hand = Hand();
    const int face = hand.m_laiziMode && hand.m_laiziFace != 0 ? CardFace(hand.m_laiziFace) : 0;
    if (face == 0) return HideWildFace();
    if (CCardManager* own = OwnHand()) own->SetWildFace(face);
    MarkWildBottomCards();
    if (!m_wildTag) {
        m_wildTag = AddSpriteGameRoom("LaiziTag", m_diPaiNode);
        if (!m_wildTag) return;
        AddLabelRoom(kNoIndex, "LaiziFace", m_wildTag);
    }
    if (auto* words = m_wildTag->getChildByName<engine::Label>("LaiziFace")) {
        words->setString(ReaderText("癞子 ", "癩子 ") + FaceName(face));
    }
    m_wildTag->setVisible(true);
    PlaceMatchNotice();
}

void CLandlordGameRoom::HideWildFace() {
    if (CCardManager* own = OwnHand()) own->SetWildFace(0);
    if (m_wildTag) m_wildTag->setVisible(false);
    PlaceMatchNotice();
}

// The amount rises beside the cards that the seat shows at the end, never over them: above the player's own hand,
// below the row of another seat, which is its cards left or else its last play.
void CLandlordGameRoom::GameOverMoney(int seat, int change) {
    auto* amount = CAddMoney::create();
    amount->setNumber(change);
    amount->setScale(kMoneyScale);
    const engine::Vec2 cards = RoomLayoutPosition("UserCardPanelPosition" + std::to_string(seat));
    float middle = cards.x;
    float bottom = cards.y - kMoneyDrop;
    int rise = kDefaultRise;  // Where the seat shows no cards.
    if (const CLandVantaPlayer* view = GetPlayerClass(seat)) {
        const CCardManager& panel = *view->GetCardPanel();
        if (seat == kOwnSeat) {
            if (const auto hand = BoxOf(panel.m_handCards, *this)) {
                // Between the amounts of the two other seats, which rise at the same height.
                bottom = hand->maxY() + kMoneyClearance;
                rise = kMoneyRise;
                middle = MiddleOfTheOtherSeats();
            }
        } else if (const auto row = panel.OutCardsArea()) {
            const float height = amount->GetSize().height * kMoneyScale;
            bottom = convertToNodeSpace(row->origin).y - kMoneyClearance - height - static_cast<float>(kMoneyRise);
            rise = kMoneyRise;
        }
    }
    amount->setPosition(std::trunc(middle - amount->GetSize().width / 2), std::trunc(bottom));
    addChild(amount, kMoneyChangeZOrder, "MoneyChange" + std::to_string(seat));
    amount->PlayAnim(rise);
}

void CLandlordGameRoom::AddChunTianAnim() {
    using namespace engine::act;
    for (const char* pack : kSpringPacks) Controller().LoadPackTexture(pack);
    engine::Node* spring = AddNodeGameRoom("AnimSpringNode", this);
    AddSpriteGameRoom("AnimSpringChunTian1", spring);
    if (engine::Sprite* stars = AddSpriteGameRoom("AnimSpringChunTian2", spring)) {
        stars->runAction(sequence(animate(SpringFrames(), kSpringFrameSeconds, true), [spring] {
            spring->removeFromParent();
            for (const char* pack : kSpringPacks) Controller().UnLoadPackTexture(pack);
        }));
    }
    Audio().PlaySpecialEffect(SoundEffect::kStart);
}
