/*
 * Sends requests to the server over the fixture's hall and room connections and checks the
 * replies, the account behind the login and the pages served over HTTP. A test connects or logs in
 * first, then asks, then reads the log of what was sent: Last finds a reply by its kind, and
 * TakeCommands takes the commands logged so far, so its place among the checks matters. Mine edits
 * the account that Me reads, which lets a test set coins or points directly. Days and match hours
 * pass by moving the fixture's clock.
 */
#include <random>

#include "net/StringUtil.h"
#include "standin/Json.h"
#include "standin/StandInTest.h"

namespace standin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class Hall : public StandInTest {
protected:
    static Message PhoneForm(Request request, std::string_view phone, std::string_view code) {
        return Message(request).Text(phone).Text(code).Text("老王").Int(2).Int(0).Text("secret").Int(1).Text("device");
    }

    // Each call logs in on a connection of its own and leaves `hall` alone. It returns 0 for an
    // accepted login and another number for a refused one.
    int PhoneLoginStatus(std::string_view phone, std::string_view password) {
        Ask(Connect(), Message(Request::kPhoneLogin).Text(phone).Text(password));
        return Last(Reply::kLoginResult).ReadInt();
    }

    HttpResponse Get(const std::string& url) { return server.ServeHttp(url.substr(server.Url("").size())); }
};

TEST_F(Hall, TheRouterNamesTheHallInLiteralBytes) {
    Ask(Connect(), Message(Request::kHallAddress));
    using namespace std::string_literals;
    // The s suffix makes a std::string that keeps the zero bytes; a plain C string would end
    // before the first byte. The literal is split before 127 because a hex escape takes all the
    // hex digits that follow it, so \x0a and 127 in one piece would become one oversized number.
    EXPECT_EQ(Wire().Sent().back().frame,
              "\x00\x23KF\x01\x01\x00\x00\x04\x01\0\0\0\0\0"
              "\0\0\0\0\0\0\0\x0a"
              "127.0.0.1\0\0\0\x4e\xe9"s);
}

TEST_F(Hall, PushesAfterEveryLoginAndRewardsOnceADay) {
    LogIn();
    // The announcement comes in both scripts, for the client to pick its reader's.
    auto announcement = Last(Reply::kSystemMessage);
    // Fields are read in the order they were written, so the number and the first text must be
    // read off before the second text can be compared.
    announcement.ReadInt();
    announcement.ReadString();
    EXPECT_EQ(announcement.ReadString(), server.GetLobby().announcement.ToJson());
    // The exact order counts here, so a push that is added to the login or moved within it must be
    // entered in this list. 1303 is the one that a second login on the same day leaves out.
    EXPECT_THAT(TakeCommands(), ElementsAre(272, 274, 1136, 1127, 1115, 1135, 1138, 1314, 1573, 1575, 1585, 1303));
    const int id = Me().id;
    EXPECT_EQ(Me().coins, 11'000);

    // With the first connection closed, this login has nobody to kick. The loop below leaves its
    // connections open, which brings about the kick with 800 at the end.
    server.Cut(Channel::kHall);
    LogIn();
    EXPECT_EQ(Me().id, id);
    EXPECT_THAT(TakeCommands(), Not(Contains(1303)));

    // The number counts daily logins in a row: 24 hours later the run goes on to 2, while 48 hours
    // skip a day and start it again at 1.
    for (const auto& [pause, days] : {std::pair{24h, 2}, {48h, 1}}) {
        clock.Advance(pause);
        LogIn();
        EXPECT_EQ(Last(Reply::kDailyReward).ReadInt(), days);
    }
    EXPECT_EQ(Last(Reply::kKick).ReadInt(), 800) << "the connection before is still open";
}

TEST_F(Hall, AnswersEveryRequestThatHasAnAnswer) {
    LogIn();
    const std::pair<int, std::uint32_t> kAnswers[] = {
        {2, 2},       {257, 257},   {290, 290},   {291, 291},   {293, 293},   {305, 291},   {307, 307},   {308, 308},
        {309, 309},   {1119, 1119}, {1123, 1123}, {1124, 1123}, {1128, 1119}, {1139, 1139}, {1304, 1119}, {1312, 1129},
        {1313, 1119}, {1549, 1549}, {1550, 1550}, {1551, 1551}, {1552, 1552}, {1553, 1553}, {1554, 1554}, {1555, 1555},
        {1556, 1556}, {1557, 1557}, {1558, 1558}, {1559, 1559}, {1560, 1560}, {1568, 1568}, {1569, 1569}, {1570, 1570},
        {1571, 1571}, {1574, 1574}, {1584, 1584}, {1586, 1586}, {1587, 1587}, {278, 272},   {292, 272},   {289, 289},
    };
    for (const auto& [request, reply] : kAnswers) {
        // An emptied log ties the reply to this request: 1119 answers four of them, and the one
        // sent for 1119 must not count for 1128.
        Wire().ClearLog();
        AskHall(Message(static_cast<Request>(request)));
        EXPECT_THAT(Wire().Refusals(), IsEmpty());
        EXPECT_THAT(TakeCommands(), Contains(reply)) << request;
    }
}

TEST_F(Hall, RegistersBindsAndResetsWithTheCodeSentToThePhoneOnce) {
    hall = Connect();
    const std::string code = SmsCode("13900000001");
    EXPECT_THAT(code, testing::MatchesRegex("[0-9]{6}"));
    // Neither of these two refusals uses the code up, since the third form registers with the same
    // one.
    AskHall(PhoneForm(Request::kRegisterAccount, "13900000001", "000000"));
    AskHall(PhoneForm(Request::kRegisterAccount, "13900000003", code));
    EXPECT_THAT(TakeCommands(), ElementsAre(291, 291)) << "a wrong code, and the code of another phone";
    AskHall(PhoneForm(Request::kRegisterAccount, "13900000001", code));
    EXPECT_EQ(Last(Reply::kRegisterOrBind).ReadInt(), 0);
    EXPECT_EQ(TakeCommands()[1], 274u);

    LogIn();
    const int guest = Me().id;
    AskHall(PhoneForm(Request::kBindAccount, "13900000001", SmsCode("13900000001")));
    EXPECT_NE(Last(Reply::kRegisterOrBind).ReadInt(), 0) << "the number is taken";
    const std::string binding = SmsCode("13900000002");
    AskHall(PhoneForm(Request::kBindAccount, "13900000002", binding));
    EXPECT_EQ(Last(Reply::kRegisterOrBind).ReadInt(), 0);
    AskHall(Message(Request::kResetPassword).Text("13900000002").Text(binding).Text("fresh"));
    EXPECT_NE(Last(Reply::kResetPassword).ReadInt(), 0) << "the code is used up";
    AskHall(Message(Request::kResetPassword).Text("13900000002").Text(SmsCode("13900000002")).Text("fresh"));

    EXPECT_EQ(PhoneLoginStatus(kSamplePhone, kSamplePassword), 0);
    EXPECT_NE(PhoneLoginStatus("13900000002", "secret"), 0);
    EXPECT_EQ(PhoneLoginStatus("13900000002", "fresh"), 0);
    EXPECT_EQ(Me().id, guest);
}

TEST_F(Hall, KeepsTheProfileChangesThatItCanHoldAndAsksGuestsToBind) {
    LogIn();
    const std::string name = Me().nickname;
    Mine().momo = "old";
    const std::string tooLong(600, 'x');
    // One request mixes fields that can be held with ones that cannot. The overlong momo and the
    // empty nickname leave the old values in place, while age and wechat are still taken and the
    // reply is 0.
    AskHall(Message(Request::kChangeUserInfoJson)
                .Text(R"({"age":30,"momo":")" + tooLong +
                      R"(","nickname":"","wechat":"chaguan"})"
                      "\n"));
    EXPECT_EQ(Last(Reply::kChangeUserInfoJson).ReadInt(), 0);
    EXPECT_EQ(Me().age, 30);
    EXPECT_EQ(Me().wechat, "chaguan");
    EXPECT_EQ(Me().momo, "old");
    EXPECT_EQ(Me().nickname, name);
    EXPECT_THAT(TakeCommands(), Not(Contains(288)));

    Mine().mustBind = true;
    server.Cut(Channel::kHall);
    LogIn();
    EXPECT_THAT(TakeCommands(), Contains(288));
}

TEST_F(Hall, PaysForPurchasesAndTheFirstBonusOnce) {
    LogIn();
    Mine().coins = 0;
    const std::string order = R"({"pid":"com.q7rd.landlord.production1"})";
    AskHall(Message(Request::kPurchaseReport).Text(order));
    // The same product brings 30,000 coins when it is bought again below, from 60,000 to 90,000,
    // so this first purchase carries a bonus of 30,000 more.
    EXPECT_EQ(Me().coins, 60'000);
    EXPECT_EQ(Last(Reply::kFirstRecharge).ReadByte(), 1);

    AskHall(Message(Request::kWebPayUrl).Text(order));
    kfBnetPacket reply = Last(Reply::kWebPayUrl);
    reply.ReadInt();
    reply.ReadString();
    const std::string page = reply.ReadString();
    // Opening the page pays for the order, and a second visit finds nothing: 90,000 coins in the
    // end, not 120,000.
    EXPECT_EQ(Get(page).status, 200);
    EXPECT_EQ(Get(page).status, 404);
    EXPECT_EQ(Count(Reply::kRechargePushed), 1u);
    EXPECT_EQ(Me().coins, 90'000);
}

TEST_F(Hall, GivesEachRewardOnlyAsOftenAsItIsDue) {
    server.GetLobby().wheel = {{100, 0}, {700, 1}};
    LogIn();
    Mine().coins = 0;
    Mine().points = 60;
    Mine().prizes = {{.id = 5, .item = {.amount = 40}}};
    for (int round = 0; round < 5; ++round) {
        AskHall(Message(Request::kWheelSpin));
        AskHall(Message(Request::kAnniversaryReward));
        AskHall(Message(Request::kExchangeItem).Byte(2).Int(1));
        AskHall(Message(Request::kClaimPrize).Byte(2).Int(5));
    }
    // Everything was asked for five times. Three spins pay 700 each, the anniversary and the
    // exchange bring 5,000 together and the prize 40, which makes 7,140. The exchange costs 50 of
    // the 60 points, so the 10 left cannot pay for a second one.
    EXPECT_EQ(Me().coins, 3 * 700 + 3'000 + 2'000 + 40);
    EXPECT_EQ(Me().points, 10);
}

TEST_F(Hall, AdmitsToARoomByCoins) {
    LogIn();
    const auto status = [this](int coins, const Message& request) {
        Mine().coins = coins;
        AskHall(request);
        return Last(Reply::kRoomAddress).ReadInt();
    };
    // 100 means too few coins and 200 too many for the room asked for. Quick start picks the room
    // itself: 499 coins fit none, and 60,001 lead to level 2. During a match, room 1 admits the
    // 60,001 that it turned away before.
    EXPECT_EQ(status(499, Message(Request::kRoomAddress).Int(1)), 100);
    EXPECT_EQ(status(499, Message(Request::kQuickStart)), 100);
    EXPECT_EQ(status(60'001, Message(Request::kRoomAddress).Int(1)), 200);
    EXPECT_EQ(status(60'001, Message(Request::kQuickStart)), 0);
    EXPECT_EQ(Me().roomLevel, 2);
    server.StartMatch(60s);
    EXPECT_EQ(status(60'001, Message(Request::kRoomAddress).Int(1)), 0);
}

TEST_F(Hall, RunsTheNightlyMatchOnce) {
    const int hour = base::LocalTime().tm_hour;
    // The window starts at the current hour and is one hour wide, so the match begins at the next
    // step and an advance of one hour passes its end. The second after that must not start it
    // again.
    server.GetLobby().matchFromHour = hour;
    server.GetLobby().matchUntilHour = hour + 1;
    LogIn();
    Step();
    EXPECT_TRUE(server.IsMatchRunning());
    clock.Advance(1h);
    Wait(1s);
    EXPECT_EQ(Count(Reply::kMatchStarted), 1u);
    EXPECT_EQ(Count(Reply::kMatchOver), 1u);
}

TEST_F(Hall, ServesEveryPictureThatItNamesAndNothingElse) {
    const Lobby& lobby = server.GetLobby();
    std::set<std::string> pictures;
    for (const Good& good : lobby.goods) pictures.insert(good.item.picture);
    for (const WheelGift& gift : lobby.wheel) pictures.insert(gift.picture);
    for (const MatchKind& match : lobby.matches) {
        for (const PrizeRow& row : match.prizes) pictures.insert(row.item.picture);
    }
    for (const std::string& picture : pictures) {
        EXPECT_THAT(server.ServeHttp("/pictures/" + picture).body, testing::StartsWith("\x89PNG")) << picture;
    }
    EXPECT_EQ(server.ServeHttp("/pictures/../icon.png").status, 404);
    EXPECT_EQ(server.ServeHttp("/").status, 404);
}

TEST_F(Hall, TakesAnUploadOnlyUnderTheSessionOfItsAccountAndWithinItsSize) {
    LogIn("theirs");
    const Account other = Me();
    LogIn("mine");
    const Account me = Me();
    // The length is given because the picture holds a zero byte, at which a C string would end.
    // The line breaks and dashes resemble the edge of a form part, and the upload must not cut the
    // picture there.
    const std::string picture("\xFF\xD8\0\r\n\r\n--", 9);
    const auto upload = [&](const std::string& form) { return ParseObject(server.ServeHttp("/upload", form).body); };
    std::string wronglySigned = UploadForm(me.id, me.session, picture);
    // The signature is the MD5 of the account's id followed by the salt. Replacing that digest
    // leaves the rest of the form as it was.
    const std::string digest = net::StringUtil::md5FromPHP32Bit(std::to_string(me.id) + Options{}.uploadSalt);
    wronglySigned.replace(wronglySigned.find(digest), digest.size(), "wrong");
    struct Case {
        const char* what;
        std::string form;
    };
    const Case refused[] = {
        {"without a session", UploadForm(me.id, "", picture)},
        {"under another account's session", UploadForm(me.id, other.session, picture)},
        {"for an id that no account has", UploadForm(me.id + 100, me.session, picture)},
        {"with a wrong signature", wronglySigned},
        {"without a picture", UploadForm(me.id, me.session, "")},
        {"larger than a photo", UploadForm(me.id, me.session, std::string((10 << 20) + 1, '\xFF'))},
    };
    for (const Case& each : refused) {
        const Json::Value answer = upload(each.form);
        EXPECT_EQ(answer["ret"], 1) << each.what;
        EXPECT_FALSE(answer.isMember("data")) << each.what;
    }
    EXPECT_THAT(server.GetStore()->AvatarsOf(me.id), testing::IsEmpty());

    const Json::Value answer = upload(UploadForm(me.id, me.session, picture));
    EXPECT_EQ(answer["ret"], 0);
    EXPECT_EQ(Get(answer["data"].asString()).body, picture);
}

TEST_F(Hall, WithholdsDelaysInterceptsAndCuts) {
    hall = Connect();
    // An answer can be withheld until it is released, delayed, or replaced by another message. At
    // 900 ms the replacement, 257, is alone; a minute more brings the delayed 308, but still not
    // the withheld 307.
    Wire().Withhold(Reply::kSwitches);
    Wire().Delay(Reply::kPreInfo, 1s);
    server.Intercept(Request::kHallAddress, Message(Reply::kEcho));
    for (const Request request : {Request::kSwitches, Request::kPreInfo, Request::kHallAddress})
        AskHall(Message(request));
    Wait(900ms);
    EXPECT_THAT(TakeCommands(), ElementsAre(257));
    Wait(60s);
    EXPECT_THAT(TakeCommands(), ElementsAre(308));
    Wire().Release(Reply::kSwitches);
    EXPECT_THAT(TakeCommands(), ElementsAre(307));

    // This delayed answer is still waiting when the connection is cut, and it must be dropped with
    // it: two seconds later nothing has been sent.
    AskHall(Message(Request::kPreInfo));
    server.Cut(Channel::kHall);
    Wait(2s);
    EXPECT_THAT(closed, ElementsAre(hall));
    EXPECT_THAT(TakeCommands(), IsEmpty());
}

TEST_F(Hall, SurvivesAnyRequestAtAnyTime) {
    constexpr std::array kCommands = {259,  278,  289,  290,  305,  309,  1123, 1124, 1313, 1552, 1555,  1568, 1587,
                                      6401, 6401, 6402, 6403, 6404, 6406, 6407, 6410, 6511, 6513, 10597, 77};
    std::mt19937 random(1);
    SitDown();
    for (int round = 0; round < 5'000; ++round) {
        Message request(static_cast<Request>(kCommands[random() % kCommands.size()]));
        // Adds 0 to 11 bytes, so many requests lack their last fields. A byte is 1 to 3 in three
        // cases of sixteen and otherwise 0, which keeps many of the numbers read from them small.
        for (auto size = random() % 12; size > 0; --size) request.Byte(random() % 4 == 0 ? random() % 4 : 0);
        Ask(random() % 4 == 0 ? hall : room, request);
        if (random() % 50 == 0) server.Cut(Channel::kRoom);
        if (random() % 20 == 0) LogIn();
        if (random() % 20 == 0) SitDown();
        clock.Advance(milliseconds(random() % 4'000));
        server.Tick();
        Wire().ClearLog();
    }
    LogIn("another device");
    StartHand({.firstBidder = 0});
}

}  // namespace
}  // namespace standin
