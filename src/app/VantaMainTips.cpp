// Short texts over whatever is on screen.
#include <utility>

#include "app/Localized.h"
#include "app/Popups.h"
#include "app/SceneBase.h"
#include "app/TopTip.h"
#include "app/VantaMain.h"
#include "engine/Director.h"
#include "foundation/PopuLayer.h"
#include "foundation/ProcessHUD.h"
#include "foundation/UserDefault.h"
#include "login/PhoneLogin.h"
#include "room/LandlordGameRoom.h"
#include "shop/LandlordStore.h"

namespace {

// Shows short texts as nodes with fixed names, so that a later call can find and remove an earlier
// tip by its name. Most of them hang on the running scene and pass through PlaceTip, which moves
// them to suit the store or the table. Results of a login go to the top tip instead, which opens
// on the ladder.
engine::Scene* Root() {
    return engine::director().getRunningScene();
}

std::string LoginSuccessText(LoginType type) {
    switch (type) {
        case LoginType::kGuest:
            return LocalizedIt("KEY_Login_Success_Tip_Client_Font");
        case LoginType::kPhone:
            return LocalizedIt("KEY_Login_Success_Tip_Mobile_Font");
        case LoginType::kWeChat:
            return LocalizedIt("KEY_Login_Success_Tip_Wechat_Font");
        case LoginType::kFacebook:
            return LocalizedIt("KEY_Login_Success_Tip_Facebook_Font");
        default:
            return {};
    }
}

}  // namespace

// Moves the tip only when the store is open or the table is showing; otherwise it stays where it
// was made. The store is asked first because it may lie over the table. Hands back the same tip.
VantaProcessHUD* CLandVantaMain::PlaceTip(VantaProcessHUD* hud) {
    CLandlordGameRoom* room = m_sceneType == SceneType::kGameRoom ? GetRoomScene() : nullptr;
    // The store covers every screen that opens it, the table too.
    if (auto* store = GetChildFromRoot<CLandlordStore>(kStorePopupName)) {
        hud->setPosition(store->PlaceForTip(hud->GetBoxSize()));
    } else if (room && room->isVisible()) {
        hud->setPosition(room->PlaceForTip(hud->GetBoxSize()));
    }
    return hud;
}

void CLandVantaMain::AddTipMsg(const std::string& text, float seconds) {
    // The result replaces the notice that something is in progress.
    DeleteTipMsg(kBusyTipName);
    PlaceTip(ShowTipStatus(text, seconds, Root(), kStatusTipName));
}

// The tip is a child of the current screen and is hidden along with it. enterNextScene calls this
// after the switch, so the text lands on the hall just entered.
void CLandVantaMain::AddTipMsgParent(const std::string& text, float seconds) {
    PlaceTip(ShowTipStatus(text, seconds, m_curScene, kStatusTipName));
}

void CLandVantaMain::AddScreenTipMsg(const std::string& text, float seconds) {
    DeleteTipMsg(kBusyTipName);
    DeleteTipMsg(kStatusTipName);  // The same words twice at once would read as two refusals.
    // This name is the one ShowLayer deletes when the screen is left, so the text does not follow
    // the player to the next screen.
    PlaceTip(ShowTipStatus(text, seconds, Root(), kScreenTipName));
}

void CLandVantaMain::AddTipMsgInprocess(const std::string& text, float seconds) {
    PlaceTip(ShowTipInProcess(text, seconds, Root(), kBusyTipName));
}

void CLandVantaMain::AddNetConnectError(const std::string& text, float seconds) {
    // Stays silent on the login screen. It shares its tip name with ShowLoginRefusal, which shows
    // on any screen.
    if (m_sceneType != SceneType::kLogin) PlaceTip(ShowTipStatus(text, seconds, Root(), kLoginErrorTipName));
}

void CLandVantaMain::ShowLoginRefusal(const std::string& text) {
    PlaceTip(ShowTipStatus(text, kShortTipSeconds, Root(), kLoginErrorTipName));
}

void CLandVantaMain::AddTopTipMsg(const std::string& text, float seconds) {
    // The previous top tip goes first, so two never overlap.
    RemovePopuUpViewIm(kTopTipName);
    CTopTip* tip = CTopTip::create();
    OpenOnLadder(tip, popups::kTopTip);
    tip->Play(text, seconds);
}

void CLandVantaMain::ShowLoginTip() {
    // SetHallLoginStatus stores this type once the login is through, so the tip must be shown
    // after that.
    const auto type = static_cast<LoginType>(TQUserDefault::getInstance()->getIntegerForKey(setting::kLoginType));
    // Reading the refusal also clears it, so the fallback is announced once. After a refused phone
    // login that ended as a guest, the fallback text appears, and in the lobby the phone form
    // opens again.
    const LoginType refused = std::exchange(m_refusedLogin, LoginType::kNone);
    if (type != LoginType::kGuest || refused == LoginType::kNone) {
        return AddTopTipMsg(LoginSuccessText(type), kShortTipSeconds);
    }
    // The player asked for another account: what they play in now must not pass for it.
    AddTopTipMsg(LocalizedIt("KEY_Login_Guest_Fallback_Tip"), kTipSeconds);
    if (refused == LoginType::kPhone && m_sceneType == SceneType::kSumHall) {
        OpenOnLadder(CPhoneLogin::create(), popups::kPhoneLogin);
    }
}

void CLandVantaMain::DeleteTipMsg(const std::string& name) {
    // Without a running scene there is nothing to remove.
    if (Root()) Root()->removeChildByName(name);
}
