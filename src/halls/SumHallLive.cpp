// What moves and changes while the lobby is up: the greeting, the mascot, the quick-start button's shine, the match
// notice and the rewards.
#include <cstdlib>
#include <functional>
#include <utility>

#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "app/Model.h"
#include "app/VantaMain.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "engine/effects/ParticleSystem.h"
#include "foundation/Format.h"
#include "foundation/IrregularButton.h"
#include "foundation/PopuLayer.h"
#include "foundation/Resources.h"
#include "foundation/UserDefault.h"
#include "halls/FireFlower.h"
#include "halls/SumHall.h"
#include "rewards/LandlordZhouKa.h"
#include "room/overlays/AnimManager.h"
#include "rules/LandlordMain.h"
#include "widgets/AddMoney.h"

using namespace engine::act;

namespace {

// Half of the quick-start button's own width gives the sparks their x, so only their height above
// its bottom edge is fixed here.
constexpr float kSparksScale = 0.88F;
constexpr float kSparksY = 26;
constexpr int kSparksZOrder = 100;
constexpr engine::Vec2 kSweepShift{6, 12};
constexpr float kSweepGapSeconds = 0.2F;
constexpr float kSweepRestSeconds = 2.8F;

constexpr char kBubble[] = "LumoChatBg";
constexpr float kFirstTalkDelay = 2;
constexpr float kTalkSeconds = 2;
constexpr float kTalkFadeSeconds = 0.3F;
constexpr int kGreetedNameLength = 12;

constexpr char kMatchNotice[] = "NoticeBiSaiInfo";

constexpr char kAwardPack[] = "SubPack/AwardNum";
constexpr engine::Vec2 kRewardPlace{-386, -60};
constexpr int kRewardZOrder = 10000;
constexpr float kRewardSeconds = 1.5F;
constexpr int kFirstBadgeNumber = 4;
constexpr int kLastBadgeNumber = 9;

using model::Controller;

// Builds two lines. For a nickname "Ann" the first is "Hi, Ann您好," and the localized sentence
// follows the line break.
std::string PersonalGreeting() {
    std::string text = "Hi, ";
    text += getSubNameZE(CLandlordMain::instance()->GetHostPlayer()->m_nickName, kGreetedNameLength);
    text += "您好,\n";
    return text + LocalizedIt("KEY_LumoTalk_DouDiZhu_Font");
}

// Bubble and words each run their own copy, so both stay for 2 seconds and fade over the same 0.3.
engine::Action* ShowThenFade() {
    return sequence(delay(kTalkSeconds), fadeOut(kTalkFadeSeconds));
}

// Each firework draws for itself: two of the ten remainders start it, so about one in five fires
// per call and a call may fire none.
void FireSome(const std::vector<CFireFlower*>& fireworks) {
    for (CFireFlower* firework : fireworks) {
        if (std::rand() % 10 < 2) firework->StartFire();
    }
}

}  // namespace

void CLandSumHall::DelayLoad(float /*elapsed*/) {
    // Reading the flag also clears it, so the tip shows once per request even if the lobby is
    // entered again.
    if (std::exchange(Controller().m_showLoginTip, false)) Controller().ShowLoginTip();

    m_heroTouchArea =
        AddIrrButtonCom(layout::kSumHall, "LumoHeroBtn", std::bind_front(&CLandSumHall::OnTouchHero, this), this);
    if (m_heroTouchArea) {
        // Only the touch area is transparent; the mascot itself is drawn elsewhere. HeroTalk hangs
        // its bubble on this node, so the area must exist before the first talk is scheduled
        // below.
        m_heroTouchArea->setOpacity(0);
        m_heroTouchArea->setLocalZOrder(kHeroZOrder);
        PlaceOnStage(m_heroTouchArea);
    }
    AddAnimQuickBtn();
    // A lobby that has been left already must not take the broadcasts from the screen that is up.
    if (isVisible()) ShowMatchOrTicker();
    OpenKaiGuan();
    // The flag is set as it is read, so the unprompted talk is scheduled on the first pass only.
    // Later visits leave the mascot silent until it is tapped.
    if (!std::exchange(Controller().m_lobbyFirsts.mascotTalk, true)) HeroTalkFirst();
    Controller().ShowLoginReward();
}

// The quick-start button

void CLandSumHall::AddAnimQuickBtn() {
    // StartAnimQuickBtn and Sweep use the button unchecked, so they rely on this test.
    if (!m_quickStartButton) return;
    if (engine::Node* sparks = CreateParticle("Anim/particles/particle_button_green.plist", kSparksScale)) {
        sparks->setPosition(m_quickStartButton->getContentSize().width / 2, kSparksY);
        m_quickStartButton->addChild(sparks, kSparksZOrder);
    }
    AddDragsCom(m_quickStartButton, "GameHall14", "fla_youxi_kaishi", kOwnPlayCount, true);
    StartAnimQuickBtn();
}

void CLandSumHall::StartAnimQuickBtn() {
    // One round takes 3 seconds: the first sweep, 0.2 seconds, the second sweep, then 2.8 seconds
    // of rest. Two separate displays let the second start while the first may still be playing.
    m_quickStartButton->runAction(forever(sequence([this] { Sweep(m_sweeps[0]); }, delay(kSweepGapSeconds),
                                                   [this] { Sweep(m_sweeps[1]); }, delay(kSweepRestSeconds))));
}

// The reference lets the first round fill the slot in m_sweeps and later rounds replay the same
// display. The shift is applied only on creation; applied on each replay it would push the sweep
// further off every time.
void CLandSumHall::Sweep(engine::ArmatureDisplay*& sweep) {
    if (!sweep) {
        sweep = AddDragsCom(m_quickStartButton, "fla_dating7", "fla_huaguagn", kPlayOnce, false);
        if (sweep) sweep->setPosition(sweep->getPosition() + kSweepShift);
    }
    playDragonAll(sweep, kPlayOnce);
}

// The mascot

void CLandSumHall::HeroTalk(bool first) {
    if (m_heroBusy || !m_heroTouchArea) return;
    // The previous bubble has only faded out and is still a child, so it is removed before a new
    // one takes its name.
    m_heroTouchArea->removeChildByName(kBubble);
    engine::Sprite* bubble = AddSpriteCom(layout::kSumHall, kBubble, m_heroTouchArea);
    if (!bubble) return;
    // Set only once a bubble exists, because the bubble's own action is what clears it 2.3 seconds
    // later. Set any earlier, a failed creation would leave the mascot mute.
    m_heroBusy = true;
    bubble->runAction(sequence(ShowThenFade(), [this] { m_heroBusy = false; }));

    if (engine::Label* words = AddLabelCom(layout::kSumHall, "LumoTalk", bubble)) {
        words->setString(first ? LocalizedIt("KEY_LUMOTalk_Content_Font") : PersonalGreeting());
        words->runAction(ShowThenFade());
    }
}

void CLandSumHall::HeroTalkFirst() {
    // The busy test runs again inside HeroTalk when the delay ends. A tap after 1 second keeps the
    // mascot busy until 3.3, so the talk due at 2 is dropped.
    if (!m_heroBusy && m_heroTouchArea) m_heroTouchArea->runAction(after(kFirstTalkDelay, [this] { HeroTalk(true); }));
}

void CLandSumHall::OnTouchHero(engine::Widget* /*sender*/, engine::TouchPhase phase) {
    // Only the lifted finger counts; the other phases of the same touch are ignored.
    if (phase == engine::TouchPhase::kEnded) HeroTalk(false);
}

// The match notice, which takes the ticker's place

void CLandSumHall::ShowMatchOrTicker() {
    // The lobby may open in the middle of a match, so the stored state picks the display instead
    // of waiting for the next start or end.
    if (Controller().m_hallMatchState > 0) {
        OnHallMatchStart();
    } else {
        OnHallMatchOver();
    }
}

void CLandSumHall::OnHallMatchStart() {
    // A repeated start replaces the notice, so its base chip is refreshed and two labels never lie
    // on each other.
    m_topBar->removeChildByName(kMatchNotice);
    if (engine::Label* notice = AddLabelCom(layout::kSumHall, kMatchNotice, m_topBar)) {
        notice->setString(LocalizedIt("KEY_SumHall_BiSaiZhong_Font1") +
                          std::to_string(Controller().m_hallMatchBaseChip) +
                          LocalizedIt("KEY_SumHall_BiSaiZhong_Font2"));
    }
    m_ticker.StopBroadCast();
}

void CLandSumHall::OnHallMatchOver() {
    m_topBar->removeChildByName(kMatchNotice);
    StartBroadCast();
}

// Rewards

void CLandSumHall::AddEveryDateMoney(int amount) {
    Controller().LoadPackTexture(kAwardPack);
    CAddMoney* reward = CAddMoney::create();
    reward->setNumber(amount);
    // Moves the number left by half its width, so the size is read after setNumber. A width of 100
    // puts x at -386 - 50 = -436.
    reward->setPosition(kRewardPlace - engine::Vec2(reward->GetSize().width / 2, 0));
    m_topBar->addChild(reward, kRewardZOrder, "RewardNumber");
    reward->PlayAnim();
    // The shown balance is refreshed after 1.5 seconds, not together with the start of the
    // animation.
    runAction(after(kRewardSeconds, [this] { UpdateMoney(); }));
}

void CLandSumHall::UpdateZhouNianLogo() {
    const int number = Controller().m_zhouNianQing.years;
    // Numbers outside 4 to 9 leave the badge with the picture it has. For 5 the frame is
    // "AwardNum/win5.png", looked up after its pack has been loaded.
    if (!m_anniversaryBadge || number < kFirstBadgeNumber || number > kLastBadgeNumber) return;
    Controller().LoadPackTexture(kAwardPack);
    m_anniversaryBadge->setSpriteFrame("AwardNum/win" + std::to_string(number) + ".png");
}

void CLandSumHall::UpdateGetZhouNianRewardMoney() {
    // The card is looked up by name at the root, and when it is not open there is nothing to
    // update.
    if (auto* card = GetChildFromRoot<CLandlordZhouKa>(CLandlordZhouKa::kName)) card->OnGetReward();
}

void CLandSumHall::OnRegistSuccess() {
    RemovePopuUpView("CRegisterScene");
    RemovePopuUpViewIm("CUserInfoScene");
}

// Fireworks

void CLandSumHall::TimeOutForFireFlowerBack(float /*elapsed*/) {
    FireSome(m_fireFlowersBack);
}

void CLandSumHall::TimeOutForFireFlowerYuan(float /*elapsed*/) {
    FireSome(m_fireFlowersYuan);
}
