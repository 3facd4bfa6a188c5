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
    /// The text of the last such reply.
    std::string Refusal(Reply reply) {
        kfBnetPacket body = Last(reply);
        body.ReadInt();
        return body.ReadString();
    }
    /// The status and the text of the last such reply.
    std::string Outcome(Reply reply) {
        kfBnetPacket body = Last(reply);
        const int status = body.ReadInt();
        return std::to_string(status) + " " + body.ReadString();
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

TEST_F(Guessing, AnUnknownPhoneWaitsAsAKnownOneDoesAndIsToldTheSame) {
    const ConnectionId known = Connect();
    const ConnectionId unknown = Connect();
    SendLogin(known, kSamplePhone, "wrong");
    SendLogin(unknown, "13900000009", "wrong");
    EXPECT_THAT(CommandsTo(unknown), IsEmpty()) << "the answer waits for a hash, as for a known phone";
    EXPECT_THAT(CommandsTo(known), IsEmpty());
    server.FinishWork();
    EXPECT_EQ(LastLoginAnswer(unknown), LastLoginAnswer(known));
}

TEST_F(Guessing, AGuessAtAPhoneThatNobodyHasIsAnsweredAsLateAsAHashWouldBeAndHoldsUpWhatCameAfter) {
    const ConnectionId known = Connect();
    const ConnectionId unknown = Connect();
    SendLogin(known, kSamplePhone, "wrong");
    server.FinishWork();
    SendLogin(unknown, "13900000009", "wrong");
    server.OnPacket(unknown, Echo("after the login").Frame());
    server.Tick();
    EXPECT_THAT(CommandsTo(unknown), IsEmpty()) << "no answer before a hash would have given one";
    clock.Advance(1min);
    server.Tick();
    EXPECT_THAT(CommandsTo(unknown),
                ElementsAre(static_cast<std::uint32_t>(Reply::kLoginResult), static_cast<std::uint32_t>(Reply::kEcho)));
    EXPECT_EQ(LastLoginAnswer(unknown), LastLoginAnswer(known));
}

TEST_F(Guessing, AThousandGuessersAtStrangersPhonesNeitherKeepTheOwnerOutNorMakeTheServerBusy) {
    std::vector<ConnectionId> guessers;
    for (int i = 0; i < 1'000; ++i) {
        guessers.push_back(Connect());
        SendLogin(guessers.back(), "137" + std::to_string(20'000'000 + i), "guess");
    }
    const ConnectionId honest = Connect();
    SendLogin(honest, kSamplePhone, kSamplePassword);
    server.FinishWork();
    EXPECT_EQ(LastLoginAnswer(honest), "登录成功");
    for (const ConnectionId guesser : guessers) ASSERT_EQ(LastLoginAnswer(guesser), "账号或密码错误") << guesser;
}

TEST_F(Guessing, NewAccountsWaitByConnectionAndInAll) {
    hall = Connect();
    for (int i = 0; i < Throttle::kFreeTries; ++i) {
        AskHall(Registration("1390000000" + std::to_string(i)));
        EXPECT_EQ(Last(Reply::kRegisterOrBind).ReadInt(), 0) << i;
    }
    AskHall(Registration("13900000010"));
    EXPECT_EQ(Refusal(Reply::kRegisterOrBind), "新建账号过于频繁，请30秒后再试");
    server.OnPacket(hall, support::GuestLoginFrame("new device"));
    EXPECT_EQ(LastLoginAnswer(hall), "新建账号过于频繁，请30秒后再试") << "a guest is a new account too";
    const ConnectionId another = Connect();
    Ask(another, Registration("13900000011"));
    EXPECT_EQ(Last(Reply::kRegisterOrBind).ReadInt(), 0) << "another connection";

    clock.Advance(Throttle::kFirstWait);
    AskHall(Registration("13900000010"));
    EXPECT_EQ(Last(Reply::kRegisterOrBind).ReadInt(), 0);
}

TEST_F(Guessing, AllConnectionsTogetherHaveSoManyNewAccountsAMinute) {
    const auto guest = [this](const std::string& device) {
        const ConnectionId connection = Connect();
        server.OnPacket(connection, support::GuestLoginFrame(device));
        return LastLoginAnswer(connection);
    };
    int made = 0;
    while (made < 2'000 && guest("device " + std::to_string(made)) == "登录成功") ++made;
    EXPECT_EQ(made, 1'000);
    EXPECT_EQ(guest("one more"), "新建账号过于频繁，请1分钟后再试");
    EXPECT_EQ(guest("device 8"), "登录成功") << "a guest who has an account comes in";
    clock.Advance(30s);
    EXPECT_EQ(guest("one more"), "新建账号过于频繁，请30秒后再试");
    clock.Advance(30s);
    EXPECT_EQ(guest("one more"), "登录成功");
}

TEST(Allowance, HasSoManyWithinAnyStretchOfItsWindow) {
    Allowance allowance(3, 10s);
    for (const std::int64_t at : {0, 4'000, 5'000}) {
        EXPECT_EQ(allowance.SecondsLeft(at), 0) << at;
        allowance.Note(at);
    }
    EXPECT_EQ(allowance.SecondsLeft(5'000), 5);
    EXPECT_EQ(allowance.SecondsLeft(9'001), 1);
    EXPECT_EQ(allowance.SecondsLeft(10'000), 0);
    allowance.Note(10'000);
    EXPECT_EQ(allowance.SecondsLeft(10'000), 4) << "the second one is ten seconds old at 14 s";
}

/// The phone's code, and how the registration, binding and reset forms take it.
class Codes : public Guessing {
protected:
    static constexpr const char* kPhone = "13900000001";
    std::string AskCode(ConnectionId connection, std::string_view phone = kPhone) {
        const std::size_t refusals = Wire().Sent(Reply::kResetPassword).size();
        testing::internal::CaptureStderr();
        Ask(connection, Message(Request::kSendSmsCode).Text(phone));
        const std::string printed = testing::internal::GetCapturedStderr();
        if (Wire().Sent(Reply::kResetPassword).size() == refusals) return printed.empty() ? "nothing" : "sent";
        return Refusal(Reply::kResetPassword);
    }
    /// The status and text of the reset's answer.
    std::string Reset(ConnectionId connection, std::string_view code, std::string_view phone = kPhone) {
        Ask(connection, Message(Request::kResetPassword).Text(phone).Text(code).Text("new tea"));
        return Outcome(Reply::kResetPassword);
    }
    std::string Register(ConnectionId connection, std::string_view code, std::string_view phone = kPhone) {
        Ask(connection, Message(Request::kRegisterAccount).Text(phone).Text(code).Text("").Int(1).Int(0).Text("tea"));
        return Outcome(Reply::kRegisterOrBind);
    }
    Account& Owner(std::string_view phone = kPhone) {
        Account& account = server.CreateAccount();
        account.phone = phone;
        account.passwordHash = HashPassword("old tea");
        return account;
    }
};

TEST_F(Codes, APhoneHasOneCodeAMinuteWhichStaysGoodForTenMinutesAfterItsLastText) {
    const ConnectionId owner = Connect();
    const ConnectionId stranger = Connect();
    EXPECT_EQ(AskCode(owner), "sent");
    const std::string code = server.SmsCodeFor(kPhone);
    clock.Advance(20s);
    EXPECT_EQ(AskCode(stranger), "验证码已发送，请40秒后再试");
    EXPECT_EQ(AskCode(owner), "验证码已发送，请40秒后再试");
    EXPECT_EQ(server.SmsCodeFor(kPhone), code) << "nobody's asking voids the code that was sent";
    EXPECT_EQ(AskCode(owner, "not a phone"), "nothing");

    clock.Advance(40s);
    EXPECT_EQ(AskCode(stranger), "sent");
    EXPECT_EQ(server.SmsCodeFor(kPhone), code) << "a code that is good is sent again";
    clock.Advance(9min + 59s);
    EXPECT_EQ(Register(owner, code), "0 登录成功") << "ten minutes after the last text";
    EXPECT_EQ(Register(Connect(), code, "13900000002"), "1 验证码错误") << "a code is its phone's";

    const ConnectionId late = Connect();
    EXPECT_EQ(AskCode(late, "13900000002"), "sent");
    const std::string other = server.SmsCodeFor("13900000002");
    clock.Advance(10min);
    EXPECT_EQ(Reset(late, other, "13900000002"), "1 验证码已失效，请重新获取");
    EXPECT_EQ(AskCode(late, "13900000002"), "sent");
    EXPECT_EQ(Register(late, server.SmsCodeFor("13900000002"), "13900000002"), "0 登录成功");
}

TEST_F(Codes, WrongCodesCountAgainstTheCodeWhichDiesAfterFiveAndAreNeverHashed) {
    Owner();
    const ConnectionId guesser = Connect();
    const std::string code = SmsCode(kPhone);
    for (int i = 0; i < 5; ++i) {
        const std::string guess = code == "00000" + std::to_string(i) ? "999999" : "00000" + std::to_string(i);
        server.OnPacket(guesser, Message(Request::kResetPassword).Text(kPhone).Text(guess).Text("mine").Frame());
        EXPECT_EQ(Refusal(Reply::kResetPassword), "验证码错误") << "answered at once, without the workers";
    }
    EXPECT_EQ(Reset(guesser, code), "1 尝试次数过多，请30秒后再试") << "the guesser waits, and tries nothing";
    EXPECT_EQ(Reset(Connect(), code), "1 验证码已失效，请重新获取");
    EXPECT_EQ(Register(Connect(), code), "1 验证码已失效，请重新获取");
    EXPECT_EQ(AskCode(Connect()), "验证码已发送，请1分钟后再试");
    clock.Advance(1min);
    EXPECT_EQ(AskCode(Connect()), "sent");
    EXPECT_EQ(Reset(Connect(), server.SmsCodeFor(kPhone)), "0 密码修改成功");
    EXPECT_EQ(Reset(Connect(), server.SmsCodeFor(kPhone)), "1 验证码错误") << "a code is good for one change";
}

TEST_F(Codes, TheOwnersResetGoesThroughAStrangersFloods) {
    const Account& owner = Owner();
    // From many connections: wrong passwords at the phone until it waits, code after code asked for it, and a few
    // wrong codes.
    for (int i = 0; i < 3 * Throttle::kFreeTries; ++i) {
        const ConnectionId stranger = Connect();
        SendLogin(stranger, kPhone, "guess " + std::to_string(i));
        server.FinishWork();
        AskCode(stranger);
        if (i < 4) Reset(stranger, "0");  // The fifth would end the code.
    }
    const ConnectionId ownerConnection = Connect();
    SendLogin(ownerConnection, kPhone, "old tea");
    EXPECT_THAT(LastLoginAnswer(ownerConnection), HasSubstr(kWaitText)) << "the phone's password waits";

    // The code that the phone received from the strangers' asking proves it.
    EXPECT_EQ(AskCode(ownerConnection), "验证码已发送，请1分钟后再试");
    EXPECT_EQ(Reset(ownerConnection, server.SmsCodeFor(kPhone)), "0 密码修改成功");
    EXPECT_TRUE(PasswordMatches(server.ViewAccount(owner.id)->passwordHash, "new tea"));
    SendLogin(ownerConnection, kPhone, "new tea");
    server.FinishWork();
    EXPECT_EQ(LastLoginAnswer(ownerConnection), "登录成功") << "the reset let its owner try afresh";
}

TEST_F(Codes, UntilARightCodeProvesThePhoneNobodyLearnsWhetherItHasAnAccount) {
    Owner("13900000001");
    for (const char* phone : {"13900000001", "13900000002"}) {
        SmsCode(phone);
        for (const bool reset : {true, false}) {
            const ConnectionId connection = Connect();
            Message wrong = reset ? Message(Request::kResetPassword).Text(phone).Text("0").Text("tea")
                                  : Message(Request::kRegisterAccount).Text(phone).Text("0").Text("").Int(1).Int(0);
            if (!reset) wrong.Text("tea");
            server.OnPacket(connection, wrong.Frame());
            EXPECT_EQ(Refusal(reset ? Reply::kResetPassword : Reply::kRegisterOrBind), "验证码错误")
                << phone << (reset ? ", reset" : ", registration") << ": answered at once, as for any phone";
        }
    }
    // A right code says what it finds, and stays good for the form that fits.
    const std::string taken = server.SmsCodeFor("13900000001");
    EXPECT_EQ(Register(Connect(), taken, "13900000001"), "1 该手机号已被注册");
    EXPECT_EQ(Reset(Connect(), taken, "13900000001"), "0 密码修改成功");
    const std::string free = server.SmsCodeFor("13900000002");
    EXPECT_EQ(Reset(Connect(), free, "13900000002"), "1 该手机号尚未注册");
    EXPECT_EQ(Register(Connect(), free, "13900000002"), "0 登录成功");
}

TEST_F(Codes, ACodeIsAskedForSoOftenByAConnectionAndInAllAndPrintedOnlyWhenSent) {
    const ConnectionId asker = Connect();
    for (int i = 0; i < Throttle::kFreeTries; ++i) EXPECT_EQ(AskCode(asker, "1390000010" + std::to_string(i)), "sent");
    EXPECT_EQ(AskCode(asker, "13900000200"), "获取验证码过于频繁，请30秒后再试");

    int sent = Throttle::kFreeTries;
    for (int i = 0; AskCode(Connect(), "138" + std::to_string(10'000'000 + i)) == "sent"; ++i) ++sent;
    EXPECT_EQ(sent, 600) << "a minute's codes";
    testing::internal::CaptureStderr();
    for (int i = 0; i < 1'000; ++i)
        server.OnPacket(Connect(), Message(Request::kSendSmsCode).Text("13700000000").Frame());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the console has no line for a code not sent";
    clock.Advance(1min);
    EXPECT_EQ(AskCode(Connect(), "13900000300"), "sent");
}

TEST_F(Codes, AConnectionThatGoesOnAskingForCodesWhileRefusedIsClosed) {
    EXPECT_EQ(AskCode(Connect()), "sent");
    const ConnectionId asker = Connect();
    const auto refusedInARow = [&] {
        for (int i = 0; i < 8; ++i) ASSERT_THAT(AskCode(asker), HasSubstr("验证码已发送")) << i;
    };
    refusedInARow();
    EXPECT_EQ(AskCode(asker, "13900000002"), "sent") << "a code sent starts the count afresh";
    refusedInARow();
    EXPECT_FALSE(closed.contains(asker));

    const std::size_t answers = CommandsTo(asker).size();
    server.OnPacket(asker, Message(Request::kSendSmsCode).Text(kPhone).Frame());
    EXPECT_TRUE(closed.contains(asker));
    EXPECT_EQ(CommandsTo(asker).size(), answers) << "closed without another refusal";
    EXPECT_EQ(AskCode(Connect(), "13900000003"), "sent") << "the others ask as before";
}

TEST_F(Guessing, TheWorkersServeTheConnectionThatHasAskedLeastAndOnlySoManyWait) {
    // Each of 500 connections guesses at a phone of its own that has an account, once and then again.
    std::vector<ConnectionId> guessers;
    const std::string hash = HashPassword("tea");
    for (int i = 0; i < 500; ++i) {
        guessers.push_back(Connect());
        Account& owner = server.CreateAccount();
        owner.phone = "137" + std::to_string(guessers.back());
        owner.passwordHash = hash;
    }
    const auto guessAll = [&] {
        for (const ConnectionId guesser : guessers) SendLogin(guesser, "137" + std::to_string(guesser), "guess");
    };
    guessAll();
    server.FinishWork();
    guessAll();
    const auto busy = [this] {
        return std::ranges::count_if(Wire().Sent(Reply::kLoginResult), [](const Logged& sent) {
            kfBnetPacket body = sent.Open();
            body.ReadInt();
            return body.ReadString() == "服务器繁忙，请5秒后再试";
        });
    };
    const auto refusedAtOnce = busy();
    EXPECT_GT(refusedAtOnce, 900) << "only so many wait, and the others are told at once";

    Wire().ClearLog();
    const ConnectionId honest = Connect();
    SendLogin(honest, kSamplePhone, kSamplePassword);
    server.FinishWork();
    std::vector<ConnectionId> hashed;
    for (const Logged& sent : Wire().Sent(Reply::kLoginResult)) {
        kfBnetPacket body = sent.Open();
        body.ReadInt();
        if (body.ReadString() != "服务器繁忙，请5秒后再试") hashed.push_back(sent.connection);
    }
    ASSERT_THAT(hashed, testing::Contains(honest));
    EXPECT_LE(std::ranges::find(hashed, honest) - hashed.begin(), 2) << "after at most the two that were running";
    EXPECT_EQ(busy(), 1) << "the guess of a connection that had asked more made room";
    EXPECT_EQ(LastLoginAnswer(honest), "登录成功");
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
