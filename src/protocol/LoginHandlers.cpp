// The replies that complete a login: its result, the account, the statistics and the addresses that come with it.
#include <optional>
#include <utility>

#include "app/Localized.h"
#include "app/Popups.h"
#include "base/Clock.h"
#include "engine/Json.h"
#include "foundation/CirSprite.h"
#include "foundation/GameEngine.h"
#include "foundation/JsonFields.h"
#include "foundation/ServerWords.h"
#include "foundation/UserDefault.h"
#include "halls/SumHall.h"
#include "login/LoginScene.h"
#include "protocol/HandlerSupport.h"

using namespace protocol;

namespace {

/// No address is this short; the server sends such a text, "NULL" for one, for a player without a picture.
constexpr std::size_t kLongestPlaceholderUrl = 5;

struct SocialAccounts {
    std::string facebook;
    std::string line;
    std::string wechat;
    std::string momo;
};

struct AccountData {
    int avatarId = 0;
    int userId = 0;
    int money = 0;
    std::string nickName;
    std::string session;
    int sex = 0;
    std::string headUrl;
    int age = 0;
    int countryId = 0;
    int onlineSeconds = 0;
    SocialAccounts social;
};

std::string ReadTextOrNull(BodyReader& in) {
    std::string text = in.Text();
    return text == "NULL" || text == "null" ? std::string() : text;
}

AccountData ReadAccountData(BodyReader& in) {
    AccountData account;
    account.avatarId = in.Int();
    account.userId = in.Int();
    account.money = in.Int();
    account.nickName = in.Text();
    account.session = in.Text();
    account.sex = in.Int();
    account.headUrl = in.Text();
    in.Long();
    in.Long();
    in.Byte();
    account.age = in.Short();
    account.countryId = in.Short();
    account.onlineSeconds = in.Int();
    account.social = {ReadTextOrNull(in), ReadTextOrNull(in), ReadTextOrNull(in), ReadTextOrNull(in)};
    return account;
}

void StoreSocialAccounts(const SocialAccounts& social) {
    g_MyUserData->setFacebook(social.facebook);
    g_MyUserData->setLineAccount(social.line);
    g_MyUserData->setWechat(social.wechat);
    g_MyUserData->setMomo(social.momo);
}

void StoreInLocalRecord(const AccountData& account) {
    g_MyUserData->setDaiLiID(0);
    g_MyUserData->SetSex(account.sex);
    g_MyUserData->setNickName(account.nickName);
    g_MyUserData->SetHeadUrl(account.headUrl);
    g_MyUserData->setAge(account.age);
    g_MyUserData->setCountryID(Controller().m_platInfo.countryCode);
    g_MyUserData->setOnlineSumTime(account.onlineSeconds);
    g_MyUserData->StartOnlineClock();
    StoreSocialAccounts(account.social);
}

void StoreInHostPlayer(const AccountData& account) {
    CLandlordPlayer& host = HostPlayer();
    host.m_userId = account.userId;
    host.m_userMoney = account.money;
    host.m_nickName = account.nickName;
    host.m_sex = account.sex;
    host.m_headerId = account.avatarId;
    host.m_headUrl = account.headUrl;
}

void FinishGuestLogin(const std::string& nickName) {
    // A guest who chose no name is known to the server by the device's.
    if (nickName == Controller().GetDeviceName()) {
        HostPlayer().m_nickName = ReaderText("游客", "遊客");
    }
    if (std::exchange(Controller().m_firstVisitor, false)) {
        TQUserDefault::getInstance()->setIntegerForKey(setting::kIsFirstLogin, 0);
    }
}

void AnnounceLogin() {
    if (StoredLoginType() != LoginType::kGuest) Controller().m_refusedLogin = LoginType::kNone;
    if (InScene(SceneType::kSumHall)) {
        Controller().ShowLoginTip();
    } else if (InScene(SceneType::kLogin)) {
        Controller().m_showLoginTip = true;
    } else if (Controller().m_refusedLogin != LoginType::kNone) {
        // Elsewhere the login goes unannounced, but not that it is a guest's.
        Controller().ShowLoginTip();
    }
}

/// Null unless the login scene is up.
CLoginScene* LoginScreen() {
    return InScene(SceneType::kLogin) ? static_cast<CLoginScene*>(Controller().m_curScene) : nullptr;
}

/// A member of the JSON object in the body. Nothing when the body holds no object, or the member is of the wrong kind.
std::optional<std::string> ReadJsonText(BodyReader& in, const char* member) {
    const Json::Value object = engine::json::parse(in.Text());
    if (!object.isObject()) return std::nullopt;
    const Json::Value& value = object[member];
    if (value.isArray() || value.isObject()) return std::nullopt;
    return JsonToString(object, member);
}

}  // namespace

int CNetSystem::ProcessLoginPlat(BodyReader& in) {
    const int status = in.Int();
    const std::string message = in.Text();
    m_deferredLoginType = LoginType::kNone;
    if (status == kSuccess) {
        RequirePersionalInfo();
        return 0;
    }
    // Fall back to a guest: the main loop reconnects in three seconds and logs in by the stored type. The player
    // must read why, and must not take the guest account for the one that they asked for.
    Controller().m_lastHallConnectTime = base::WallSeconds();
    Controller().ShowLoginRefusal(ServerWordsForReader(message));
    if (Controller().m_firstVisitor && Controller().m_lastLoginType == LoginType::kGuest) {
        // A new guest's account that the server did not make: the first-login board stays with the player's choices,
        // and only the player's next tap asks again.
        Controller().DeleteTipMsg(kBusyTipName);
        CloseHallConnection();
        return 0;
    }
    if (Controller().m_lastLoginType != LoginType::kGuest) Controller().m_refusedLogin = Controller().m_lastLoginType;
    // A device's first guest is a new account, and takes nothing of the one that was refused or came before.
    if (Controller().m_firstVisitor) HostPlayer().SetNickName("");
    TQUserDefault::getInstance()->setIntegerForKey(setting::kLoginType, static_cast<int>(LoginType::kGuest));
    // Not on this connection, which closes here: the server would answer where nothing reads any more, and the day's
    // reward that it pays with the first login of the day would go unseen.
    Controller().LoginOnNextConnection(LoginType::kGuest);
    CloseHallConnection();
    return 0;
}

int CNetSystem::ProcessAccountData(BodyReader& in) {
    AccountData account = ReadAccountData(in);
    m_session = account.session;
    m_userId = account.userId;
    g_MyUserData->SetID(account.userId);
    g_MyUserData->setHeaderID(account.avatarId);
    Controller().SetHallLoginStatus(HallStatus::kLoggedIn);

    account.headUrl = SettleAvatar(account.headUrl);
    StoreInLocalRecord(account);
    if (account.countryId != Controller().m_platInfo.countryCode) {
        RequireChangeCountry(Controller().m_platInfo.countryCode);
    }
    UpdateGlobalOnlineSprite(account.headUrl);
    RequireLoginLists();
    SendHeldRequests();
    SendHeldReports();

    StoreInHostPlayer(account);
    // A new guest waits on the first-login board until the server has kept the account.
    const bool newGuestWaits = Controller().m_firstVisitor && InScene(SceneType::kLogin) &&
                               Controller().m_curScene->getChildByName(popups::kGuestBoard.name) != nullptr;
    if (StoredLoginType() == LoginType::kGuest) FinishGuestLogin(account.nickName);
    AnnounceLogin();
    if (newGuestWaits) {
        Controller().DeleteTipMsg(kBusyTipName);
        Controller().JugleEnterSumHall(true);
    }
    Controller().UpdateMoneyUser(account.money);
    if (auto* lobby = Lobby()) {
        lobby->OnUpdateUserInfo();
        lobby->UpdateUserHeader();
    }
    if (auto* login = LoginScreen()) login->OnAccountData();
    // A table left while its server was away: the room is asked again, as after a cut, and either the hand goes on
    // or the player hears that it is over.
    if (m_handToResume && !InScene(SceneType::kGameRoom) && !g_RoomConfig.m_roomAddress.empty()) {
        Controller().JugleEnterGameRoom(true);
    }
    return 0;
}

std::string CNetSystem::SettleAvatar(std::string headUrl) {
    const auto report = [&](const std::string& url) {
        g_MyUserData->setHeaderID(kOwnPictureAvatar);
        RequestUploadUserHeader(0, url);
        m_showUploadTip = false;
        headUrl = url;
    };

    // A picture uploaded while the hall was away is the player's; the server hears of it when the held report goes.
    if (std::string held = HeldAvatarAddress(); !held.empty()) {
        g_MyUserData->setHeaderID(kOwnPictureAvatar);
        headUrl = std::move(held);
    }
    auto& upload = Controller().m_avatarUpload;
    if (upload.wanted && !g_MyUserData->GetLocalHeadUrl().empty()) {
        g_MyUserData->setHeaderID(kOwnPictureAvatar);
        Controller().PushUserHeaderImg();
    }
    if (upload.inFlight && !g_MyUserData->GetHeadUrl().empty()) {
        report(g_MyUserData->GetHeadUrl());
        upload.inFlight = false;
    }
    if (StoredLoginType() == LoginType::kFacebook && headUrl.size() <= kLongestPlaceholderUrl) {
        report(Controller().m_facebookLogin.pictureUrl);
        g_MyUserData->SetLocalHeader("");
    }
    return headUrl;
}

void CNetSystem::RequireLoginLists() {
    RequireDuiHuanInfo();
    RequireGetMatchList();
    RequireGetMatchRewardList();
    RequireMatchGetGiftList();
    RequireMatchMyGiftList();
    RequireIsMatchStart();
    RequireRankingList();
    RequireMatchIsBaoMing();
    RequireXunBuSiRankingList();
}

int CNetSystem::ProcessPreInfo(BodyReader& in) {
    if (const auto url = ReadJsonText(in, "UploadHeaderURL")) Controller().m_avatarUpload.url = *url;
    return 0;
}

int CNetSystem::ProcessLoginJsonData(BodyReader& in) {
    if (const auto url = ReadJsonText(in, "payurl")) Controller().m_serverAddress = *url;
    return 0;
}

int CNetSystem::ProcessPersionalInfo(BodyReader& in) {
    const int wins = in.Int();
    const int losses = in.Int();
    HostPlayer().SetUserWinTimes(wins, losses);
    HostPlayer().m_userScore = in.Int();
    HostPlayer().m_exp = in.Int();
    const int level = in.Int();
    HostPlayer().SetUserLevel(level, LanguageCode());
    RequireUpLoadClientVersion();

    g_MyUserData->setWinTimes(wins);
    g_MyUserData->setLostTimes(losses);
    g_MyUserData->setLevel(level);
    g_MyUserData->setIQ(in.Int());
    g_MyUserData->setBestBei(in.Int());
    g_MyUserData->setBestWin(in.Int());
    Controller().m_masterList.ownRank = in.Int();
    g_MyUserData->setAge(in.Int());
    g_MyUserData->setCountryID(in.Int());
    g_MyUserData->setOnlineSumTime(in.Int());
    if (Controller().GetHallLoginStatus() == HallStatus::kLoggedIn) g_MyUserData->StartOnlineClock();
    StoreSocialAccounts({in.Text(), in.Text(), in.Text(), in.Text()});
    if (auto* lobby = Lobby()) lobby->OnUpdateUserInfo();
    if (auto* login = LoginScreen()) login->OnPersionalInfo();
    return 0;
}

int CNetSystem::ProcessReplyLoginServer(BodyReader& in) {
    constexpr int kNoSuchAccount = 1;
    constexpr int kWrongPassword = 2;
    switch (in.Short()) {
        case kSuccess:
            break;
        case kNoSuchAccount:
            Controller().AddTipMsg(ReaderText("此账号不存在, 谢谢!", "此賬號不存在, 謝謝!"), kTipSeconds);
            break;
        case kWrongPassword:
            Controller().AddTipMsg(ReaderText("密码错误", "密碼錯誤"), kTipSeconds);
            break;
        default:
            Controller().AddTipMsg(ReaderText("未知错误", "未知錯誤"), kTipSeconds);
    }
    return 0;
}
