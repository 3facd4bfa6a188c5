// The replies to the account forms: registration, password reset, profile, avatar and agent.
#include <optional>
#include <utility>

#include "app/Localized.h"
#include "foundation/GameEngine.h"
#include "foundation/Intentions.h"
#include "foundation/PopuLayer.h"
#include "foundation/ServerWords.h"
#include "foundation/UserDefault.h"
#include "halls/SumHall.h"
#include "login/BindAgenScene.h"
#include "login/ForgetPassWordScene.h"
#include "protocol/HandlerSupport.h"

using namespace protocol;

namespace {

constexpr float kBriefTipSeconds = 1.0f;
constexpr float kNameTipSeconds = 2.0f;

/// The settings store keeps the password encrypted.
void StoreCredentials(const PhoneAccount& credentials) {
    TQUserDefault::getInstance()->setStringForKey(setting::kAccountName, credentials.phone);
    TQUserDefault::getInstance()->setStringForKey(setting::kPassword, credentials.password);
}

/// The credentials of the reset that was pending, if one was.
std::optional<PhoneAccount> EndPasswordReset() {
    PhoneAccount reset{std::exchange(Controller().m_changePasswdPhone, {}), Controller().GetChangePasswd()};
    Controller().SetChangePasswd({});
    if (reset.password.empty()) return std::nullopt;
    return reset;
}

}  // namespace

int CNetSystem::ProcessMobileRegist(BodyReader& in) {
    const auto pending = std::exchange(Controller().m_pendingRegistration, std::nullopt);
    const int status = in.Int();
    const std::string reason = in.Text();
    if (status != kSuccess) {
        // The request marked the session as a phone login, which would make the next real one look like a repeat.
        Controller().SetLastLoginType(StoredLoginType());
        // The form stays with what was typed, and the server's reason says what to change or how long to wait.
        Controller().AddTipMsg(reason.empty() ? LocalizedIt("str_mobile_regist_failed") : ServerWordsForReader(reason),
                               kShortTipSeconds);
        return 0;
    }
    if (pending) StoreCredentials(*pending);
    Controller().SetHallLoginStatus(HallStatus::kLoggedIn);
    ShowTip("str_mobile_regist_success", kShortTipSeconds);
    if (!InScene(SceneType::kSumHall)) Controller().JugleEnterSumHall(true);
    if (auto* lobby = Lobby()) lobby->OnRegistSuccess();
    return 0;
}

int CNetSystem::ProcessForgetMobileNo(BodyReader& in) {
    const int status = in.Int();
    const std::string message = in.Text();
    const auto pending = EndPasswordReset();
    if (status == kSuccess) {
        // The form holds the code and the new password, which have served.
        RemovePopuUpView(CForgetPassWordScene::kName);
        if (InScene(SceneType::kLogin)) {
            Controller().JugleEnterSumHall(true);
        } else if (InScene(SceneType::kSumHall)) {
            RemovePopuUpViewIm("CUserInfoScene");
        }
        if (pending) StoreCredentials(*pending);
        Controller().LoginGameByType(LoginType::kPhone);
    }
    Controller().AddTipMsg(ServerWordsForReader(message), kShortTipSeconds);
    return 0;
}

int CNetSystem::ProcessUserInfoChange(BodyReader& in) {
    if (in.Int() == kSuccess)
        Controller().AddTopTipMsg(LocalizedIt("str_change_user_header_success"), kBriefTipSeconds);
    return 0;
}

int CNetSystem::ProcessUserInfoChangeJson(BodyReader& in) {
    return ProcessUserInfoChange(in);
}

int CNetSystem::ProcessReplyChangeUserName(BodyReader& in) {
    constexpr int kChanged = 1;
    if (in.Short() != kChanged) {
        ShowTip("str_name_change_failed", kNameTipSeconds);
        return 0;
    }
    ShowTip("str_name_change_success", kNameTipSeconds);
    HostPlayer().m_nickName = in.Text();
    return 0;
}

int CNetSystem::ProcessReceiveSetSexRely(BodyReader& in) {
    Controller().AddTipMsg(
        in.Int() <= 0 ? ReaderText("修改性别成功", "修改性別成功") : ReaderText("修改性别失败", "修改性別失敗"),
        kBriefTipSeconds);
    return 0;
}

int CNetSystem::ProcessUploadUserHeader(BodyReader& in) {
    if (in.Byte() != kSuccess) return 0;
    g_MyUserData->setHeaderID(kOwnPictureAvatar);
    HostPlayer().m_headerId = kOwnPictureAvatar;
    if (m_showUploadTip) Controller().AddTopTipMsg(LocalizedIt("str_upload_success"), kTipSeconds);
    return 0;
}

int CNetSystem::ProcessBindAgenInfo(BodyReader& in) {
    if (const int agentId = in.Int(); agentId > 0) g_MyUserData->setDaiLiID(agentId);
    return 0;
}

int CNetSystem::ProcessBindAgenReply(BodyReader& in) {
    const int agentId = in.Int();
    if (agentId <= 0) {
        Controller().AddTipMsg(ReaderText("绑定失败[代理ID错误]", "綁定失敗[代理ID錯誤]"), kTipSeconds);
        return 0;
    }
    kfSVar info;
    info["AgenID"] = agentId;
    if (auto* popup = GetChildFromRoot<CBindAgenScene>(CBindAgenScene::kName)) popup->InitAlter(info);
    Controller().AddTipMsg(ReaderText("绑定成功", "綁定成功"), kTipSeconds);
    g_MyUserData->setDaiLiID(agentId);
    return 0;
}

int CNetSystem::ProcessReceiveBugRely(BodyReader& in) {
    if (in.Byte() == kSuccess) Controller().OnHandleBuyReply();
    return 0;
}

// The client has no use for what these two carry.

int CNetSystem::ProcessBankAccount(BodyReader& /*in*/) {
    return 0;
}

int CNetSystem::ProcessAliBabaBind(BodyReader& /*in*/) {
    return 0;
}
