#include "protocol/ProtocolTest.h"

namespace support {
namespace {

class AccountReplies : public HandlerTest {
protected:
    static Message AccountData(const std::string& nickName, const std::string& headUrl, int country) {
        Message account(Reply::kAccountData);
        account.Int(3).Int(77).Int(9000).Text(nickName).Text("token").Int(1).Text(headUrl);
        account.Int64(0).Int64(0).Byte(0).Short(30).Short(country).Int(600);
        return account.Text("NULL").Text("line").Text("null").Text("momo");
    }

    static std::string StoredAccount() {
        return Settings().getStringForKey(setting::kAccountName) + "/" + Settings().getStringForKey(setting::kPassword);
    }
};

TEST_F(AccountReplies, AccountDataFillsSessionRecordAndHostPlayer) {
    const int country = Controller().m_platInfo.countryCode;
    EXPECT_EQ(TipFor(AccountData(Controller().GetDeviceName(), "", country)),
              LocalizedIt("KEY_Login_Success_Tip_Client_Font"));
    EXPECT_EQ(Net().m_session, "token");
    EXPECT_EQ(g_MyUserData->GetID(), 77);
    EXPECT_EQ(g_MyUserData->getHeaderID(), 3);
    EXPECT_EQ(g_MyUserData->getAge(), 30);
    EXPECT_EQ(g_MyUserData->getOnlineSumTime(), 600);
    EXPECT_EQ(g_MyUserData->getFacebook() + g_MyUserData->getLineAccount() + g_MyUserData->getWechat(), "line");
    EXPECT_EQ(g_MyUserData->getNickName(), Controller().GetDeviceName());
    EXPECT_EQ(Host().m_nickName, "游客");
    EXPECT_EQ(Host().m_userMoney, 9000);
    EXPECT_THAT(Requests(Request::kChangeUserInfoJson), IsEmpty());

    Feed(AccountData("阿明", "", country + 1));
    EXPECT_EQ(Host().m_nickName, "阿明");
    EXPECT_EQ(g_MyUserData->getCountryID(), country);
    EXPECT_THAT(Requests(Request::kChangeUserInfoJson), SizeIs(1));
}

TEST_F(AccountReplies, FacebookAccountWithoutAPictureReportsFacebooksOwnInSilence) {
    const std::string picture = Server().Url("/face.png");
    Controller().SetLastLoginType(LoginType::kFacebook);
    Controller().m_facebookLogin.pictureUrl = picture;
    Server().Intercept(Request::kReportAvatar);
    Feed(AccountData("Ann", "NULL", 1));
    EXPECT_EQ(LastRequest(Request::kReportAvatar).frame, Message(Request::kReportAvatar).Byte(0).Text(picture).Frame());
    EXPECT_EQ(g_MyUserData->GetHeadUrl(), picture);
    EXPECT_EQ(g_MyUserData->getHeaderID(), 0);
    EXPECT_EQ(Host().m_headUrl, picture);

    EXPECT_EQ(TipFor(Message(Reply::kReportAvatar).Byte(0)), "");
    EXPECT_EQ(Host().m_headerId, 0);
}

TEST_F(AccountReplies, PersonalInformation) {
    Message info(Reply::kPersonalInfo);
    info.Int(30).Int(10).Int(500).Int(900).Int(3).Int(120).Int(48).Int(7000).Int(17).Int(25).Int(2).Int(60);
    Feed(info.Text("NULL").Text("l").Text("w").Text("m"));
    EXPECT_EQ(std::tie(Host().m_winRate, Host().m_userScore, Host().m_exp, Host().m_levelName),
              std::tuple(75.0f, 500, 900, "长工"));
    EXPECT_EQ(std::tuple(g_MyUserData->getIQ(), g_MyUserData->getBestBei(), g_MyUserData->getBestWin()),
              std::tuple(120, 48, 7000));
    EXPECT_EQ(Controller().m_masterList.ownRank, 17);
    EXPECT_EQ(g_MyUserData->getFacebook() + g_MyUserData->getMomo(), "NULLm");
}

TEST_F(AccountReplies, JsonOfTheWrongKindLeavesTheAddresses) {
    Feed(Message(Reply::kPreInfo).Text(R"({"UploadHeaderURL": "http://up.example/" /* comment */})"));
    Feed(Message(Reply::kLoginJson).Text(R"({"payurl": 42})"));
    for (const std::string& text : {std::string("{"), std::string("[1]"), std::string("7"), std::string(5000, '['),
                                    std::string(R"({"UploadHeaderURL": [], "payurl": {}})")}) {
        Dispatch(Message(Reply::kPreInfo).Text(text).Frame());
        Dispatch(Message(Reply::kLoginJson).Text(text).Frame());
    }
    EXPECT_EQ(Controller().m_avatarUpload.url, "http://up.example/");
    EXPECT_EQ(Controller().m_serverAddress, "42");
}

TEST_F(AccountReplies, OnlyAnAcceptedRegistrationIsStored) {
    Server().Intercept(Request::kBindAccount);
    Net().RequireBindAccount({.phone = "111", .password = "refused"});
    EXPECT_EQ(TipFor(Message(Reply::kRegisterOrBind).Int(1).Text("")), LocalizedIt("str_mobile_regist_failed"));
    EXPECT_EQ(StoredAccount(), "/");
    EXPECT_EQ(Settings().getIntegerForKey(setting::kLoginType), 1);
    EXPECT_EQ(Controller().m_lastLoginType, LoginType::kGuest);

    Net().RequireBindAccount({.phone = "222", .password = "accepted"});
    EXPECT_EQ(TipFor(Message(Reply::kRegisterOrBind).Int(0).Text("")), LocalizedIt("str_mobile_regist_success"));
    EXPECT_EQ(StoredAccount(), "222/accepted");
    EXPECT_EQ(Settings().getIntegerForKey(setting::kLoginType), 2);

    Controller().SetHallLoginStatus(HallStatus::kConnected);
    Feed(Message(Reply::kRegisterOrBind).Int(1).Text(""));
    EXPECT_FALSE(IsLoggedIn());
}

TEST_F(AccountReplies, APasswordIsStoredOnlyForThePendingReset) {
    Server().Intercept(Request::kResetPassword);
    Server().Intercept(Request::kPhoneLogin);
    const auto accepted = Message(Reply::kResetPassword).Int(0).Text("好了");
    Net().RequireMobileForgetPassword("111", "0", "new");
    EXPECT_EQ(TipFor(accepted), "好了");
    EXPECT_EQ(StoredAccount(), "111/new");
    EXPECT_EQ(LastRequest(Request::kPhoneLogin).frame, Message(Request::kPhoneLogin).Text("111").Text("new").Frame());

    Net().RequireMobileForgetPassword("222", "0", "refused");
    EXPECT_EQ(TipFor(Message(Reply::kResetPassword).Int(1).Text("不行")), "不行");
    Feed(accepted);
    EXPECT_EQ(StoredAccount(), "111/new");
}

TEST_F(AccountReplies, ResultsShowTheirTips) {
    const std::pair<Message, std::string> cases[] = {
        {Message(Reply::kRoomLogin).Int(0).Text(""), ""},
        {Message(Reply::kRoomLogin).Int(1).Text(""), LocalizedIt("str_unknow_net_error")},
        {Message(Reply::kRoomAddress).Int(7).Text(""), LocalizedIt("str_unknow_net_error")},
        {Message(Reply::kLoginServerCode).Short(0), ""},
        {Message(Reply::kLoginServerCode).Short(1), "此账号不存在, 谢谢!"},
        {Message(Reply::kLoginServerCode).Short(2), "密码错误"},
        {Message(Reply::kLoginServerCode).Short(-1), "未知错误"},
        {Message(Reply::kChangeUserInfo).Int(0).Text(""), LocalizedIt("str_change_user_header_success")},
        {Message(Reply::kChangeUserInfo).Int(1).Text(""), ""},
        {Message(Reply::kChangeUserInfoJson).Int(0).Text(""), LocalizedIt("str_change_user_header_success")},
        {Message(Reply::kChangeUserInfoJson).Int(1).Text(""), ""},
        {Message(Reply::kChangeName).Short(1).Text("新名"), LocalizedIt("str_name_change_success")},
        {Message(Reply::kChangeName).Short(0), LocalizedIt("str_name_change_failed")},
        {Message(Reply::kChangeSex).Int(-1), "修改性别成功"},
        {Message(Reply::kChangeSex).Int(1), "修改性别失败"},
        {Message(Reply::kReportAvatar).Byte(1), ""},
        {Message(Reply::kReportAvatar).Byte(0), LocalizedIt("str_upload_success")},
        {Message(Reply::kBindAgent).Int(7), "绑定成功"},
        {Message(Reply::kBindAgent).Int(0), "绑定失败[代理ID错误]"},
        {Message(Reply::kAgentInfo).Int(0), ""},
        {Message(Reply::kNeedBind), ""},
    };
    for (const auto& [reply, tip] : cases) EXPECT_EQ(TipFor(reply), tip) << testing::PrintToString(reply.Frame());
    EXPECT_EQ(Host().m_nickName, "新名");
    EXPECT_EQ(g_MyUserData->getDaiLiID(), 7);
    EXPECT_TRUE(g_MyUserData->getNeedBind());

    Feed(Message(Reply::kAgentInfo).Int(9));
    EXPECT_EQ(g_MyUserData->getDaiLiID(), 9);
}

}  // namespace
}  // namespace support
