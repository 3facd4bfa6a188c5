// What the table shows in every phase: the background, the desk, the corner buttons and the panel at the top.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Popups.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/View.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "foundation/Display.h"
#include "foundation/GameEngine.h"
#include "foundation/PopuLayer.h"
#include "foundation/Resources.h"
#include "foundation/UserDefault.h"
#include "protocol/NetSystem.h"
#include "rankings/RankingBoard.h"
#include "room/CardManager.h"
#include "room/CardSprite.h"
#include "room/GameRoomSupport.h"
#include "room/OperatorPannel.h"
#include "room/TimerClock.h"
#include "widgets/ButtonFeedback.h"
#include "widgets/CoinNode.h"

using namespace room;

namespace {

/// A tip's top stays below this share of the screen's height, clear of the panel at the top.
constexpr float kHighestTipShare = 0.85F;

// Applies only where `isRatioBelow14` is set, along with the `_ipad` pictures; other screens keep
// the layout's scale.
constexpr float kTabletDeskScale = 0.625F;
constexpr float kTabletLogoScale = 0.5693848F;
constexpr engine::Vec2 kMotesPosition{640, 568};
constexpr float kNumberScale = 0.8F;

constexpr char kDoubleTapTimer[] = "DoubleClickCheck";
constexpr float kDoubleTapSeconds = 0.25F;

/// Some backgrounds are raised, so that the desk does not hide what they show.
float BackgroundRise(const std::string& path) {
    struct Rise {
        int picture;
        float onWideScreen;
        float otherwise;
    };
    // Picture 6, for example, rises by 148 on a wide screen and by 108 on others. A picture that
    // is not listed stays where the layout put it.
    constexpr Rise kRises[] = {{1, 88, 88},   {2, 88, 88},   {6, 148, 108}, {11, 148, 108},
                               {12, 148, 88}, {13, 148, 88}, {14, 148, 88}};

    // Wide is whatever falls in neither of the two narrower ratio classes.
    const bool wide = !g_display.isRatioBelow14 && !g_display.isRatio14to152;
    for (const Rise& rise : kRises) {
        // The whole path is compared, so picture 1 does not also match `bg_room_11.jpg`.
        if (path != "UI/UISmall/RoomSceneImg/bg_room_" + std::to_string(rise.picture) + ".jpg") continue;
        return wide ? rise.onWideScreen : rise.otherwise;
    }
    return 0;
}

// Both halves take the same frame. Below 1.4 the half shrinks evenly, while in the next ratio
// class only its height is stretched.
void AddDeskHalf(const char* name, engine::Node* desk) {
    engine::Sprite* half = AddSpriteGameRoom(name, desk);
    if (!half) return;
    if (g_display.isRatioBelow14) half->setScale(kTabletDeskScale);
    if (g_display.isRatio14to152) half->setScale(1, g_display.scaleY);
    half->setSpriteFrame(g_display.isRatioBelow14 ? "icon_zhuozi_ipad.png" : "icon_zhuozi.png");
}

void AddLogo(engine::Node* parent) {
    engine::Sprite* logo = AddSpriteGameRoom("CorvanLogo", parent);
    if (!logo) return;
    if (g_display.isRatioBelow14) logo->setScale(kTabletLogoScale);
    // The name comes in two parts: the screen's ratio picks the stem, and `ReaderText` picks the
    // ending, as in `icon_doudizhu_ipad` with `.png` or `_f.png`.
    const std::string name =
        g_display.isRatioBelow14 ? "GameRoomPack/icon_doudizhu_ipad" : "GameRoomPack/icon_doudizhu";
    logo->setSpriteFrame(name + ReaderText(".png", "_f.png"));
}

void AddMotes(engine::Node* parent) {
    engine::ParticleSystem* motes = CreateParticle("Anim/particles/particle_lzlord_zhuzi.plist", 1);
    if (!motes) return;
    motes->setPosition(kMotesPosition.x, kMotesPosition.y * g_display.scaleY);
    // The system stays a child of the room even if it runs out of particles.
    motes->setAutoRemoveOnFinish(false);
    parent->addChild(motes);
}

/// A caption, and digits in the place of the layout's label of that name.
CCoinNode* AddCaptionedNumber(const std::string& name, const std::string& text, engine::Node* panel) {
    AddSpriteGameRoom(name + "DescSprite", panel);
    auto* digits = CCoinNode::create();
    digits->LoadNumUI_Room();
    digits->setNumberRoom(text, kNumberScale);
    // The layout gives the top edge, so the node goes down by half its height: digits 40 high at a
    // y of 600 end up at 580.
    digits->setPosition(RoomLayoutPosition(name) - engine::Vec2(0, digits->GetSize().height / 2));
    panel->addChild(digits, 0, name);
    return digits;
}

}  // namespace

// `init` calls this after loading the packs and the layout, and before `RecordPos`, which reads
// the positions of the menu button and the top panel made here.
void CLandlordGameRoom::InitCommonView() {
    AddBackground();
    // The opponents sit behind the desk, and the local player in front of it.
    AddRoleSprite(kRightSeat);
    AddRoleSprite(kLeftSeat);
    AddDesk();
    AddRoleSprite(kOwnSeat);
    AddSpriteGameRoom("DiPaiBG", this);
    AddCornerButtons();

    // `ForgetHand` stops the clock without a null check, so it has to exist before the first visit
    // can end.
    m_clock = CLandTimerClock::create();
    m_clock->setRoomRef(this);
    addChild(m_clock, kClockZOrder);
    HideClock();

    AddTopPanel();
}

void CLandlordGameRoom::AddBackground() {
    m_roomBG = AddSpriteGameRoom("RoomBG", this);
    if (m_roomBG) {
        m_roomBG->setLocalZOrder(kBackgroundZOrder);
        // Must be read before the first `ChangeScene`, which moves the sprite; otherwise the rise
        // would become part of the base and count twice.
        m_roomBGPos = m_roomBG->getPosition();
    }
    const auto& backgrounds = Controller().m_roomBgList;
    const int chosen = TQUserDefault::getInstance()->getIntegerForKey(setting::kSceneBackground);
    // A saved index outside the list falls back to the first background, and an empty list leaves
    // the layout's own picture. `PrefetchPictures` chooses in the same way, so the two must change
    // together or the wrong picture is decoded ahead.
    if (!backgrounds.empty()) ChangeScene(backgrounds[chosen >= 0 && chosen < std::ssize(backgrounds) ? chosen : 0]);
    AddSpriteGameRoom("BackBG", this);
}

void CLandlordGameRoom::ChangeScene(const std::string& path) {
    if (!m_roomBG) return;
    const engine::Texture* previous = m_roomBG->getTexture();
    m_roomBG->setTexture(path);
    // Choosing the current picture again yields the same texture, which is still on show and must
    // stay in the cache.
    if (previous != m_roomBG->getTexture()) engine::textureCache().remove(previous);
    // Counted from the recorded place and not the current one, so rises do not add up: going from
    // a rise of 148 to one of 88 ends at 88, not 236.
    m_roomBG->setPosition(m_roomBGPos + engine::Vec2(0, BackgroundRise(path)));
}

// The logo and the motes hang from the room, not from the desk node, so moving that node, as a
// shake does, leaves them still.
void CLandlordGameRoom::AddDesk() {
    m_deskNode = AddNodeGameRoom("TableNode", this);
    AddDeskHalf("LandTableLeft", m_deskNode);
    AddDeskHalf("LandTableRight", m_deskNode);
    AddLogo(this);
    AddMotes(this);
}

void CLandlordGameRoom::AddCornerButtons() {
    using Room = CLandlordGameRoom;
    engine::Node* topLeft = AddNodeGameRoom("LeftTopNode", this);
    // In direct play `m_exitBtn` stays null, which is why `ShowCornerButtons` checks it and not
    // the sort button.
    if (!IsDirectPlay()) m_exitBtn = AddButtonGameRoom("ExitBtn", std::bind_front(&Room::OnExitRoom, this), topLeft);
    m_sortBtn = AddButtonGameRoom("SortCardBtn", std::bind_front(&Room::OnCardSortCallBack, this), this);
    AddButtonGameRoom("RankingBtn", std::bind_front(&Room::OnRankBoard, this), this);
    engine::Node* menu = AddNodeGameRoom("MenuSpanNode", AddNodeGameRoom("MenuNode", this));
    m_menuBtn = AddButtonGameRoom("MenuBtn", std::bind_front(&Room::OnOperMenu, this), menu);
    ShowCornerButtons(false);
}

void CLandlordGameRoom::ShowCornerButtons(bool handRunning) {
    // A spectator never counts as playing, so they keep the exit button and get no sort button
    // even while a hand runs.
    const bool playing = handRunning && !IsSpectator();
    if (m_exitBtn) m_exitBtn->setVisible(!playing);
    m_sortBtn->setVisible(playing);
}

void CLandlordGameRoom::AddTopPanel() {
    m_diPaiNode = AddNodeGameRoom("DiPaiNode", this);
    AddSpriteGameRoom("DiPaiBG", m_diPaiNode);
    // The 1 stands until `UpdateRoomBaseTime` is called, whereas the 100 below is replaced at once
    // by `UpdateRoomBaseChip`.
    m_multipleNum = AddCaptionedNumber("DiPaiBeiShu", "1", m_diPaiNode);
    m_baseChipNum = AddCaptionedNumber("DiPaiDiZhu", "100", m_diPaiNode);
    UpdateRoomBaseChip();
    // A match may already be running when the room is built. Later visits make the same check in
    // `setVisible`, since this panel is built only once.
    if (Controller().m_hallMatchState > 0) OnHallMatchStart();
    AddTicker();
}

void CLandlordGameRoom::UpdateRoomBaseChip() {
    m_baseChipNum->setNumberRoom(std::to_string(Hand().m_roomBaseChip), kNumberScale);
}

void CLandlordGameRoom::UpdateRoomBaseTime() {
    m_multipleNum->setNumberRoom(std::to_string(Hand().m_roomBaseRX), kNumberScale);
}

void CLandlordGameRoom::EnableTouchOnce() {
    listenToTouches();
}

engine::Vec2 CLandlordGameRoom::PlaceForTip(engine::Size box) {
    // Clear of the buttons, so that the one the player wants is never hidden: the tip rises above each button in its
    // way, and stays below the top panel.
    constexpr float kGap = 10;
    std::vector<engine::Rect> buttons;
    forEachVisible([&buttons](engine::Node& node) {
        if (dynamic_cast<engine::Button*>(&node)) buttons.push_back(node.getWorldBoundingBox());
    });
    const engine::Size screen = engine::visibleSize();
    engine::Rect tip(screen.center() - box.center(), box);
    // Rising above one button can bring the tip onto another that was already passed over, so the
    // passes repeat until nothing moves. Every move goes upwards past a button's top, so the loop
    // ends.
    for (bool moved = true; moved;) {
        moved = false;
        for (const engine::Rect& button : buttons) {
            // On a screen 720 high the limit is 612. A tip 60 high clears a button whose top is at
            // 500, as it would reach 570, but not one at 550, where it would reach 620; it then
            // stays put and overlaps that button.
            if (!tip.intersects(button) || button.maxY() + kGap + box.height > screen.height * kHighestTipShare) {
                continue;
            }
            tip.origin.y = button.maxY() + kGap;
            moved = true;
        }
    }
    return tip.center();
}

bool CLandlordGameRoom::onTouchBegan(const engine::Touch& touch) {
    const engine::Vec2 point = convertToNodeSpace(touch.location);
    CCardManager* hand = OwnHand();
    // Looked up before `TouchBegan` lets the hand react to the touch.
    const CardSprite* card = hand ? hand->CardAt(point) : nullptr;
    // Off the cards, and for a spectator, this is empty. Two empty values compare equal, so two
    // taps on the bare table also make a pair.
    const std::optional<Card> tapped = card ? std::optional(card->GetCardValue()) : std::nullopt;
    if (hand) hand->TouchBegan(point);
    // A quick player taps one card after another: only two taps on one place, a card or the table, lower the hand.
    if (m_waitSecondTap && tapped == m_firstTap) {
        // Cleared so that a third quick tap starts a new pair instead of completing another.
        m_waitSecondTap = false;
        OnEventDoubleClick();
    } else {
        // A tap on another place becomes the first of a new pair: quick taps on A, B and B lower
        // the hand at the third.
        m_waitSecondTap = true;
        m_firstTap = tapped;
        scheduleOnce(kDoubleTapTimer, kDoubleTapSeconds, [this] { DoubleClickCheck(); });
    }
    return true;
}

void CLandlordGameRoom::onTouchMoved(const engine::Touch& touch) {
    if (CCardManager* hand = OwnHand()) hand->TouchMoved(convertToNodeSpace(touch.location));
}

void CLandlordGameRoom::onTouchEnded(const engine::Touch& touch) {
    if (CCardManager* hand = OwnHand()) hand->TouchEnded(convertToNodeSpace(touch.location));
}

void CLandlordGameRoom::OnEventDoubleClick() {
    if (CCardManager* hand = OwnHand()) hand->Card_Reset();
}

void CLandlordGameRoom::OnOperMenu(engine::Widget* sender, Phase phase) {
    if (ButtonReleased(sender, phase, Feedback::kScale))
        OpenOnLadderUnder(COperatorPannel::create(), popups::kOperatorPanel, this);
}

void CLandlordGameRoom::OnCardSortCallBack(engine::Widget* sender, Phase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kScale)) return;
    // Ignored until the own cards are laid out, and for a spectator, who has no hand.
    if (OwnHand() && m_dealDone) OwnHand()->AutoCardSort(true);
}

void CLandlordGameRoom::OnRankBoard(engine::Widget* sender, Phase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kScale)) return;
    // Both lists are requested at each opening, and the board opens in the same call without
    // waiting for the answers.
    CNetSystem::instance()->RequireRankingList();
    CNetSystem::instance()->RequireXunBuSiRankingList();
    OpenOnLadder(CLandRankingBoard::create(), popups::kRankings);
}
