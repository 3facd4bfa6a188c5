#include "login/LoginScene.h"

#include "engine/FileUtils.h"
#include "engine/FrameCache.h"
#include "engine/ui/EditBox.h"
#include "login/VisitorFirstLogin.h"
#include "scenarios/login/LoginTest.h"
#include "support/FullStore.h"

namespace {

using namespace support;
using engine::SocialKit;
using testing::AnyOf;
using testing::IsEmpty;

using LoginScene = LoginTest;

TEST_F(LoginScene, WaitsForTheServerAndThenOffersTheChoices) {
    // Withheld before the launch, or the reply could arrive before the wait is looked at.
    Server().Wire().Withhold(Reply::kSwitches);
    Launch();
    WaitForText("登录中");
    Wait(5s);
    EXPECT_TRUE(IsShown("LandlordLogo"));
    EXPECT_FALSE(IsShown("ClientLoginBtn"));
    // The lobby's pictures are loaded while the server is still silent, so loading does not hang
    // on its reply.
    EXPECT_TRUE(engine::frameCache().contains("HallTop/bar.png"));

    Server().Wire().Release(Reply::kSwitches);
    WaitFor("ClientLoginBtn");
    EXPECT_TRUE(IsShown("MobileLoginBtn"));
    // Under the default locale the phone login is offered and the social one is not; SocialLogin
    // finds the reverse under zh_TW.
    EXPECT_FALSE(IsShown("FBLoginBtn"));
    EXPECT_FALSE(IsShown("LoadText"));
    EXPECT_THAT(Requests(Request::kGuestLogin), IsEmpty());
}

TEST_F(LoginScene, LoadsOnDespiteADamagedSheetAndPlane) {
    // The data folder is searched before the shipped files.
    for (const char* file : {"Pack/SubPack/AwardNum.pvr.ccz", "Anim/DragonAnim/fla_paixing15/fla_paixing15_ske.json"}) {
        std::filesystem::create_directories((DataFolder() / file).parent_path());
        engine::FileUtils::writeFile(DataFolder() / file, "damaged");
    }
    Launch();
    WaitFor("ClientLoginBtn");
    for (const char* missed : {"AwardNum", "fla_"}) {
        // Allowing a miss takes its matches off the unexpected list. A shorter list therefore
        // proves that the damaged file was reported; had it gone unnoticed, the count would stay
        // the same.
        const std::size_t before = UnexpectedMisses().size();
        AllowMiss(missed);
        EXPECT_LT(UnexpectedMisses().size(), before) << missed;
    }
}

TEST_F(LoginScene, ANewGuestLogsInWithTheirChoicesAndNextTimeUnaided) {
    Launch();
    Tap("ClientLoginBtn");
    Type("NickNameInput", "江南小霸王");
    Tap("MaleBtn");
    EXPECT_TRUE(IsShown("MaleCheck"));
    EXPECT_FALSE(IsShown("FemaleCheck"));
    Tap("VisitorBoard/SureBtn");
    WaitUntilLoggedIn();
    const standin::Account guest = *Server().Player();
    EXPECT_EQ(guest.nickname, "江南小霸王");
    EXPECT_EQ(guest.sex, standin::Profile::kMale);
    EXPECT_EQ(guest.avatarId, 3);

    // Nothing is tapped after the restart, so the same id can only come from the login kept on the
    // device.
    Restart();
    WaitUntilLoggedIn();
    EXPECT_EQ(Host().m_userId, guest.id);
}

/// A login scene whose server cannot write its accounts down.
class LoginOfAFullDisk : public StoreOnAFile, public LoginTest, public testing::WithParamInterface<const char*> {
protected:
    // Bases are built in the order they are listed, so the store exists by the time LoginTest's
    // options take it. Keep StoreOnAFile first.
    LoginOfAFullDisk() : LoginTest({.store = store}) {}
};

// The server cannot make the account: the player stays on the board with the chosen name, sees why, and is not
// logged in unasked once the server could; the next tap makes the account with that name.
TEST_P(LoginOfAFullDisk, ANewGuestSeesNoLobbyUntilTheAccountIsKeptAndKeepsTheChosenName) {
    Launch({.locale = GetParam()});
    Tap("ClientLoginBtn");
    Type("NickNameInput", "江南小霸王");
    {
        // The store is full until this block ends. The wait for the server's words stays inside
        // it, so the refusal has been answered before there is room again.
        const StoreFull full(*this);
        Tap("VisitorBoard/SureBtn");
        // The server's words, which it writes in simplified characters.
        WaitForText(GetParam() == std::string("zh_TW") ? "保存失敗，請稍後再試" : "保存失败，请稍后再试");
    }
    // Long enough for an unasked retry to show itself, now that the store would accept the
    // account.
    Wait(10s);
    EXPECT_EQ(Controller().GetSceneType(), SceneType::kLogin);
    EXPECT_TRUE(IsShown("VisitorBoard"));
    EXPECT_EQ(Get<engine::EditBox>("NickNameInput")->getText(), "江南小霸王");
    EXPECT_FALSE(Server().Player()) << "no account was made";
    EXPECT_THAT(Requests(Request::kGuestLogin), testing::SizeIs(1)) << "nor asked for again unasked";

    Tap("VisitorBoard/SureBtn");
    WaitUntilLoggedIn();
    ASSERT_TRUE(Server().Player());
    EXPECT_EQ(Server().Player()->nickname, "江南小霸王");
    EXPECT_EQ(Host().m_nickName, "江南小霸王");
}

INSTANTIATE_TEST_SUITE_P(Scripts, LoginOfAFullDisk, testing::Values("zh_CN", "zh_TW"));

// The choices wait on a hall that is up: it is not made again while the player reads the forms, and one that goes is.
TEST_F(LoginScene, KeepsAHallThatIsUpAndMakesAgainOneThatWent) {
    Launch();
    WaitFor("ClientLoginBtn");
    // The launch asked for a hall address itself; forgetting that leaves just the requests made
    // while the choices stand.
    ForgetHistory();
    Wait(10s);
    EXPECT_THAT(Requests(Request::kHallAddress), IsEmpty());
    EXPECT_EQ(Controller().GetHallLoginStatus(), HallStatus::kConnected);

    Server().Cut(Channel::kHall);
    // The new request is awaited first, because the status may still read connected from before
    // the cut was noticed.
    WaitUntil([&] { return !Requests(Request::kHallAddress).empty(); }, "the hall made again");
    WaitUntil([&] { return Controller().GetHallLoginStatus() == HallStatus::kConnected; }, "the hall up again");
}

TEST_F(LoginScene, AGuestLoginDuringTheRouterStepGoesOutOnceTheHallIsReached) {
    Launch();
    Tap("ClientLoginBtn");
    // Withheld only once the board is open: the choices wait for a hall, so doing it before the
    // launch would keep them away.
    Server().Wire().Withhold(Reply::kHallAddress);
    ForgetHistory();
    // A hall that is up is kept; one that goes is made again through the router.
    Server().Cut(Channel::kHall);
    WaitUntil([&] { return !Requests(Request::kHallAddress).empty(); }, "the router step");
    Tap("VisitorBoard/SureBtn");
    Wait(2s);
    EXPECT_THAT(Requests(Request::kGuestLogin), IsEmpty());
    EXPECT_EQ(Controller().GetSceneType(), SceneType::kLogin) << "no lobby before the account is kept";

    Server().Wire().Release(Reply::kHallAddress);
    WaitUntilLoggedIn();
    WaitForScene(SceneType::kSumHall);
    // No sex was tapped on the board, so this is its preset one.
    EXPECT_EQ(Server().Player()->sex, standin::Profile::kFemale);
}

TEST_F(LoginScene, AReturnFindsTheChoicesUncoveredAndWorking) {
    Launch();
    Tap("ClientLoginBtn");
    Tap("VisitorBoard/SureBtn");
    // The first pass awaits the new guest's login. Each pass then goes back and taps the guest
    // button, which logs in without the board because the account exists by now; the next wait, in
    // the loop or after it, confirms that login.
    for (int visit = 0; visit < 2; ++visit) {
        WaitUntilLoggedIn();
        Controller().DirectNextScene(NextScene::kLogin);
        Wait(1s);
        EXPECT_FALSE(IsShown("VisitorBoard"));
        // Exactly one of each: a return must not stack a second scene on the first.
        EXPECT_EQ(FindAll("LoadingBG").size(), 1U);
        EXPECT_EQ(FindAll("ClientLoginBtn").size(), 1U);
        Tap("ClientLoginBtn");
    }
    WaitUntilLoggedIn();
}

TEST_F(LoginScene, TheDieNamesTheGuestAndANameIsNeeded) {
    Launch({.locale = "zh_TW"});
    Tap("ClientLoginBtn");
    // The name is emptied in the host's record as well as in the field, so that neither can supply
    // one.
    Host().m_nickName.clear();
    Type("NickNameInput", "");
    EXPECT_EQ(TipAfter("VisitorBoard/SureBtn"), LocalizedIt("str_input_user_namt_tip"));
    EXPECT_THAT(Requests(Request::kGuestLogin), IsEmpty());

    Tap("ShaiZi");
    // The die is hidden while it rolls, and its return tells that the name has been set.
    EXPECT_FALSE(IsShown("ShaiZi"));
    WaitFor("ShaiZi");
    EXPECT_THAT(Host().m_nickName, AnyOf("西門吹雪", "葉孤城", "天山雪蓮", "天外飛仙", "華府書童", "鬥地主英雄"));

    // Rolling a fixed six makes the outcome certain: the sixth name, 鬥地主英雄, whose short form keeps
    // the first three of its five characters.
    Get<CVisitorFirstLogin>("VisitorBoard")->AnimDiceOne(6);
    WaitFor("ShaiZi");
    EXPECT_EQ(Get<engine::EditBox>("NickNameInput")->getText(), "鬥地主英雄");
    EXPECT_EQ(Host().m_shortNickName, "鬥地主");
    EXPECT_EQ(Get<engine::EditBox>("NickNameInput")->getPlaceholder(), "輸入暱稱，或擲骰子");
}

// The board is for a new account: it starts from a name of the die's, and takes nothing of the account before, whose
// name is still in the records after a switch.
TEST_F(LoginScene, ANewGuestTakesNothingOfThePreviousAccountAndNeedsAName) {
    const auto dieName = AnyOf("西门吹雪", "叶孤城", "天山雪莲", "天外飞仙", "华府书童", "斗地主英雄");
    Launch();
    Tap("MobileLoginBtn");
    Type("AccountField", standin::kSamplePhone);
    Type("PasswordField", standin::kSamplePassword);
    Tap("Login");
    WaitUntilLoggedIn();
    const int phoneAccount = Server().Player()->id;
    ASSERT_EQ(Host().m_nickName, "茶亭主人");

    Tap("HeaderBtn");
    Tap("ChangeAccountBtn");
    WaitForScene(SceneType::kLogin);
    Tap("ClientLoginBtn");
    EXPECT_THAT(Get<engine::EditBox>("NickNameInput")->getText(), dieName);
    // Blanks alone count as no name: three spaces get the same tip as an empty field, and no
    // request goes out.
    for (const char* empty : {"", "   "}) {
        Type("NickNameInput", empty);
        EXPECT_EQ(TipAfter("VisitorBoard/SureBtn"), "请输入名字");
    }
    EXPECT_THAT(Requests(Request::kGuestLogin), IsEmpty());

    Tap("ShaiZi");
    WaitFor("ShaiZi");
    Tap("VisitorBoard/SureBtn");
    WaitUntilLoggedIn();
    // A different id shows that a new account was made instead of the phone account being entered
    // again.
    EXPECT_NE(Server().Player()->id, phoneAccount);
    EXPECT_THAT(Server().Player()->nickname, dieName);
    EXPECT_EQ(Server().Player()->avatarId, 3);
}

// Launches under zh_TW, where the social button is offered. The kit is a shared instance that
// outlives the test, so the destructor puts its simulation back; otherwise one test's outcome
// would carry over into the next.
class SocialLogin : public LoginTest {
protected:
    SocialLogin() { Launch({.locale = "zh_TW"}); }
    ~SocialLogin() override { SocialKit::getInstance()->setSimulation({}); }

    void Authorise(SocialKit::Simulation outcome) {
        // Set before the tap, which is what asks the kit for its answer.
        SocialKit::getInstance()->setSimulation(std::move(outcome));
        Tap("FBLoginBtn");
        Step(2);
        EXPECT_FALSE(IsShown(kBusyTipName));
    }
};

TEST_F(SocialLogin, AnythingButSuccessLeavesTheChoices) {
    // 404 is neither of the kit's two named statuses, so it has to land in kOther.
    const std::pair<int, FacebookAuth> outcomes[] = {{SocialKit::kStatusFailed, FacebookAuth::kError},
                                                     {SocialKit::kStatusCancelled, FacebookAuth::kCancelled},
                                                     {404, FacebookAuth::kOther}};
    for (const auto& [status, state] : outcomes) {
        Authorise({.status = status});
        EXPECT_EQ(Controller().m_facebookAuthState, state);
    }
    // Tips are checked for the failed and the cancelled outcome; others may stand among them.
    EXPECT_THAT(Tips(), testing::IsSupersetOf({"授權出錯", "取消授權"}));
    EXPECT_FALSE(IsShown("MobileLoginBtn"));
    EXPECT_EQ(Controller().GetSceneType(), SceneType::kLogin);
    EXPECT_THAT(Requests(Request::kFacebookLogin), IsEmpty());
}

TEST_F(SocialLogin, SuccessLogsInAndLastsForAnHour) {
    // The user data holds just an id and a locale, so the nickname and the gender checked below
    // are filled in by the game.
    Authorise({.user = {{"uid", "42"}, {"locale", "zh_TW"}}});
    WaitUntilLoggedIn();
    EXPECT_EQ(Server().Player()->facebookId, "42");
    EXPECT_EQ(Server().Player()->nickname, "鬥地主英雄");
    EXPECT_EQ(Stored(setting::kFacebookGender), "male");

    const auto restartWithTokenAged = [this](int seconds) {
        // Moves the stored time back before the restart that reads it. An age of 3590 seconds
        // leaves ten for the launch to use up within the hour and still logs in; 3601 is past it,
        // and the choices return.
        SetSetting(setting::kFacebookTokenTime, static_cast<int>(base::WallSeconds()) - seconds);
        Restart();
    };
    restartWithTokenAged(3590);
    WaitUntilLoggedIn();
    restartWithTokenAged(3601);
    WaitFor("FBLoginBtn");
    EXPECT_THAT(Requests(Request::kFacebookLogin), IsEmpty());
}

}  // namespace
