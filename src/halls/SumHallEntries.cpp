// What the lobby's buttons do: each opens a popup or leads to another screen.
#include "app/Localized.h"
#include "app/OperatorValues.h"
#include "app/Popups.h"
#include "app/VantaMain.h"
#include "app/platform/SysPublic.h"
#include "engine/platform/OpenUrl.h"
#include "engine/ui/Button.h"
#include "foundation/Intentions.h"
#include "foundation/UserData.h"
#include "halls/HallActions.h"
#include "halls/SumHall.h"
#include "help/LandlordHelpBoard.h"
#include "login/BindAgenScene.h"
#include "protocol/NetSystem.h"
#include "rankings/LandRankingMaster.h"
#include "rankings/LandlordLevelBoard.h"
#include "rankings/LandlordUserInfo.h"
#include "rewards/GongGao.h"
#include "rewards/HuoDong.h"
#include "rewards/LandlordZhouKa.h"
#include "rewards/LuckTurn.h"
#include "shop/LandlordDuiHuan.h"
#include "shop/LandlordShouChong.h"
#include "widgets/BoardFrame.h"
#include "widgets/ButtonFeedback.h"

using engine::TouchPhase;
using engine::Widget;

namespace {

constexpr int kWheelCountdown = 24;

// Shared by the avatar and the button that frames it, so that both tint alike under one press.
constexpr Feedback kAvatarFeedback = Feedback::Tint(160);
constexpr Feedback kLevelFeedback = Feedback::kLight.Scaled(1.06F, 0.05F, 0.1F, 0.05F);

}  // namespace

// The ways to a table

void CLandSumHall::OnEnterRoomButton(Widget* sender, TouchPhase phase) {
    // The press carries the same intention that OnReturnCallBack tests, which is how a quick start
    // still awaiting its table keeps the back key from leaving the lobby. Unlike the two hall
    // entries below, this one does not call LeaveFor: the lobby stays up while the request is out.
    if (!RequestReleased(sender, phase, Feedback::kScale, Intention::kTakeSeat)) return;
    CLandVantaMain::instance()->AddTipMsgInprocess(LocalizedIt("str_match_game_room"), kTipSeconds);
    RequestQuickStart();
}

void CLandSumHall::OnEnterClasscialHall(Widget* sender, TouchPhase phase) {
    // LeaveFor notes the next scene and slides the panels out; the change itself waits for the
    // hide's callback. From then on m_leaving makes OnReturnCallBack ignore the back key, so it
    // cannot replace this choice with the login scene.
    if (ButtonReleased(sender, phase, Feedback::kScale)) LeaveFor(NextScene::kGameHall);
}

void CLandSumHall::OnEnterBiSai(Widget* sender, TouchPhase phase) {
    if (ButtonReleased(sender, phase, Feedback::kScale)) LeaveFor(NextScene::kBiSai);
}

// The player

void CLandSumHall::OnUserHeaderBtn(Widget* sender, TouchPhase phase) {
    // The avatar is a separate node under its frame and gets no touches from this button, so the
    // press is passed on to it. This stands before the release test because the avatar has to
    // follow the other phases too, not just the last one.
    ShowPress(m_avatar, phase, kAvatarFeedback);
    if (!ButtonReleased(sender, phase, kAvatarFeedback)) return;
    // A popup opens over the lobby without LeaveFor, so the panels stay in place and m_leaving is
    // untouched.
    OpenOnLadder(CLandlordUserInfo::create(), popups::kProfile);
}

void CLandSumHall::OnLevelConfig(Widget* sender, TouchPhase phase) {
    if (!ButtonReleased(sender, phase, kLevelFeedback)) return;
    OpenOnLadder(CLandlordLevelBoard::create(), popups::kLevelBoard);
}

void CLandSumHall::OnBindAgentCallBack(Widget* sender, TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kClick)) return;
    kfSVar agent;
    // Read at the press and not when the lobby is built, so the popup gets the id that the user
    // data holds now.
    agent["AgenID"] = g_MyUserData->getDaiLiID();
    OpenOnLadder(CBindAgenScene::create(agent), popups::kBindAgent);
}

// Rankings

void CLandSumHall::OnMasterRankingBtnCallBack(Widget* sender, TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kGrey)) return;
    // Asked for on each opening, before the board is created.
    CNetSystem::instance()->RequireMasterRankingList();
    OpenOnLadder(CLandRankingMaster::create(), popups::kMasterRanking);
}

// The shop

void CLandSumHall::OnEnterDDZStore(Widget* sender, TouchPhase phase) {
    // The raw phase is forwarded with no release test here, because OnAddCoin is itself a touch
    // handler, bound directly to the top bar's add-money button. Both buttons thus behave alike.
    OnAddCoin(sender, phase);
}

void CLandSumHall::OnEnterDuiHuanStore(Widget* sender, TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kScale)) return;
    OpenOnLadder(CLandlordDuiHuan::create(), popups::kExchange);
}

void CLandSumHall::OnShouChongCallBack(Widget* sender, TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kScale)) return;
    OpenOnLadder(CLandlordShouChong::create(), popups::kFirstRecharge);
}

// Notices and rewards

void CLandSumHall::OnEnterGongGao(Widget* sender, TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kScale)) return;
    OpenOnLadder(CLandlordGongGao::create(), popups::kNotices);
}

void CLandSumHall::OnEnterHuoDong(Widget* sender, TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kScale)) return;
    OpenOnLadder(CLandlordHuoDong::create(), popups::kActivity);
}

void CLandSumHall::OnEnterHelpUser(Widget* sender, TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kScale)) return;
    OpenOnLadder(CLandlordHelpBoard::create(), popups::kHelp);
}

void CLandSumHall::OnZhouNianQingCallBack(Widget* sender, TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kClick)) return;
    OpenOnLadder(CLandlordZhouKa::create(), popups::kAnniversary);
}

void CLandSumHall::OnZhuanPanBtnCallBack(Widget* sender, TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kClick)) return;
    const LuckTurnInfo& luck = CLandVantaMain::instance()->m_luckTurn;
    // Starts from the gifts and gains two keys below, so that updateUI receives gifts, countdown
    // and free spins in one value.
    kfSVar info = luck.gifts;
    info["countdownTime"] = kWheelCountdown;
    info["freetimes"] = luck.freeSpins;
    CLuckTurn* wheel = CLuckTurn::create();
    // Tested here, unlike in the other entries, because the wheel is used again after it is
    // opened, to fill it.
    if (!wheel) return;
    OpenOnLadder(wheel, popups::kLuckyWheel);
    wheel->updateUI(info);
}

// Without a button

void CLandSumHall::OnEnterTitleBtn(Widget* sender, TouchPhase phase) {
    // The result is dropped on purpose of the call alone: the press gets its feedback and nothing
    // opens.
    ButtonReleased(sender, phase, Feedback::kScale);
}

void CLandSumHall::OnTexasBtnCallBack(Widget* sender, TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kClick)) return;
    const OperatorValues& values = GetOperatorValues();
    // Any answer but 0 counts as installed and launches the game by its URL scheme. Otherwise its
    // store page opens, and if the operator has set no page the press does nothing.
    if (kfSysPublic::instance()->IsApplicationAvilible(values.siblingPackageId) != 0) {
        kfSysPublic::instance()->LaunchAppURL(values.siblingUrlScheme);
    } else if (!values.siblingStorePageUrl.empty()) {
        engine::openUrl(values.siblingStorePageUrl);
    }
}
