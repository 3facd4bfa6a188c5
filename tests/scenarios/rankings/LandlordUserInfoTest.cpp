// The own profile board: what it shows of the player, and the one change that goes to the server when it closes.
#include <functional>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "foundation/Format.h"
#include "foundation/UserData.h"
#include "foundation/UserDefault.h"
#include "rankings/LandlordUserInfo.h"
#include "rules/LandlordMain.h"
#include "support/ScenarioTest.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// Plays the player's own profile board from a guest login to the request that its closing sends.
// Edits gather while the board is open, where a name is merely previewed in the lobby, and leave
// together as one JSON text when the board goes. The tests therefore read the sent changes after
// closing, and compare the lobby, the client's own player and user data, and the server's account.
// The account is prepared before the login, and the request log is emptied after it.
constexpr const char* kBoard = CLandlordUserInfo::kName;

// The path keeps a search inside the board: "ReturnBtn" becomes the board's name, a slash and
// "ReturnBtn". This matters for names that the lobby uses as well.
std::string InBoard(std::string_view node) {
    std::string path = kBoard;
    path += '/';
    path += node;
    return path;
}
// The placeholder of an account box that has no account, whether the server said "NULL" or the
// player deleted it.
constexpr char kLazy[] = "这家伙很懒!";
// The name that a new guest has, and that the lobby must show again when an edit is not accepted.
constexpr char kGuestName[] = "游客";

// Looked up at each call, so no pointer outlives a restart. It needs a host player, and so a login
// before it.
CLandlordPlayer& Host() {
    return *CLandlordMain::instance()->GetHostPlayer();
}

// The constructor shapes the account that the login will create; SetUp logs in and evens out what
// remains. The order matters, since the template has to be ready before the guest exists.
class OwnProfile : public ScenarioTest {
protected:
    OwnProfile() {
        standin::Account& account = Server().GetLobby().newAccount;
        account.age = 28;
        account.wechat = "lin-meiyu";
        account.momo = "NULL";
    }

    void SetUp() override {
        LogIn();
        // A guest brings the sex of the device's last choice.
        Server().Player()->sex = standin::Profile::kMale;
        // Client and server start from the same sex, so that choosing the other one and going back
        // adds up to no change.
        Host().m_sex = standin::Profile::kMale;
        // Drops the requests of the login, so that a test counts its own.
        ForgetHistory();
    }

    void Open() {
        Tap("HeaderBtn");
        WaitFor(InBoard("MomoTextField"));
        Wait(0.5s);  // Until the panels have slid in.
    }

    // Changes are sent as the board goes, so the wait for its end comes before the settling, which
    // lets the request and its answer through. Checks of the server belong after this call.
    void Close() {
        Tap(InBoard("ReturnBtn"));
        WaitUntilGone(kBoard);
        Settle();
    }

    /// The texts of the profile changes that have reached the server.
    std::vector<std::string> SentChanges() {
        // One element for each request, not for each changed field, so a list of one also proves
        // that the changes went out together and once.
        std::vector<std::string> texts;
        for (const standin::Logged& request : Requests(Request::kChangeUserInfoJson)) {
            texts.push_back(request.Open().ReadString());
        }
        return texts;
    }

    // A kept value stands in the placeholder, while getText gives what was typed into the box.
    std::string Placeholder(std::string_view box) const { return Get<engine::EditBox>(box)->getPlaceholder(); }
    std::string LobbyName() const { return Get<engine::Label>("UserNameLable")->getString(); }

    /// Enters the box and leaves it without typing.
    void PassThrough(std::string_view box) { Type(box, ""); }
};

TEST_F(OwnProfile, AnEditIsSentOnceAsTheBoardClosesAndTheServerKeepsIt) {
    Open();
    Type("AgeTextField", "30");
    Type("NameTextField", "abc");
    EXPECT_EQ(LobbyName(), "abc") << "previewed";
    EXPECT_EQ(Host().m_nickName, kGuestName) << "until the board closes";
    EXPECT_THAT(SentChanges(), IsEmpty());

    Close();
    // Two edits make one object in one request, and the text ends with a line break.
    EXPECT_THAT(SentChanges(), ElementsAre("{\"age\":30,\"nickname\":\"abc\"}\n"));
    EXPECT_EQ(Server().Player()->nickname, "abc");
    EXPECT_EQ(Server().Player()->age, 30);
    EXPECT_EQ(g_MyUserData->getAge(), 30);
    EXPECT_EQ(LobbyName(), "abc");
    EXPECT_TRUE(ShowsText("修改成功"));

    // The restarted client has to fetch the name again, which shows that the change outlived the
    // session it was made in.
    Restart();
    WaitForScene(SceneType::kSumHall);
    Settle();
    EXPECT_EQ(LobbyName(), "abc") << "from the server";
}

TEST_F(OwnProfile, AnUntouchedProfileSendsNothingAndKeepsItsAccounts) {
    Open();
    for (const char* box :
         {"NameTextField", "AgeTextField", "FaceBookTextField", "LineTextField", "WeChatTextField", "MomoTextField"}) {
        PassThrough(box);
    }
    // There and back: the sex ends as it began, so it must not count as an edit.
    Tap("XingBieNvSel");
    Tap("XingBieNanSel");
    EXPECT_EQ(Placeholder("WeChatTextField"), "lin-meiyu");
    EXPECT_EQ(Placeholder("AgeTextField"), "28");
    Close();
    EXPECT_THAT(SentChanges(), IsEmpty());

    // A second opening shows whether passing through the empty boxes has wiped an account.
    Open();
    EXPECT_EQ(Placeholder("WeChatTextField"), "lin-meiyu");
    EXPECT_EQ(Placeholder("MomoTextField"), kLazy) << "the server's word for none";
    Close();
    EXPECT_EQ(Server().Player()->wechat, "lin-meiyu");
}

TEST_F(OwnProfile, EachEditSendsWhatChanged) {
    struct Case {
        const char* what;
        std::function<void()> edit;
        // The complete list of requests expected; an empty one means that closing sends nothing at
        // all.
        std::vector<std::string> sent;
    };
    // The cases share one account and run in this order, each starting from what the earlier ones
    // left. The emptied age box, for example, must leave the 42 of the case before it.
    const Case cases[] = {
        {"sex", [&] { Tap("XingBieNvSel"); }, {"{\"sex\":1}\n"}},
        {"an age out of range", [&] { Type("AgeTextField", "150"); }, {"{\"age\":0}\n"}},
        {"an age again", [&] { Type("AgeTextField", "42"); }, {"{\"age\":42}\n"}},
        {"an emptied age box", [&] { Type("AgeTextField", ""); }, {}},
        {"a deleted account",
         [&] {
             // Both edits fall within one opening, and the last state alone is sent. An empty text
             // deletes an account, whereas an empty age box is no change.
             Type("WeChatTextField", "x");
             Type("WeChatTextField", "");
         },
         {"{\"wechat\":\"\"}\n"}},
        {"a new account",
         [&] { Type("FaceBookTextField", "chaguan \"lao\" wang"); },
         {"{\"facebook\":\"chaguan \\\"lao\\\" wang\"}\n"}},
        {"one letter", [&] { Type("NameTextField", "a"); }, {}},
        {"one character", [&] { Type("NameTextField", "张"); }, {}},
        {"the name it has", [&] { Type("NameTextField", kGuestName); }, {}},
        {"return, then another box",
         [&] {
             // The edit is already finished when the other box is tapped, and must be sent neither
             // twice nor not at all.
             Type("LineTextField", "meiyu_88");
             Tap("MomoTextField");
         },
         {"{\"lineaccount\":\"meiyu_88\"}\n"}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        // Without this a case would also see the requests of the cases before it.
        ForgetHistory();
        Open();
        one.edit();
        Close();
        EXPECT_EQ(SentChanges(), one.sent);
    }
    // The sum of all cases: the age is 42, as the 0 sent for 150 was replaced and the emptied box
    // changed nothing.
    EXPECT_EQ(Host().m_sex, 1);
    EXPECT_EQ(Server().Player()->age, 42);
    EXPECT_EQ(Server().Player()->wechat, "");
    EXPECT_EQ(Server().Player()->facebook, "chaguan \"lao\" wang");
    EXPECT_EQ(g_MyUserData->getLineAccount(), "meiyu_88");
}

TEST_F(OwnProfile, BoxesShowWhatTheyKeep) {
    Open();
    Type("AgeTextField", "");
    EXPECT_EQ(Placeholder("AgeTextField"), "28") << "the age that is kept";
    Type("AgeTextField", "150");
    // An age out of range is not refused but becomes 0, and stands in the box as text, not as
    // placeholder.
    EXPECT_EQ(Get<engine::EditBox>("AgeTextField")->getText(), "0");

    Type("WeChatTextField", "x");
    Type("WeChatTextField", "");
    EXPECT_EQ(Placeholder("WeChatTextField"), kLazy);

    // One letter is too short for a name, so the box falls back to the name that is kept.
    Type("NameTextField", "a");
    EXPECT_EQ(Placeholder("NameTextField"), kGuestName);
    Close();
}

TEST_F(OwnProfile, AChineseNameIsTypedThroughTheInputMethod) {
    Open();
    Tap("NameTextField");
    engine::Input& input = engine::input();
    // Text that the input method is still composing. It must leave no trace: the name checked
    // below is the two committed characters alone.
    input.composeText("chaguan");
    TypeText("茶馆");
    input.pressKey(engine::Key::kEnter);
    Step();
    EXPECT_EQ(LobbyName(), "茶馆");
    Close();
    // Characters outside ASCII travel escaped: 茶 is U+8336 and 馆 is U+9986. The server's copy must
    // be the plain characters again.
    EXPECT_THAT(SentChanges(), ElementsAre("{\"nickname\":\"\\u8336\\u9986\"}\n"));
    EXPECT_EQ(Server().Player()->nickname, "茶馆");
}

TEST_F(OwnProfile, APreviewThatIsNotSentLeavesTheLobby) {
    Open();
    Type("NameTextField", "abc");
    EXPECT_EQ(LobbyName(), "abc");
    // The name is too short to be accepted, so the preview of "abc" has to be taken back as well.
    Type("NameTextField", "a");
    EXPECT_EQ(LobbyName(), kGuestName);

    // Going back to the present name is no change, yet it must still replace the preview.
    Type("NameTextField", "abc");
    Type("NameTextField", kGuestName);
    EXPECT_EQ(LobbyName(), kGuestName);

    Type("NameTextField", "abc");
    Tap("NameTextField");
    // Two backspaces turn "abc" into "a" with no return key, so the edit is still open when the
    // board closes, and ends there as a name too short to send.
    engine::input().pressKey(engine::Key::kBackspace);
    engine::input().pressKey(engine::Key::kBackspace);
    Close();  // The edit ends as the board goes.
    EXPECT_EQ(LobbyName(), kGuestName);
    EXPECT_THAT(SentChanges(), IsEmpty());
}

TEST_F(OwnProfile, SwitchingTheAccountSendsTheChangesFirst) {
    Open();
    Type("AgeTextField", "33");
    Tap("ChangeAccountBtn");
    // Checked straight after the tap, with no wait: the board has gone and the change has arrived
    // before the login scene is up.
    EXPECT_FALSE(IsShown(kBoard));
    EXPECT_THAT(SentChanges(), ElementsAre("{\"age\":33}\n"));
    WaitForScene(SceneType::kLogin);
    EXPECT_EQ(TQUserDefault::getInstance()->getIntegerForKey(setting::kLoginType), static_cast<int>(LoginType::kGuest));
}

TEST_F(OwnProfile, ABoundPhoneClosesTheBoardWithItsChanges) {
    Open();
    EXPECT_FALSE(IsShown("BindPhoneBtn")) << "the server has not asked";
    Close();
    // The server's demand reaches the client with a new login, hence the restart, whose own
    // requests are then forgotten.
    Server().Player()->mustBind = true;
    Restart();
    WaitForScene(SceneType::kSumHall);
    Settle();
    ForgetHistory();

    Open();
    Type("AgeTextField", "31");
    Tap("BindPhoneBtn");
    Type("AccountField", "13912345678");
    TypeSmsCode("13912345678");
    Type("PassWordField", "secret");
    Tap("Ensure");
    // The return button is not used here: binding the phone closes the board by itself, and the
    // age typed before must go out as on a normal close.
    WaitUntilGone(kBoard);
    WaitUntilGone("Ensure");
    EXPECT_THAT(SentChanges(), ElementsAre("{\"age\":31}\n"));
    EXPECT_EQ(Server().Player()->phone, "13912345678");
}

TEST_F(OwnProfile, ShowsTheRecordAndFallsBackForUnknownLevelsAndCountries) {
    struct Case {
        int level;
        int country;
        const char* badge;
        const char* flag;
    };
    // Level 23 and country 9 have pictures of their own. Levels 0 and 24 and countries 6 and 10
    // fall back to picture 1, while the label still tells the true level, as in "LV.24".
    const Case cases[] = {{23, 9, "LandLevel23", "guoqi_9.png"},
                          {0, 6, "LandLevel1", "guoqi_1.png"},
                          {24, 10, "LandLevel1", "guoqi_1.png"}};
    // Written into the client's player directly; the server's account is not touched.
    Host().SetUserWinTimes(579, 421);
    Host().m_exp = 5320;
    Host().m_userMoney = 286400;
    for (const Case& one : cases) {
        SCOPED_TRACE(one.level);
        Host().m_userLevel = static_cast<std::int16_t>(one.level);
        Controller().m_platInfo.countryCode = one.country;
        Open();
        EXPECT_TRUE(IsShown(std::string(kBoard) + "/" + one.badge));
        const auto* flag = Get<engine::Button>("CountrySelectBtn");
        EXPECT_THAT(flag->getRenderer()->getTexture()->getFile(), EndsWith(one.flag));
        EXPECT_THAT(TextOf("LevelLabel_Define"),
                    testing::StartsWith("LV." + std::to_string(one.level) + " / Exp.5320"));
        Close();
    }
    Open();
    // 579 wins in 1,000 games are 57.9 %, shown as 57%: the fraction is cut off, not rounded.
    EXPECT_EQ(TextOf("ZhanJi_Define"), "579胜421负");
    EXPECT_EQ(TextOf("WinRatio_Define"), "57%");
    EXPECT_EQ(TextOf("JinBi_Define"), "286400");
    EXPECT_EQ(TextOf("IDLoginLabel"), "(当前为游客账号)");
    EXPECT_EQ(TextOf("GameIDLabel"), "游戏ID: " + std::to_string(Host().m_userId));
    // The tap on the flag must neither close the board nor count as a change.
    Tap("CountrySelectBtn");
    EXPECT_TRUE(IsShown(kBoard));
    Close();
    EXPECT_THAT(SentChanges(), IsEmpty());
}

// The time played goes on as the server counts it, while the board stays open, and stands while the hall is away.
TEST_F(OwnProfile, ThePlayTimeIsTheServersCountAndKeepsCurrentWhileTheBoardIsOpen) {
    const auto shown = [this] { return TextOf(std::string(kBoard) + "/JieJi_Define"); };
    Open();
    const int start = Server().Player()->onlineSeconds;
    Wait(12min);
    Settle();
    const int counted = Server().Player()->onlineSeconds;
    // Twelve minutes were waited, but the last one may not be counted yet, so eleven are asked
    // for.
    ASSERT_GE(counted, start + 11 * 60) << "the server counts it each minute";
    // Within the minute that the server has not counted yet.
    const int played = g_MyUserData->OnlineSecondsNow();
    EXPECT_GE(played, counted);
    EXPECT_LT(played, counted + 60);
    // Shown each second.
    EXPECT_THAT(shown(), testing::AnyOf(SecondsToVisitualF(played), SecondsToVisitualF(played - 1)));
    const std::string before = shown();
    // Longer than the one-second refresh, so the text must have moved on.
    Wait(3s);
    EXPECT_NE(shown(), before);

    StopServer();
    // The client needs a while to notice that the server has gone. The second after it lets a last
    // refresh pass before the text is taken as standing.
    WaitUntil([] { return CLandVantaMain::instance()->GetHallLoginStatus() != HallStatus::kLoggedIn; }, "the hall");
    Wait(1s);
    const std::string away = shown();
    Wait(5s);
    EXPECT_EQ(shown(), away);
}

TEST_F(OwnProfile, AChosenAvatarChangesOnTheBoardAndInTheLobby) {
    Open();
    constexpr int kOld = 77;
    const auto avatars = FindAll("UserHeaderIcon");
    ASSERT_EQ(avatars.size(), 2U) << "the lobby's and the board's";
    // Marks the present avatars with a tag of the test's own. After the change the nodes are
    // searched again, as the old pointers may no longer be valid, and none may carry the mark.
    for (engine::Node* avatar : avatars) avatar->setTag(kOld);
    Tap("HeaderHuang");
    auto* row = Get<engine::ScrollView>("HeaderSelector");
    // Scrolls to 5/6 of the way, about 83 %, to bring the sixth picture into view before it is
    // tapped.
    row->jumpToPercentHorizontal(5 * 100.0F / 6);
    WaitUntilComeIn();
    // Index 5 is the sixth picture, and the avatar number expected on the server is the same 5.
    Tap(FindAll("HeaderImg").at(5));
    Settle();
    EXPECT_EQ(Server().Player()->avatarId, 5);
    for (const engine::Node* avatar : FindAll("UserHeaderIcon")) EXPECT_NE(avatar->getTag(), kOld);
    // Still two: the new avatar takes the place of the old one and is not laid over it.
    EXPECT_EQ(FindAll("UserHeaderIcon").size(), 2U);
    EXPECT_EQ(g_MyUserData->getHeaderID(), 5);
}

}  // namespace
