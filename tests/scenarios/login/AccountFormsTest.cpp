#include "app/Popups.h"
#include "engine/ui/Button.h"
#include "foundation/SVar.h"
#include "foundation/UserData.h"
#include "login/BindAgenScene.h"
#include "login/ForgetPassWordScene.h"
#include "login/PhoneLogin.h"
#include "login/RegisterScene.h"
#include "rankings/LandlordUserInfo.h"
#include "rewards/LoginReward.h"
#include "rewards/MainJuQing.h"
#include "scenarios/login/LoginTest.h"
#include "standin/Password.h"
#include "widgets/CoinNode.h"

namespace {

using namespace support;
using standin::kSamplePassword;
using standin::kSamplePhone;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr char kNewPhone[] = "13912345678";

class AccountForms : public LoginTest {
protected:
    void OpenPhoneLogin() {
        Launch();
        Tap("MobileLoginBtn");
    }

    void FillCodeForm(std::string_view phone, std::string_view code, std::string_view password) {
        Type("AccountField", phone);
        Type("AuthCodeField", code);
        Type("PassWordField", password);
    }

    std::string TextIn(std::string_view box) const { return Get<engine::EditBox>(box)->getText(); }
    std::string ShownCoins() const { return dynamic_cast<CCoinNode&>(*Get("CoinNode")->getChildren().at(0)).GetText(); }
};

TEST_F(AccountForms, APhoneLoginIsCheckedRefusedRetriedAndRepeatedAtTheNextStart) {
    OpenPhoneLogin();
    EXPECT_EQ(TipAfter("Login"), "手机号码不能为空");
    Type("AccountField", kSamplePhone);
    EXPECT_EQ(TipAfter("Login"), "密码不能为空");
    EXPECT_EQ(Stored(setting::kAccountName), "");

    // The refusal comes while the login scene is still up, and stays for its time over the lobby that follows.
    ForgetHistory();
    Type("PasswordField", "wrong");
    Tap("Login");
    WaitForText("账号或密码错误");
    WaitForScene(SceneType::kSumHall);
    EXPECT_TRUE(ShowsText("账号或密码错误"));
    WaitUntilLoggedIn();
    EXPECT_NE(Server().Player()->phone, kSamplePhone);
    EXPECT_NE(Host().m_nickName, "包身工");

    // The guest account says what it is, and the form comes back with the number.
    WaitFor("CPhoneLogin/Login");
    EXPECT_THAT(Tips(), Contains("[游客]  未能登录所选账号, 现在是游客账号"));
    EXPECT_THAT(Tips(), Not(Contains("[游客]  登录成功")));
    EXPECT_EQ(TextIn("AccountField"), kSamplePhone);
    Wait(2s);
    EXPECT_FALSE(ShowsText("账号或密码错误"));

    ForgetHistory();
    Type("PasswordField", kSamplePassword);
    Tap("Login");
    WaitUntilGone("PhoneLoginNode");
    WaitUntil([] { return Host().m_nickName == "茶亭主人"; }, "the phone account");
    Wait(1s);
    EXPECT_THAT(Tips(), Contains("[手机]  登录成功"));
    EXPECT_FALSE(IsShown("PhoneLoginNode"));

    Restart();
    WaitUntilLoggedIn();
    EXPECT_EQ(Host().m_nickName, "茶亭主人");
}

// Refused again over the lobby, or in the other script, the player reads it just the same.
// Over the lobby the form goes at the first tap on its login button, which lies over the quick start. The second tap
// of a double click, however soon it comes, reaches nothing: the player is not seated.
TEST_F(AccountForms, ADoubleClickOnLoginOverTheLobbyStartsNoGame) {
    OpenPhoneLogin();
    Type("AccountField", kSamplePhone);
    Type("PasswordField", "wrong");
    Tap("Login");
    WaitForScene(SceneType::kSumHall);
    WaitUntilLoggedIn();
    for (int framesApart = 1; framesApart <= 6; ++framesApart) {
        SCOPED_TRACE(framesApart);
        if (framesApart > 1) OpenOnLadder(CPhoneLogin::create(), popups::kPhoneLogin);
        WaitFor("CPhoneLogin/Login");
        Type("PasswordField", kSamplePassword);
        DoubleTap("CPhoneLogin/Login", framesApart);
        WaitUntilGone("PhoneLoginNode");
        Wait(1s);
        EXPECT_THAT(Requests(Request::kQuickStart), IsEmpty());
        EXPECT_EQ(Controller().GetSceneType(), SceneType::kSumHall);
    }
    EXPECT_EQ(Host().m_nickName, "茶亭主人");
}

TEST_F(AccountForms, ARefusalOverTheLobbyIsReadInEitherScript) {
    LogIn({.locale = "zh_TW"});
    const int guest = Server().Player()->id;
    SetSetting(setting::kAccountName, kSamplePhone);
    OpenOnLadder(CPhoneLogin::create(), popups::kPhoneLogin);
    for (int attempt = 0; attempt < 2; ++attempt) {
        ForgetHistory();
        Type("PasswordField", "wrong");
        Tap("Login");
        WaitForText("賬號或密碼錯誤");  // The server's words, which it writes in simplified characters.
        WaitFor("CPhoneLogin/Login");
        EXPECT_THAT(Tips(), Contains("[遊客]  未能登入所選賬號, 現在是遊客賬號"));
        EXPECT_EQ(Server().Player()->id, guest);
    }
}

// The guest that a refused phone login falls back to logs in on a connection of its own, where its day's reward is
// heard: the board shows after the story, over the form that came back, and neither hides the other for good.
TEST_F(AccountForms, TheGuestOfARefusedPhoneLoginIsShownItsDailyReward) {
    Server().GetLobby().dailyReward = 1'000;
    SetSetting(setting::kShowStory, 1);
    OpenPhoneLogin();
    Type("AccountField", kSamplePhone);
    Type("PasswordField", "wrong");
    Tap("Login");
    WaitForText("账号或密码错误");
    WaitUntilLoggedIn();
    WaitFor(CLandlordMainJuQing::kName);
    Wait(1s);
    Tap("QuickStartSave");

    WaitFor(CLoginReward::kName);
    EXPECT_EQ(TextOf("RewardMoney"), "+1000 金币");
    EXPECT_EQ(g_MyUserData->GetMoney(), Server().Player()->coins);
    WaitUntilComeIn();
    Tap(engine::Vec2(60, 60));
    WaitUntilGone(CLoginReward::kName);
    WaitUntil([this] { return ShownCoins() == "11,000"; }, "the coins with the reward");

    // The form is still there for the account that the player asked for.
    WaitFor("CPhoneLogin/Login");
    EXPECT_EQ(TextIn("AccountField"), kSamplePhone);
    Type("PasswordField", kSamplePassword);
    Tap("Login");
    WaitUntil([] { return Host().m_nickName == "茶亭主人"; }, "the phone account");
    EXPECT_EQ(Requests(Request::kGuestLogin).size(), 1U);
}

// The form's register button lies where the login scene's phone button was: the second tap of a double tap on that
// button, even one as slow as a person's, is not a tap on the form that it opened.
TEST_F(AccountForms, ADoubleTapOnThePhoneLoginOpensTheLoginForm) {
    Launch();
    for (const int framesApart : {0, 3, 6}) {
        SCOPED_TRACE(framesApart);
        DoubleTap("MobileLoginBtn", framesApart);
        Wait(1s);
        EXPECT_TRUE(IsShown("CPhoneLogin/Login"));
        EXPECT_FALSE(IsShown(CRegisterScene::kName));
        PressBack();
        Wait(1s);
        ASSERT_FALSE(IsShown("CPhoneLogin"));
        ASSERT_FALSE(IsShown(CRegisterScene::kName));
    }
    // Once the form is up, its register button opens the registration.
    Tap("MobileLoginBtn");
    Tap("CPhoneLogin/Register");
    WaitFor(CRegisterScene::kName);
}

TEST_F(AccountForms, RememberingOnlyDecidesWhetherThePasswordIsFilledIn) {
    SetSetting(setting::kAccountName, kSamplePhone);
    OpenPhoneLogin();
    TQUserDefault::getInstance()->setStringForKey(setting::kPassword, kSamplePassword);
    const auto reopen = [this] {
        Tap("Close");
        WaitUntilGone("PhoneLoginNode");
        Tap("MobileLoginBtn");
    };
    reopen();
    EXPECT_EQ(TextIn("AccountField"), kSamplePhone);
    EXPECT_EQ(TextIn("PasswordField"), kSamplePassword);

    Tap("RememberPassword");
    reopen();
    EXPECT_FALSE(IsShown("CheckGou"));
    EXPECT_EQ(TextIn("PasswordField"), "");
    Tap("Login");
    WaitUntilLoggedIn();
    EXPECT_EQ(Server().Player()->phone, kSamplePhone);
}

TEST_F(AccountForms, TheThreeTextsAreCheckedInOrderAndByBytes) {
    OpenPhoneLogin();
    Tap("ForgetPassWord");
    EXPECT_EQ(TipAfter("GetCode"), "手机号码不能为空");
    const std::string ten(10, '1');
    const std::string twenty(20, '1');
    const struct {
        std::string phone, code, password, tip;
    } cases[] = {
        {"", "", "", "手机号码不能为空"},
        {twenty + '1', "", "", "验证码不能为空"},
        {twenty + '1', ten + '1', "", "密码不能为空"},
        {twenty + '1', ten + '1', twenty + '1', "手机号码错误"},
        {twenty, ten + '1', twenty + '1', "验证码不正确"},
        {twenty, ten, "七个汉字太长了", "密码不能超过20个字符"},
        {twenty, ten, twenty, "验证码错误"},  // The server's answer, which tells nothing of the phone.
    };
    for (const auto& row : cases) {
        FillCodeForm(row.phone, row.code, row.password);
        EXPECT_EQ(TipAfter("Ensure"), row.tip);
    }
}

TEST_F(AccountForms, ALoginAtAPhoneThatWasGuessedAtIsToldHowLongToWait) {
    OpenPhoneLogin();
    // Somebody guessed at the phone's password on a connection of their own.
    constexpr standin::ConnectionId kGuesser = 9'999;
    Server().OnConnect(kGuesser);
    for (int i = 0; i < standin::Throttle::kFreeTries; ++i) {
        Server().OnPacket(kGuesser, standin::Message(Request::kPhoneLogin).Text(kSamplePhone).Text("guess").Frame());
        Server().FinishWork();
    }
    Server().OnDisconnect(kGuesser);

    Type("AccountField", kSamplePhone);
    Type("PasswordField", kSamplePassword);
    Tap("Login");
    WaitForText("尝试次数过多，请30秒后再试");
    EXPECT_NE(Server().PlayerId(), 100'001);
}

TEST_F(AccountForms, ARegistrationIsStoredOnlyWhenAcceptedEvenAfterTheFormHasClosed) {
    OpenPhoneLogin();
    Tap("Register");
    FillCodeForm(kNewPhone, "000000", "secret");
    Tap("GetCode");
    EXPECT_EQ(LastRequest(Request::kSendSmsCode).Open().ReadString(), kNewPhone);
    const std::string refusal = TipAfter("Ensure");
    net::kfBnetPacket reply = Server().Wire().Sent(Reply::kRegisterOrBind).back().Open();
    reply.ReadInt();
    EXPECT_EQ(refusal, reply.ReadString()) << "the server's reason";
    EXPECT_EQ(Stored(setting::kAccountName), "");
    EXPECT_EQ(Stored(setting::kPassword), "");

    Type("AuthCodeField", Server().SmsCodeFor(kNewPhone));
    Server().Wire().Delay(Reply::kRegisterOrBind, 1s);
    Tap("Ensure");
    Tap("Close");
    WaitUntilLoggedIn();
    WaitUntil([] { return Stored(setting::kAccountName) == kNewPhone; }, "the stored number");
    EXPECT_EQ(Stored(setting::kPassword), "secret");
    EXPECT_EQ(Server().Player()->nickname, "斗地主英雄");
    EXPECT_EQ(Server().Player()->avatarId, 4);
}

TEST_F(AccountForms, ARegistrationNeedsTheHall) {
    OpenPhoneLogin();
    Tap("Register");
    FillCodeForm(kNewPhone, "000000", "secret");
    Server().Wire().Withhold(Reply::kHallAddress);
    Server().Cut(Channel::kHall);
    Wait(1s);
    EXPECT_EQ(TipAfter("Ensure"), "无法连接, 请检查网络");
    EXPECT_THAT(Requests(Request::kRegisterAccount), IsEmpty());
}

TEST_F(AccountForms, BindingGivesTheNumberToTheAccountInUse) {
    LogIn();
    const int guest = Host().m_userId;
    OpenOnLadder(CRegisterScene::create(CRegisterScene::kBind), popups::kRegister);
    FillCodeForm(kNewPhone, "", "secret");
    TypeSmsCode(kNewPhone);
    EXPECT_EQ(Get<engine::Button>("Ensure")->getTitleText(), "绑 定");
    Host().m_nickName = "老王";
    Tap("Ensure");
    EXPECT_THAT(LastRequest(Request::kBindAccount).Body(), testing::HasSubstr("老王"));
    EXPECT_EQ(Server().FindAccount(guest)->phone, kNewPhone);
}

TEST_F(AccountForms, AResetLogsInWithTheNewPassword) {
    OpenPhoneLogin();
    Tap("ForgetPassWord");
    FillCodeForm(kSamplePhone, "000000", "fresh");
    EXPECT_EQ(TipAfter("Ensure"), "验证码错误");
    EXPECT_EQ(Stored(setting::kPassword), "");

    TypeSmsCode(kSamplePhone);
    Tap("Ensure");
    WaitUntilLoggedIn();
    WaitUntilGone("ForgetNode");
    EXPECT_TRUE(standin::PasswordMatches(Server().Player()->passwordHash, "fresh"));
    EXPECT_EQ(Stored(setting::kPassword), "fresh");
}

// The server's reason is the player's only way to learn whether to wait, fix the code or pick another phone: it is read
// in the player's script, and the form keeps what was typed for the next try. A bind starts from the profile, which
// stays under it.
class RefusedPhoneAccount : public AccountForms, public testing::WithParamInterface<const char*> {};

TEST_P(RefusedPhoneAccount, KeepsTheFormWithWhatWasTypedAndSaysWhy) {
    const bool traditional = GetParam() == std::string("zh_TW");
    LogIn({.locale = GetParam()});
    Server().Intercept(Request::kBindAccount);
    Server().Intercept(Request::kRegisterAccount);
    Tap("HeaderBtn");
    WaitFor(CLandlordUserInfo::kName);
    const struct {
        CRegisterScene::Mode mode;
        Request request;
        const char* reason;
        const char* simplified;
        const char* traditional;
    } cases[] = {
        {CRegisterScene::kBind, Request::kBindAccount, "尝试次数过多，请30秒后再试", "尝试次数过多，请30秒后再试",
         "嘗試次數過多，請30秒後再試"},
        {CRegisterScene::kBind, Request::kBindAccount, "验证码错误", "验证码错误", "驗證碼錯誤"},
        {CRegisterScene::kBind, Request::kBindAccount, "", "注册失败", "註冊失敗"},
        {CRegisterScene::kRegister, Request::kRegisterAccount, "该手机号已被注册", "该手机号已被注册",
         "該手機號已被註冊"},
        {CRegisterScene::kRegister, Request::kRegisterAccount, "", "注册失败", "註冊失敗"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.reason);
        if (row.mode == CRegisterScene::kRegister && IsShown(CLandlordUserInfo::kName)) {
            Tap(CRegisterScene::kName + std::string("/Close"));
            WaitUntilGone(CRegisterScene::kName);
            RemovePopuUpViewIm(CLandlordUserInfo::kName);
        }
        if (!IsShown(CRegisterScene::kName)) OpenOnLadder(CRegisterScene::create(row.mode), popups::kRegister);
        WaitUntilComeIn();
        FillCodeForm(kNewPhone, "123456", "secret");
        const std::size_t sent = Requests(row.request).size();
        Tap("Ensure");
        WaitUntil([&] { return Requests(row.request).size() > sent; }, "the request");
        ForgetHistory();
        Push(Message(Reply::kRegisterOrBind).Int(1).Text(row.reason));
        WaitForText(traditional ? row.traditional : row.simplified);
        Wait(1s);
        EXPECT_TRUE(IsShown("Ensure"));
        EXPECT_EQ(IsShown(CLandlordUserInfo::kName), row.mode == CRegisterScene::kBind);
        EXPECT_EQ(TextIn("AccountField"), kNewPhone);
        EXPECT_EQ(TextIn("PassWordField"), "secret");
        EXPECT_EQ(Stored(setting::kAccountName), "");
        EXPECT_EQ(Controller().m_lastLoginType, LoginType::kGuest);
        EXPECT_EQ(Controller().GetHallLoginStatus(), HallStatus::kLoggedIn);
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, RefusedPhoneAccount, testing::Values("zh_CN", "zh_TW"));

// One tap is one code: the button is locked from the request for the minute in which the server would refuse another.
// A request that could not go out locks nothing.
TEST_F(AccountForms, TheCodeButtonCountsAMinuteDownFromARequestThatWentOut) {
    OpenPhoneLogin();
    Tap("Register");
    const auto* button = Get<engine::Button>("GetCode");
    Type("AccountField", kNewPhone);
    DoubleTap("GetCode", 3);
    EXPECT_THAT(Requests(Request::kSendSmsCode), SizeIs(1));
    EXPECT_EQ(button->getTitleText(), "重新发送60");
    EXPECT_FALSE(button->isEnabled());
    Wait(59.5s);
    EXPECT_EQ(button->getTitleText(), "重新发送1");
    Tap("GetCode");
    EXPECT_THAT(Requests(Request::kSendSmsCode), SizeIs(1));
    Wait(1s);
    EXPECT_EQ(button->getTitleText(), "获取验证码");
    EXPECT_TRUE(button->isEnabled());
    TypeSmsCode(kNewPhone);
    EXPECT_THAT(Requests(Request::kSendSmsCode), SizeIs(2));

    Tap("Close");
    WaitUntilGone(CRegisterScene::kName);
    Tap("MobileLoginBtn");
    Tap("CPhoneLogin/Register");
    WaitFor(CRegisterScene::kName);
    Type("AccountField", kNewPhone);
    Server().Wire().Withhold(Reply::kHallAddress);
    Server().Cut(Channel::kHall);
    Wait(1s);
    EXPECT_EQ(TipAfter("GetCode"), "无法连接, 请检查网络");
    EXPECT_EQ(Get<engine::Button>("GetCode")->getTitleText(), "获取验证码");
    EXPECT_TRUE(Get<engine::Button>("GetCode")->isEnabled());
    EXPECT_THAT(Requests(Request::kSendSmsCode), IsEmpty());
}

// Over the lobby, as at the login, the form goes with the code and the password in it once they have served.
TEST_F(AccountForms, AResetOverTheLobbyClosesItsForm) {
    LogIn();
    OpenOnLadder(CForgetPassWordScene::create(kfSVar()), popups::kForgotPassword);
    WaitUntilComeIn();
    FillCodeForm(kSamplePhone, "", "fresh");
    TypeSmsCode(kSamplePhone);
    DoubleTap("Ensure", 3);
    WaitUntilGone(CForgetPassWordScene::kName);
    WaitUntil([] { return Host().m_nickName == "茶亭主人"; }, "the phone account");
    EXPECT_THAT(Requests(Request::kResetPassword), SizeIs(1));
    EXPECT_EQ(Stored(setting::kPassword), "fresh");
    EXPECT_TRUE(standin::PasswordMatches(Server().Player()->passwordHash, "fresh"));
}

// Nothing reconnects after a login elsewhere until the player logs in again, so a tap is answered with the way back,
// and that way works.
TEST_F(AccountForms, APlayerLoggedInElsewhereIsToldHowToComeBack) {
    LogIn();
    Push(Message(Reply::kKick).Int(800).Text(""));
    Wait(5s);
    EXPECT_TRUE(ShowsText(LocalizedIt("str_login_other_place")));
    Wait(2s);
    const std::string back = LocalizedIt("str_login_other_place_back");
    EXPECT_EQ(TipAfter("LobbyFastStartBtn"), back);
    EXPECT_THAT(Requests(Request::kQuickStart), IsEmpty());
    EXPECT_THAT(Tips(), Not(Contains(LocalizedIt("str_net_have_problem"))));
    // A board that waits for its answer would otherwise wait in silence.
    Wait(3s);
    EXPECT_EQ(TipAfter("RankingMasterBtn"), back);
    PressBack();
    Wait(1s);

    Tap("HeaderBtn");
    WaitFor(CLandlordUserInfo::kName);
    OpenOnLadder(CRegisterScene::create(CRegisterScene::kBind), popups::kRegister);
    WaitUntilComeIn();
    Type("AccountField", kNewPhone);
    EXPECT_EQ(TipAfter("GetCode"), back);
    Tap(CRegisterScene::kName + std::string("/Close"));
    WaitUntilGone(CRegisterScene::kName);

    Tap("ChangeAccountBtn");
    WaitForScene(SceneType::kLogin);
    Tap("ClientLoginBtn");
    WaitUntilLoggedIn();
    EXPECT_FALSE(Controller().m_kickedOut);
}

TEST_F(AccountForms, TheCountdownLocksTheCodeButtonForItsSeconds) {
    OpenPhoneLogin();
    Tap("Register");
    const auto* button = Get<engine::Button>("GetCode");
    Get<CRegisterScene>(CRegisterScene::kName)->AfterSendCode(2);
    Wait(0.5s);
    for (const char* title : {"重新发送2", "重新发送1"}) {
        EXPECT_EQ(button->getTitleText(), title);
        EXPECT_FALSE(button->isEnabled());
        Wait(1s);
    }
    EXPECT_EQ(button->getTitleText(), "获取验证码");
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(AccountForms, AnAgentIsBoundByAnIdTypedTwice) {
    LogIn();
    kfSVar unbound;
    auto* popup = CBindAgenScene::create(unbound);
    OpenOnLadder(popup, popups::kBindAgent);
    const struct {
        const char *first, *second, *tip;
    } cases[] = {
        {"", "8888", "输入不能为空"},
        {"8888", "08888", "输入不一致!"},
        {"4294976184", "4294976184", "绑定失败[代理ID错误]"},  // 8888 in its low 32 bits.
        {"008888", "008888", "绑定成功"},
    };
    for (const auto& row : cases) {
        Type("BindIDTextField1", row.first);
        Type("BindIDTextField2", row.second);
        EXPECT_EQ(TipAfter("BindAgenBtn"), row.tip);
    }
    EXPECT_EQ(TextOf("DaiLiDesc0"), "当前绑定的代理ID: 8888");
    EXPECT_FALSE(IsShown("BindIDTextField1"));
    EXPECT_EQ(g_MyUserData->getDaiLiID(), 8888);
}

TEST_F(AccountForms, ADoubleTapBindsTheAgentOnce) {
    LogIn();
    kfSVar unbound;
    OpenOnLadder(CBindAgenScene::create(unbound), popups::kBindAgent);
    Type("BindIDTextField1", "8888");
    Type("BindIDTextField2", "8888");
    ForgetHistory();
    DoubleTap("BindAgenBtn");
    Settle();
    EXPECT_THAT(Requests(Request::kBindAgent), SizeIs(1));
    EXPECT_EQ(TextOf("DaiLiDesc0"), "当前绑定的代理ID: 8888");
}

}  // namespace
