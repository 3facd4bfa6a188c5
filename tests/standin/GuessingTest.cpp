// A hostile peer: slow hashes off the loop, guessing throttled, secrets that no seed tells.
#include "standin/Password.h"
#include "standin/StandInTest.h"
#include "support/GuestLogin.h"

namespace standin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kWaitText = "尝试次数过多";

class Guessing : public StandInTest {
protected:
    /// Sends a phone login without waiting for the workers.
    void SendLogin(ConnectionId connection, std::string_view phone, std::string_view password) {
        server.OnPacket(connection, Message(Request::kPhoneLogin).Text(phone).Text(password).Frame());
    }
    /// The texts of the login results that the connection was sent.
    std::vector<std::string> LoginAnswers(ConnectionId connection) {
        std::vector<std::string> texts;
        for (const Logged& sent : Wire().Sent(Reply::kLoginResult)) {
            if (sent.connection != connection) continue;
            kfBnetPacket body = sent.Open();
            body.ReadInt();
            texts.push_back(body.ReadString());
        }
        return texts;
    }
    std::string LastLoginAnswer(ConnectionId connection) {
        const std::vector<std::string> texts = LoginAnswers(connection);
        return texts.empty() ? "" : texts.back();
    }
    std::vector<std::uint32_t> CommandsTo(ConnectionId connection) {
        std::vector<std::uint32_t> commands;
        for (const Logged& sent : Wire().Sent()) {
            if (sent.connection == connection) commands.push_back(sent.command);
        }
        return commands;
    }
    static Message Echo(std::string_view text) { return Message(Request::kEcho).Text(text); }
    Message Registration(std::string_view phone) {
        return Message(Request::kRegisterAccount).Text(phone).Text(SmsCode(phone)).Text("").Int(1).Int(0).Text("tea");
    }
};

TEST_F(Guessing, AHashHoldsUpOnlyItsOwnConnectionWhoseLaterRequestsKeepTheirOrder) {
    const ConnectionId guesser = Connect();
    const ConnectionId other = Connect();
    SendLogin(guesser, kSamplePhone, kSamplePassword);
    server.OnPacket(guesser, Echo("after the login").Frame());
    server.OnPacket(other, Echo("meanwhile").Frame());
    EXPECT_THAT(CommandsTo(guesser), IsEmpty()) << "the login waits for its hash, and the echo behind it";
    EXPECT_THAT(CommandsTo(other), ElementsAre(static_cast<std::uint32_t>(Reply::kEcho)));

    server.FinishWork();
    const std::vector<std::uint32_t> answers = CommandsTo(guesser);
    ASSERT_GE(answers.size(), 2u);
    EXPECT_EQ(answers.front(), static_cast<std::uint32_t>(Reply::kLoginResult));
    EXPECT_EQ(answers.back(), static_cast<std::uint32_t>(Reply::kEcho));
    EXPECT_EQ(LastLoginAnswer(guesser), "登录成功");
}

TEST_F(Guessing, AConnectionThatGoesDropsItsWaitingWorkAndOneThatFloodsIsClosed) {
    const ConnectionId leaver = Connect();
    SendLogin(leaver, kSamplePhone, kSamplePassword);
    server.OnPacket(leaver, Echo("never").Frame());
    server.OnDisconnect(leaver);
    server.FinishWork();
    EXPECT_THAT(CommandsTo(leaver), IsEmpty());
    EXPECT_EQ(server.PlayerId(), 0) << "nobody logged in";

    const ConnectionId flooder = Connect();
    for (int i = 0; i < 100; ++i) SendLogin(flooder, kSamplePhone, "guess " + std::to_string(i));
    EXPECT_TRUE(closed.contains(flooder));
    server.FinishWork();
    EXPECT_THAT(CommandsTo(flooder), IsEmpty());
}

TEST_F(Guessing, WrongPasswordsByConnectionOrByPhoneWaitLongerEachTimeAndAreNeverHashed) {
    const ConnectionId guesser = Connect();
    for (int i = 0; i < Throttle::kFreeTries; ++i) {
        SendLogin(guesser, kSamplePhone, "guess " + std::to_string(i));
        server.FinishWork();
        EXPECT_EQ(LastLoginAnswer(guesser), "账号或密码错误");
    }
    // Refused at once, without the workers, even with the right password, and at another phone.
    SendLogin(guesser, kSamplePhone, kSamplePassword);
    EXPECT_EQ(LastLoginAnswer(guesser), "尝试次数过多，请30秒后再试");
    SendLogin(guesser, "13900000009", "anything");
    EXPECT_EQ(LastLoginAnswer(guesser), "尝试次数过多，请30秒后再试");
    const ConnectionId owner = Connect();
    SendLogin(owner, kSamplePhone, kSamplePassword);
    EXPECT_EQ(LastLoginAnswer(owner), "尝试次数过多，请30秒后再试") << "the phone waits too";

    clock.Advance(20s);
    SendLogin(guesser, kSamplePhone, kSamplePassword);
    EXPECT_EQ(LastLoginAnswer(guesser), "尝试次数过多，请10秒后再试");
    clock.Advance(10s);
    SendLogin(guesser, kSamplePhone, "one more");
    server.FinishWork();
    EXPECT_EQ(LastLoginAnswer(guesser), "账号或密码错误");
    SendLogin(guesser, kSamplePhone, kSamplePassword);
    EXPECT_EQ(LastLoginAnswer(guesser), "尝试次数过多，请1分钟后再试") << "the wait doubles";

    clock.Advance(1min);
    SendLogin(owner, kSamplePhone, kSamplePassword);
    server.FinishWork();
    EXPECT_EQ(LastLoginAnswer(owner), "登录成功");
    // The right password lets the phone's owner start afresh, but not the connection that guessed.
    const ConnectionId next = Connect();
    for (const char* typed : {"typo", kSamplePassword}) {
        SendLogin(next, kSamplePhone, typed);
        server.FinishWork();
    }
    EXPECT_THAT(LoginAnswers(next), ElementsAre("账号或密码错误", "登录成功"));
    SendLogin(guesser, kSamplePhone, "again");
    server.FinishWork();
    SendLogin(guesser, kSamplePhone, kSamplePassword);
    EXPECT_EQ(LastLoginAnswer(guesser), "尝试次数过多，请2分钟后再试");
}

TEST_F(Guessing, AnUnknownPhoneIsHashedAsAKnownOneIsAndToldTheSame) {
    const ConnectionId known = Connect();
    const ConnectionId unknown = Connect();
    SendLogin(known, kSamplePhone, "wrong");
    SendLogin(unknown, "13900000009", "wrong");
    EXPECT_THAT(CommandsTo(unknown), IsEmpty()) << "the answer waits for a hash, as for a known phone";
    EXPECT_THAT(CommandsTo(known), IsEmpty());
    server.FinishWork();
    EXPECT_EQ(LastLoginAnswer(unknown), LastLoginAnswer(known));
}

TEST_F(Guessing, RegistrationsFromOneConnectionWait) {
    hall = Connect();
    for (int i = 0; i < Throttle::kFreeTries; ++i) {
        AskHall(Registration("1390000000" + std::to_string(i)));
        EXPECT_EQ(Last(Reply::kRegisterOrBind).ReadInt(), 0) << i;
    }
    AskHall(Registration("13900000010"));
    kfBnetPacket refusal = Last(Reply::kRegisterOrBind);
    EXPECT_NE(refusal.ReadInt(), 0);
    EXPECT_THAT(refusal.ReadString(), HasSubstr(kWaitText));
    const ConnectionId another = Connect();
    Ask(another, Registration("13900000011"));
    EXPECT_EQ(Last(Reply::kRegisterOrBind).ReadInt(), 0) << "another connection";

    clock.Advance(Throttle::kFirstWait);
    AskHall(Registration("13900000010"));
    EXPECT_EQ(Last(Reply::kRegisterOrBind).ReadInt(), 0);
}

TEST_F(Guessing, WrongCodesAreGuessesAtThePhone) {
    hall = Connect();
    for (int i = 0; i < Throttle::kFreeTries; ++i) {
        AskHall(Message(Request::kResetPassword).Text(kSamplePhone).Text("00000" + std::to_string(i)).Text("mine"));
    }
    AskHall(Message(Request::kResetPassword).Text(kSamplePhone).Text(SmsCode(kSamplePhone)).Text("mine"));
    kfBnetPacket refusal = Last(Reply::kResetPassword);
    EXPECT_NE(refusal.ReadInt(), 0);
    EXPECT_THAT(refusal.ReadString(), HasSubstr(kWaitText));
    constexpr int kSampleId = 100'001;
    ASSERT_EQ(server.ViewAccount(kSampleId)->phone, kSamplePhone);
    EXPECT_TRUE(PasswordMatches(server.ViewAccount(kSampleId)->passwordHash, kSamplePassword));
}

TEST(StoredHash, IsTakenOnlyWithRoundsNearThoseOfTheStandIn) {
    const std::string salt(32, 'a');
    const std::string key(64, 'b');
    const auto hash = [&](long long rounds) {
        return "pbkdf2-sha256$" + std::to_string(rounds) + "$" + salt + "$" + key;
    };
    EXPECT_TRUE(IsSoundHash(hash(kPasswordRounds)));
    EXPECT_TRUE(IsSoundHash(hash(kFewestRounds)));
    EXPECT_TRUE(IsSoundHash(hash(kMostRounds)));
    for (const long long rounds : {1LL, kFewestRounds - 1LL, kMostRounds + 1LL, 2'000'000LL, 2'147'483'647LL}) {
        EXPECT_FALSE(IsSoundHash(hash(rounds))) << rounds;
        EXPECT_FALSE(PasswordMatches(hash(rounds), "anything")) << rounds;
    }
    EXPECT_TRUE(IsSoundHash(DecoyHash()));
    EXPECT_FALSE(PasswordMatches(DecoyHash(), ""));
}

TEST_F(Guessing, AStoredHashOfFarTooManyRoundsIsRefusedAsDamagedInOneLine) {
    Account& account = server.CreateAccount();
    account.phone = "13900000001";
    account.passwordHash = "pbkdf2-sha256$2000000$" + std::string(32, 'a') + "$" + std::string(64, 'b');
    const ConnectionId connection = Connect();
    testing::internal::CaptureStderr();
    SendLogin(connection, "13900000001", "anything");
    server.FinishWork();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(LastLoginAnswer(connection), "账号或密码错误");
    EXPECT_EQ(said, "landlord-standin: the password hash of account " + std::to_string(account.id) +
                        " is damaged, and its phone login is refused\n");
}

TEST(Secrets, TwoServersSeededAlikeHandTheSameDeviceDifferentSessionsAndCodes) {
    struct Nowhere : Transport {
        void Send(ConnectionId, std::string_view) override {}
        void Close(ConnectionId) override {}
    } nowhere;
    std::vector<std::string> sessions;
    std::vector<std::string> codes;
    for (int run = 0; run < 2; ++run) {
        Server server({.seed = 5}, nowhere);
        server.OnConnect(1);
        server.OnPacket(1, support::GuestLoginFrame("the same device"));
        sessions.push_back(server.Player()->session);
        std::string all;
        for (int i = 0; i < 3; ++i) {
            server.OnPacket(1, Message(Request::kSendSmsCode).Text("13900000001").Frame());
            all += server.SmsCodeFor("13900000001");
        }
        codes.push_back(all);
    }
    EXPECT_EQ(sessions[0].size(), 20u);
    EXPECT_NE(sessions[0], sessions[1]);
    EXPECT_NE(codes[0], codes[1]);
}

}  // namespace
}  // namespace standin
