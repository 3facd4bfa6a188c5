/*
 * Exercises the store through whole servers: one makes changes by requests, ticks or direct edits,
 * and another on the same store or file is asked what it finds. Between the two, some tests alter
 * the database file with plain SQLite or raw writes, to put it back into an earlier layout, damage
 * it or plant foreign tables. Scope matters here: an open store keeps its file to itself, so inner
 * blocks end the first server before the file is touched or opened again. Tests that need no
 * second opening hand the live store over with GetStore() instead. Servers other than the
 * fixture's get a transport that drops everything, and their replies are read from their own log.
 */
#include <sqlite3.h>
#include <sys/resource.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>

#include "standin/Json.h"
#include "standin/StandInTest.h"
#include "support/FullStore.h"
#include "support/GuestLogin.h"
#include "support/TempFolder.h"

namespace standin {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

/// What a server takes over of an account: all but what belongs to the connection of the moment.
Account Kept(Account account) {
    // Both sides of a comparison go through here, so these three may differ between two servers
    // without failing the comparison of whole accounts.
    account.ranking = 0;
    account.askedForRoom = false;
    account.watchedTable = 0;
    return account;
}

// Drops what a server sends and closes; the replies can still be read from the server's Wire()
// log. In the tests it is declared before the server that refers to it, so it is destroyed after
// it.
class Silence : public Transport {
    void Send(ConnectionId, std::string_view) override {}
    void Close(ConnectionId) override {}
};

// A file that is missing or cannot be opened reads as an empty string, which AnyFileHolds relies
// on for journals that do not exist.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs the statements on a connection of its own, past the store and its checks. SQLite stops at
// the first statement that fails, and the test is marked as failed but goes on. Call it when no
// store has the file open: closing the last connection also folds a write-ahead log back into the
// file, so the edit ends up in the file itself.
void Execute(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    char* error = nullptr;
    if (sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) ADD_FAILURE() << error;
    sqlite3_free(error);
    sqlite3_close(database);
}

int VersionOf(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "PRAGMA user_version", -1, &statement, nullptr);
    sqlite3_step(statement);
    const int version = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return version;
}

using Remembering = StandInTest;

// The folder is the first base, so it exists before the store is opened in it and is destroyed
// after the server that uses it.
class OnAFile : public support::StoreFolder, public StandInTest {
protected:
    // The base constructor's argument already uses the file's path, which works because the
    // folder's base is constructed before StandInTest.
    OnAFile() : StandInTest({.store = Store::Open(file)}) {}
};

// Runs the same four changes under two kinds of write failure and expects each to be refused with
// the account as it was. Afterwards the limit is gone, and the same requests have to succeed on
// the same server.
TEST_F(OnAFile, AChangeThatCannotBeWrittenIsUndoneAndRefusedAndTheNextRequestTriesAgain) {
    LogIn();
    const Account before = Me();
    // The order is placed while writes still work, so that paying it is the part that fails below.
    AskHall(Message(Request::kWebPayUrl).Text(R"({"pid":"com.q7rd.landlord.production1"})"));
    kfBnetPacket order = Last(Reply::kWebPayUrl);
    // The packet is read by position: a number and a string stand before the address.
    order.ReadInt();
    order.ReadString();
    const std::string url = order.ReadString();
    // ServeHttp takes a path without scheme, host and port, so the address is cut from "/pay/" on.
    const std::string page = url.substr(url.find("/pay/"));
    const std::string wal = file.string() + "-wal";

    struct Case {
        const char* what;
        std::function<rlim_t()> limit;
    };
    // Each limit is a function because it is worked out as its case starts. The first takes the
    // log's size at that moment, which leaves the log not one byte to grow.
    const Case cases[] = {
        {"a disk that fills", [&] { return std::filesystem::file_size(wal); }},
        // Nothing past the first page of any file: the captured output below is a file too.
        {"files that turn read-only", [] { return rlim_t{4096}; }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Taken afresh for each case, as the login that ends a case may change the account that
        // the next one starts from.
        const Account start = Me();
        Wire().ClearLog();
        // Both the log and the set of closed connections are emptied, so that the checks below see
        // this case alone.
        closed.clear();
        testing::internal::CaptureStderr();
        HttpResponse payment;
        {
            // The limit holds for this block. It has to be lifted before the captured output is
            // read and the checks run, and the responses are kept outside for that reason.
            const support::FileSizeLimit full(each.limit());
            AskHall(Message(Request::kChangeUserInfo).Int(5).Int(Profile::kFemale).Text("老茶客"));
            AskHall(Message(Request::kPurchaseReport).Text(R"({"pid":"com.q7rd.landlord.production1"})"));
            AskHall(Message(Request::kAnniversaryReward));
            payment = server.ServeHttp(page);
        }
        const std::string output = testing::internal::GetCapturedStderr();

        // The first number of the reply is its status: 1 is the refusal here, and the same request
        // gets 0 once there is room.
        EXPECT_EQ(Last(Reply::kChangeUserInfo).ReadInt(), 1);
        kfBnetPacket recharge = Last(Reply::kRecharge);
        EXPECT_EQ(recharge.ReadInt(), 1);
        EXPECT_EQ(recharge.ReadString(), "保存失败，请稍后再试");
        // The refused purchase still reports a balance, and it must be the one from before the
        // case, not one with the coins already added.
        EXPECT_EQ(recharge.ReadInt(), start.coins);
        EXPECT_EQ(payment.status, 503);
        EXPECT_EQ(Count(Reply::kAnniversaryReward), 0u);
        EXPECT_EQ(closed, std::set{hall}) << "a request whose reply has no refusal";
        // The change was undone in memory too, so the server does not go on with values that the
        // store lacks.
        EXPECT_EQ(Kept(Me()), Kept(start));
        // Four changes failed but one line is expected. The second case expects a line again, so
        // the notice comes once for a spell of failures and not once for the server's life.
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
        EXPECT_THAT(output, HasSubstr(file.string() + " was not written"));
        // The reward request had its connection closed, so the next case and the requests after
        // the loop need a new one.
        LogIn();
    }

    // With room again, the next requests are written, and the next server finds what they were told.
    AskHall(Message(Request::kChangeUserInfo).Int(5).Int(Profile::kFemale).Text("老茶客"));
    EXPECT_EQ(Last(Reply::kChangeUserInfo).ReadInt(), 0);
    // The same page was answered with 503 in both cases. It can be paid now because a failed
    // payment leaves the order open.
    EXPECT_EQ(server.ServeHttp(page).status, 200) << "the order waited to be paid";
    kfBnetPacket paid = Last(Reply::kRechargePushed);
    EXPECT_EQ(paid.ReadInt(), 0);
    paid.ReadString();
    const int coins = paid.ReadInt();
    EXPECT_GT(coins, before.coins);

    Silence elsewhere;
    // Shares the store object that is already open; opening the file a second time would be
    // refused.
    Server next({.store = server.GetStore()}, elsewhere);
    EXPECT_EQ(next.FindAccount(before.id)->nickname, "老茶客");
    EXPECT_EQ(next.FindAccount(before.id)->coins, coins);
}

TEST_F(Remembering, ThePlayTimeGrowsWhileLoggedInAndOutlivesTheServer) {
    LogIn();
    const int id = Me().id;
    // Builds a new server on the store for each reading, so the result is what has been written
    // and not what the running server holds in memory.
    const auto keptSeconds = [&] {
        Silence elsewhere;
        return Server({.store = server.GetStore()}, elsewhere).FindAccount(id)->onlineSeconds;
    };
    clock.Advance(61s);
    // The tick is what writes the time. Step adds 100 ms of its own, so 61.1 s have passed and 61
    // whole seconds are kept.
    Step();
    EXPECT_EQ(keptSeconds(), 61) << "a server that is killed now loses no more than a minute";
    clock.Advance(30s);
    // No tick follows, so the 30 s since the last write, 61 + 30 = 91, have to be stored by the
    // disconnect itself.
    server.OnDisconnect(hall);
    EXPECT_EQ(keptSeconds(), 91);

    clock.Advance(1h);
    LogIn();
    kfBnetPacket account = Last(Reply::kAccountData);
    // The play time has no label in the packet, so the fields before it are read off in their
    // order and with their widths. A field added before it shifts this reading.
    for (int i = 0; i < 3; ++i) account.ReadInt();
    account.ReadString();
    account.ReadString();
    account.ReadInt();
    account.ReadString();
    account.ReadInt64();
    account.ReadInt64();
    account.ReadByte();
    account.ReadShort();
    account.ReadShort();
    EXPECT_EQ(account.ReadInt(), 91) << "the time away does not count";

    // The hour away was left out, so the count goes on from 91: 91 + 15 = 106.
    clock.Advance(15s);
    server.Stop();
    EXPECT_EQ(keptSeconds(), 106) << "a stop counts as a logout does";
}

// Guards against work that grows with the number of known accounts, by timing the same ticks and
// logins on a server that knows ten thousand and on one that starts with an empty store.
TEST(StoreCost, IsTheSameWithTenThousandAccountsKnown) {
    constexpr int kKnown = 10'000;
    Silence nowhere;
    const auto store = Store::InMemory();
    {
        // Fills the store and is gone before the measurement, so that the server being timed has
        // loaded the accounts as a restarted one does. The single tick writes them together.
        Server first({.store = store}, nowhere);
        for (int i = 0; i < kKnown; ++i) first.CreateAccount().deviceId = "known " + std::to_string(i);
        first.Tick();
    }
    // Idle ticks, then guest logins of new devices.
    const auto cost = [](Server& server) {
        // This is real time, not the manual clock's. The devices are called "new 1" to "new 100",
        // which match none of the "known" ones, so each login has to create an account.
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 300; ++i) server.Tick();
        for (ConnectionId connection = 1; connection <= 100; ++connection) {
            server.OnConnect(connection);
            server.OnPacket(connection, support::GuestLoginFrame("new " + std::to_string(connection)));
        }
        return std::chrono::steady_clock::now() - start;
    };
    Server many({.store = store}, nowhere);
    Server few({}, nowhere);
    // Ids count up from 100'001, so ten thousand accounts reach at least 110'000. Without this
    // check an empty store would pass the comparison below.
    ASSERT_NE(many.FindAccount(100'001 + kKnown - 1), nullptr);
    const auto withFew = cost(few);
    const auto withMany = cost(many);
    // A ratio keeps the test independent of the machine's speed, and the 30 ms absorb noise when
    // both times are tiny. If the few take 10 ms, the many must stay under 3 * 10 + 30 = 60 ms.
    EXPECT_LT(withMany, 3 * withFew + std::chrono::milliseconds(30))
        << std::chrono::duration<double, std::milli>(withMany).count() << " ms against "
        << std::chrono::duration<double, std::milli>(withFew).count() << " ms";
}

// Makes a file in today's layout, turns it back into an earlier one with SQL, and lets the store
// bring it up to date. Three servers follow one another: one fills the file, one reads it and
// writes to it, and one confirms what was written.
TEST(StoreFile, OfAnEarlierVersionOpensWithAllThatItHeld) {
    TempFolder folder;
    const std::filesystem::path file = std::filesystem::path(folder.path()) / Store::kFileName;
    struct Case {
        const char* what;
        const char* sql;
    };
    // Version 1 knew no device names, though its latest files had the column; 1 and 2 kept passwords as typed.
    const Case cases[] = {
        {"version 1",
         "ALTER TABLE accounts DROP COLUMN device_name; ALTER TABLE accounts RENAME COLUMN password_hash TO password; "
         "PRAGMA user_version = 1"},
        {"version 1 with device names",
         "ALTER TABLE accounts RENAME COLUMN password_hash TO password; PRAGMA user_version = 1"},
        {"version 2", "ALTER TABLE accounts RENAME COLUMN password_hash TO password; PRAGMA user_version = 2"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Each case starts from a file of its own, as the last one left an upgraded database here.
        std::filesystem::remove(file);
        Silence nowhere;
        int id = 0;
        {
            Server first({.store = Store::Open(file)}, nowhere);
            Account& account = first.CreateAccount();
            account.deviceId = "device";
            account.nickname = "老茶客";
            account.coins = 4'321;
            account.prizes.push_back({.id = 77, .rank = 2, .item = {.amount = 3'000, .name = {"金币", "金幣"}}});
            id = account.id;
            // Changes made directly to an account reach the file with the tick, and the end of the
            // block closes the store for the SQL below.
            first.Tick();
        }
        // Read from a fresh file instead of written as a number, so that the test still holds when
        // the version goes up. It has to come before the SQL that lowers it.
        const int current = VersionOf(file);
        Execute(file, each.sql);

        {
            Server next({.store = Store::Open(file)}, nowhere);
            const Account* account = next.FindAccount(id);
            ASSERT_NE(account, nullptr);
            EXPECT_EQ(account->deviceId, "device");
            EXPECT_EQ(account->nickname, "老茶客");
            EXPECT_EQ(account->coins, 4'321);
            EXPECT_EQ(account->prizes.size(), 1u);
            // Writing a device name shows that the column is there again, which the first case had
            // dropped.
            next.FindAccount(id)->deviceName = "Linux PC";
            next.Tick();
        }
        // The version must be raised as well as the layout changed, or the next opening would
        // start the upgrade over again.
        EXPECT_EQ(VersionOf(file), current);
        Server last({.store = Store::Open(file)}, nowhere);
        EXPECT_EQ(last.FindAccount(id)->deviceName, "Linux PC");
    }
}

// Touches as many kinds of stored state as one account can have, by requests, by a direct change
// and by a played hand, and then compares the whole account on a second server.
TEST_F(Remembering, TheNextServerOnTheStoreFindsEveryAccountAsItWasLeft) {
    LogIn("phone of 小明");
    const int id = Me().id;
    AskHall(Message(Request::kChangeUserInfoJson).Text(R"({"age":31,"wechat":"chaguan","nickname":"老茶客"})"));
    AskHall(Message(Request::kChangeUserInfo).Int(5).Int(Profile::kFemale).Text("老茶客"));
    AskHall(Message(Request::kExchangeItem).Byte(2).Int(1));
    AskHall(Message(Request::kPurchaseReport).Text(R"({"pid":"com.q7rd.landlord.production1"})"));
    AskHall(Message(Request::kWheelSpin));
    AskHall(Message(Request::kAnniversaryReward));
    AskHall(Message(Request::kMatchSignUp));
    // A change that no request makes reaches the store with the next tick.
    Mine().diamonds = 12;
    Mine().prizes.push_back({.id = 77, .rank = 2, .item = {.amount = 3'000, .name = {"金币", "金幣"}}});
    Step();
    StartHand({.firstBidder = 0});
    Bid(3);
    // The server now plays the player's cards, so the hand runs to its end without the test having
    // to choose any.
    AskRoom(Message(Request::kAutoPlay).Int(1));
    WaitFor(Reply::kHandResult);
    // Makes sure that the hand was counted before the comparison; otherwise the two accounts could
    // agree without a result in either.
    ASSERT_EQ(Me().wins + Me().losses, 1);

    Silence elsewhere;
    Server next({.store = server.GetStore()}, elsewhere);
    ASSERT_NE(next.FindAccount(id), nullptr);
    EXPECT_EQ(Kept(*next.FindAccount(id)), Kept(Me()));
    EXPECT_EQ(next.FindAccount(id)->nickname, "老茶客");
    EXPECT_GT(next.CreateAccount().id, id) << "a new account takes no id that is given";

    const auto& store = *server.GetStore();
    // Exchanges and purchases are read from the store itself, as they are records of their own
    // beside the account.
    EXPECT_THAT(store.Exchanges(id), ElementsAre(AllOf(Field(&Exchange::goodId, 1), Field(&Exchange::points, 50),
                                                       Field(&Exchange::coins, 2'000))));
    EXPECT_THAT(store.Purchases(id), ElementsAre(Field(&Purchase::coins, 60'000)));
}

TEST_F(Remembering, AGuestComesBackToTheNameTheCoinsAndTheSignUpOfLastTime) {
    LogIn("device");
    // No tick comes between this and the next server, so the coins have to be written along with
    // the sign-up request.
    Mine().coins = 4'321;
    AskHall(Message(Request::kMatchSignUp));

    Silence elsewhere;
    Server next({.store = server.GetStore()}, elsewhere);
    next.OnConnect(1);
    // The device's name stands where the name was chosen, as on every login after the first.
    next.OnPacket(
        1, Message(Request::kGuestLogin).Byte(1).Text("device").Text("Linux PC").Int(1).Int(1).Int(4).Int(1).Frame());
    kfBnetPacket account = next.Wire().Sent(Reply::kAccountData).back().Open();
    // Two numbers come before the coins, and the name follows them.
    account.ReadInt();
    account.ReadInt();
    EXPECT_EQ(account.ReadInt(), 4'321);
    EXPECT_EQ(account.ReadString(), "小明");

    // The second server follows the fixture's manual clock too, so moving it by the delay and
    // ticking once is enough to start the match.
    clock.Advance(server.GetLobby().extraMatchDelay);
    next.Tick();
    EXPECT_TRUE(next.IsMatchRunning()) << "the extra match that the sign-up asked for";
}

TEST_F(Remembering, AnUploadedPictureOutlivesItsServerAndMovesToTheAddressOfTheNext) {
    LogIn();
    // The length is given, so the picture is exactly seven bytes: two that are not text and the
    // five of " head".
    const std::string picture("\xFF\xD8 head", 7);
    const std::string form = UploadForm(Me().id, Me().session, picture);
    const std::string url = ParseObject(server.ServeHttp("/upload", form).body)["data"].asString();
    AskHall(Message(Request::kReportAvatar).Byte(0).Text(url));
    // The path without host and port is what two servers on different ports have in common.
    const std::string path = url.substr(url.find("/avatars/"));

    // The next stand-in of a player may well find the last one's port taken.
    Silence elsewhere;
    // Another port gives this server another base address, so an avatar address stored in full
    // would point to the server before it.
    Server next({.httpPort = 20'999, .store = server.GetStore()}, elsewhere);
    EXPECT_EQ(next.FindAccount(Me().id)->avatarUrl, next.Url(path));
    // Guards the check above: if both servers had the same address, an unchanged one would pass as
    // well.
    EXPECT_NE(next.Url(path), url);
    EXPECT_EQ(next.ServeHttp(path).body, picture);
}

TEST_F(Remembering, AnAccountKeepsOnlyTheUploadedPicturesThatItShowsOrIsAboutToShow) {
    LogIn();
    const int id = Me().id;
    // Uploads without reporting the picture, and returns the path under which it is served.
    // Reporting it with kReportAvatar is what makes it the one shown.
    const auto upload = [&](const std::string& picture) {
        const std::string url =
            ParseObject(server.ServeHttp("/upload", UploadForm(id, Me().session, picture)).body)["data"].asString();
        return url.substr(url.find("/avatars/"));
    };
    const auto kept = [&] { return server.GetStore()->AvatarsOf(id); };
    const std::string shown = upload("first");
    AskHall(Message(Request::kReportAvatar).Byte(0).Text(server.Url(shown)));
    // Uploads that are never shown replace one another, and leave the picture shown as it is.
    std::string latest;
    // Three uploads in a row leave one waiting: "second" and "third" are dropped, "fourth" stays
    // beside "first", which is still shown.
    for (const char* picture : {"second", "third", "fourth"}) latest = upload(picture);
    EXPECT_THAT(kept(), testing::UnorderedElementsAre(shown, latest));
    EXPECT_EQ(server.ServeHttp(latest).body, "fourth");

    AskHall(Message(Request::kReportAvatar).Byte(0).Text(server.Url(latest)));
    // Once the waiting picture is shown, the one it replaces goes from the store, and its address
    // answers 404.
    EXPECT_THAT(kept(), ElementsAre(latest));
    EXPECT_EQ(server.ServeHttp(shown).status, 404);
    Silence elsewhere;
    EXPECT_EQ(Server({.store = server.GetStore()}, elsewhere).ServeHttp(latest).body, "fourth");
}

TEST_F(Remembering, AGuestWhoNeverChoseANameIsGivenOneForEveryScreen) {
    // Logs in on a new connection with the device's name in the place of a chosen one, and returns
    // the name that the server answers with.
    const auto login = [this](std::string_view device) {
        hall = Connect();
        AskHall(Message(Request::kGuestLogin).Byte(1).Text(device).Text("Linux PC").Int(1).Int(1).Int(4).Int(1));
        kfBnetPacket account = Last(Reply::kAccountData);
        account.ReadInt();
        account.ReadInt();
        account.ReadInt();
        return account.ReadString();
    };
    // A first login that brings the device's name cannot be told from one that brings a chosen name.
    EXPECT_EQ(login("first device"), "Linux PC");
    // The given name takes the id from its third digit on: an account with the id 100'002 would be
    // called "牌友0002".
    const std::string own = "牌友" + std::to_string(Me().id).substr(2);
    EXPECT_EQ(login("first device"), own);
    // A third login shows that the given name stays, and is not replaced by the device's name
    // again.
    EXPECT_EQ(login("first device"), own);
    SitDown();
    // The name is looked for in the raw body of the snapshot, which spares reading the fields
    // before it.
    EXPECT_THAT(Wire().Sent(Reply::kTableSnapshot).back().Body(), HasSubstr(own));
    // Once the device's name is known, another device's first login with it is known for what it is.
    EXPECT_THAT(login("second device"), testing::StartsWith("牌友"));
}

/// Whether the text is anywhere in the store file or in the journals beside it.
bool AnyFileHolds(const std::filesystem::path& file, std::string_view text) {
    // The empty suffix stands for the store file itself. The journals count as well, since a page
    // may be in one of them before it reaches the file, or after it was changed there.
    for (const char* suffix : {"", "-wal", "-journal", "-shm"}) {
        if (Bytes(file.string() + suffix).find(text) != std::string::npos) return true;
    }
    return false;
}

// Returns the first number of the login's reply, 0 for a login that succeeds. Callers pass a
// connection number not yet used on that server. The workers have to finish before the log is
// read, or the last reply there might be missing or belong to an earlier login.
int PhoneLoginStatus(Server& server, ConnectionId connection, std::string_view phone, std::string_view password) {
    server.OnConnect(connection);
    server.OnPacket(connection, Message(Request::kPhoneLogin).Text(phone).Text(password).Frame());
    server.FinishWork();
    return server.Wire().Sent(Reply::kLoginResult).back().Open().ReadInt();
}

TEST(StoreFile, KeepsNoPasswordAsTypedNorInItsJournal) {
    TempFolder folder;
    const std::filesystem::path file = std::filesystem::path(folder.path()) / Store::kFileName;
    Silence nowhere;
    {
        Server server({.store = Store::Open(file)}, nowhere);
        server.OnConnect(1);
        // Called while the message that needs the code is still being put together. The request
        // for the code is thus handled in full before the outer one is sent, on the same
        // connection.
        const auto code = [&server] {
            server.OnPacket(1, Message(Request::kSendSmsCode).Text("13900000001").Frame());
            return server.SmsCodeFor("13900000001");
        };
        server.OnPacket(1, Message(Request::kRegisterAccount)
                               .Text("13900000001")
                               .Text(code())
                               .Text("老王")
                               .Int(2)
                               .Int(0)
                               .Text("plum-blossom")
                               .Frame());
        // The account must be registered before its password can be reset, and the reset must be
        // done before the logins below.
        server.FinishWork();
        server.OnPacket(
            1, Message(Request::kResetPassword).Text("13900000001").Text(code()).Text("winter-jasmine").Frame());
        server.FinishWork();
        EXPECT_EQ(PhoneLoginStatus(server, 2, "13900000001", "winter-jasmine"), 0);
        EXPECT_NE(PhoneLoginStatus(server, 3, "13900000001", "plum-blossom"), 0);
        EXPECT_NE(PhoneLoginStatus(server, 4, "13900000001", ""), 0);
        // Looks while the store is open, when the log still stands beside the file; the loop after
        // the block looks again once closing has tidied up.
        for (const char* typed : {"plum-blossom", "winter-jasmine", kSamplePassword}) {
            EXPECT_FALSE(AnyFileHolds(file, typed)) << typed << " while the server runs";
        }
    }
    for (const char* typed : {"plum-blossom", "winter-jasmine", kSamplePassword}) {
        EXPECT_FALSE(AnyFileHolds(file, typed)) << typed;
    }
}

TEST(StoreFile, OfAnEarlierVersionHashesEveryPasswordAndItsAccountsLogInAsBefore) {
    TempFolder folder;
    const std::filesystem::path file = std::filesystem::path(folder.path()) / Store::kFileName;
    Silence nowhere;
    // Chosen to make twenty accounts: the sample one, two with their own numbers and these 18 are
    // 21, and one is deleted before the upgrade. Twenty gives two accounts to each tenth of the
    // progress lines.
    constexpr int kMore = 18;
    {
        Server first({.store = Store::Open(file)}, nowhere);
        first.CreateAccount().phone = "13900000001";
        first.CreateAccount().phone = "13900000002";
        // The numbers run from 13700001000 to 13700001017, so that one pattern in the SQL below
        // finds them and gives each a password of its own.
        for (int i = 0; i < kMore; ++i) first.CreateAccount().phone = "1370000" + std::to_string(1000 + i);
        first.Tick();
    }
    // As version 2 kept them; a row that went lingers in the free space of a file that SQLite did not clear.
    Execute(file,
            "ALTER TABLE accounts RENAME COLUMN password_hash TO password; "
            "UPDATE accounts SET password = 'old-plum-blossom' WHERE phone = '13900000002'; "
            "UPDATE accounts SET password = 'plum-blossom' WHERE phone = '13900000001'; "
            "UPDATE accounts SET password = 'landlord88' WHERE phone = '13800138000'; "
            "UPDATE accounts SET password = 'tea-' || phone WHERE phone LIKE '137%'; "
            "PRAGMA user_version = 2");
    // With secure_delete off, SQLite frees the row's space without overwriting it, so the password
    // stays in the file although no query finds it. Hashing the rows alone would not remove it.
    Execute(file, "PRAGMA secure_delete = OFF; DELETE FROM accounts WHERE phone = '13900000002'");
    // Both texts must be in the file beforehand, or their absence later would show nothing.
    ASSERT_TRUE(AnyFileHolds(file, "old-plum-blossom"));
    ASSERT_TRUE(AnyFileHolds(file, kSamplePassword));

    // "plum-blossom" is also part of "old-plum-blossom", so this search covers the deleted row
    // too.
    const auto typedAnywhere = [&] {
        for (const char* typed : {"plum-blossom", kSamplePassword}) {
            if (AnyFileHolds(file, typed)) return true;
        }
        return false;
    };
    {
        std::vector<std::string> lines;
        Server next({.store = Store::Open(file, [&](const std::string& line) { lines.push_back(line); })}, nowhere);
        // Checked before any login, so it is the opening itself that must have cleared the file
        // and its journals.
        EXPECT_FALSE(typedAnywhere()) << "once the file is open";
        EXPECT_EQ(PhoneLoginStatus(next, 1, kSamplePhone, kSamplePassword), 0);
        EXPECT_EQ(PhoneLoginStatus(next, 2, "13900000001", "plum-blossom"), 0);
        // The deleted account's password must not open the one that remains.
        EXPECT_NE(PhoneLoginStatus(next, 3, "13900000001", "old-plum-blossom"), 0);
        EXPECT_EQ(PhoneLoginStatus(next, 4, "13700001017", "tea-13700001017"), 0);
        // A line as it starts, one at each tenth, and one at the end.
        ASSERT_EQ(lines.size(), 11u);
        EXPECT_THAT(lines.front(), testing::StartsWith("hashing the passwords of 20 accounts"));
        for (std::size_t tenth = 1; tenth < 10; ++tenth) {
            EXPECT_THAT(lines[tenth], testing::MatchesRegex("[0-9]+ of 20 hashed"));
            EXPECT_GE(std::stoi(lines[tenth]), 2 * tenth) << lines[tenth];
        }
        EXPECT_EQ(lines.back(), "all 20 hashed");
    }
    EXPECT_FALSE(typedAnywhere());
    // A second opening finds the version already raised; hashing the stored hashes again would
    // lock the accounts out.
    Server last({.store = Store::Open(file)}, nowhere);
    EXPECT_EQ(PhoneLoginStatus(last, 1, "13900000001", "plum-blossom"), 0) << "hashed once, not twice";
}

// Covers an upgrade that gets as far as the hashes but cannot rewrite the file. The file must stay
// marked as unfinished, so that later openings repeat the rewriting until it succeeds.
TEST(StoreFile, OfAnEarlierVersionIsCleanedOfTypedPasswordsAtEveryOpeningUntilItIs) {
    TempFolder folder;
    const std::filesystem::path file = std::filesystem::path(folder.path()) / Store::kFileName;
    Silence nowhere;
    {
        Server first({.store = Store::Open(file)}, nowhere);
        first.CreateAccount().phone = "13900000002";
        first.Tick();
    }
    // Pictures make the file large, so that a disk with room for the hashes has none for the file written afresh.
    constexpr rlim_t kRoom = 1 << 20;
    // The picture takes 3 MiB against a limit of 1 MiB for a file, so a full copy of the database
    // cannot be written while the limit holds.
    Execute(file,
            "INSERT INTO avatars (path, picture) VALUES ('/avatars/large.jpg', zeroblob(" + std::to_string(3 * kRoom) +
                ")); ALTER TABLE accounts RENAME COLUMN password_hash TO password; "
                "UPDATE accounts SET password = 'old-plum-blossom' WHERE phone = '13900000002'; "
                "UPDATE accounts SET password = 'landlord88' WHERE phone = '13800138000'; PRAGMA user_version = 2");
    Execute(file, "PRAGMA secure_delete = OFF; DELETE FROM accounts WHERE phone = '13900000002'");
    ASSERT_TRUE(AnyFileHolds(file, "old-plum-blossom"));

    // The second round matters most: it must be refused like the first, which shows that a failed
    // attempt is not taken for a finished one.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        const support::FileSizeLimit full(kRoom);
        try {
            Store::Open(file);
            ADD_FAILURE() << "opened on a disk without room";
        } catch (const StoreError& error) {
            EXPECT_THAT(error.what(), HasSubstr(file.string() + " may still hold passwords as typed"));
            EXPECT_THAT(error.what(), HasSubstr("the next start tries again"));
        }
    }
    {
        // The old text is still there after two failed attempts, so its absence below is the work
        // of the opening that follows, which has no limit.
        EXPECT_TRUE(AnyFileHolds(file, "old-plum-blossom"));
        Server next({.store = Store::Open(file)}, nowhere);
        EXPECT_EQ(PhoneLoginStatus(next, 1, kSamplePhone, kSamplePassword), 0);
    }
    EXPECT_FALSE(AnyFileHolds(file, "old-plum-blossom"));
    EXPECT_FALSE(AnyFileHolds(file, kSamplePassword));
}

// Each case prepares a file that the store must turn down with a reason in one line, leaving the
// file's bytes as they were and no journal beside it.
TEST(StoreFile, IsRefusedAndLeftAsItIsWhenItCannotBeUsed) {
    TempFolder folder;
    const std::filesystem::path file = std::filesystem::path(folder.path()) / Store::kFileName;
    const auto writeNewer = [&] {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        sqlite3_exec(database, "CREATE TABLE accounts (id INTEGER); PRAGMA user_version = 99", nullptr, nullptr,
                     nullptr);
        sqlite3_close(database);
    };
    // A page's worth of one repeated byte, without the header by which SQLite knows its files.
    const auto writeGarbage = [&] { std::ofstream(file, std::ios::binary) << std::string(4096, '\x5a'); };
    const auto writeForeign = [&] {
        Execute(file,
                "CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT); INSERT INTO notes (text) VALUES ('milk')");
    };
    const auto writeOurs = [&] {
        // The store lives until the end of this statement, so the file is written and closed
        // before its version is read.
        Store::Open(file)->Commit({});
        return VersionOf(file);
    };
    const auto addForeignTable = [&] {
        writeOurs();
        Execute(file, "CREATE TABLE notes (id INTEGER PRIMARY KEY)");
    };
    const auto writeTableless = [&] {
        const int version = writeOurs();
        std::filesystem::remove(file);
        Execute(file, "PRAGMA user_version = " + std::to_string(version));
    };
    // The accounts of a stand-in, the sample one first, with a change made behind its back, in either journal mode.
    const auto writeOursThen = [&](std::string sql, bool rollbackJournal) {
        // The returned function runs after this call has ended, so it holds copies of the path,
        // the SQL and the flag.
        return [this_file = file, sql = std::move(sql), rollbackJournal] {
            {
                Silence nowhere;
                // Starting a server is enough to put the sample account, row 100001, into the
                // file; the block closes it before the SQL runs.
                Server first({.store = Store::Open(this_file)}, nowhere);
            }
            // The journal mode is kept in the file, so switching it here makes the next opening
            // meet a file that is not in write-ahead mode.
            Execute(this_file, (rollbackJournal ? "PRAGMA journal_mode = DELETE; " : "") + sql);
        };
    };
    const auto cutByAByte = [&](bool rollbackJournal) {
        // The flag is copied because the parameter is gone when the case runs. The rest are the
        // test's own locals, which outlive the cases.
        return [&, rollbackJournal] {
            writeOursThen("", rollbackJournal)();
            // One byte less leaves the last page incomplete, though everything before it is
            // intact.
            std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1);
        };
    };
    const auto damageAPage = [&] {
        Store::Open(file)->Commit({});
        std::fstream bytes(file, std::ios::binary | std::ios::in | std::ios::out);
        bytes.seekp(4096);  // The header of the second page, the root of a table.
        // Overwrites the start of the page and leaves the first page alone, so the file still
        // passes for a database and the damage shows only when its pages are examined.
        bytes << std::string(8, '\xff');
    };
    struct Case {
        const char* what;
        std::function<void()> prepare;
        const char* reason;
    };
    // The cases with a changed value rely on SQLite storing values that do not suit a column.
    // 99999999999, for instance, fits its 64-bit integers but is beyond 2147483647, the largest
    // signed 32-bit number. The reasons name table, row, column and value.
    const Case cases[] = {
        {"not a database", writeGarbage, "cannot be read (file is not a database)"},
        {"damaged", damageAPage, "is damaged"},
        {"newer", writeNewer, "newer stand-in"},
        {"another program's", writeForeign, "belongs to another program (it holds notes)"},
        {"ours with another program's table", addForeignTable, "holds tables that are not the stand-in's (notes)"},
        {"our version without our tables", writeTableless, "lacks the stand-in's tables (accounts, avatars"},
        {"cut by a byte", cutByAByte(false), "is damaged (cut short)"},
        {"cut by a byte, with a rollback journal", cutByAByte(true), "is damaged (cut short)"},
        {"coins that are not a number", writeOursThen("UPDATE accounts SET coins = 'lots'", false),
         "cannot be used: its accounts row 100001 column coins holds 'lots'"},
        {"coins beyond 32 bits, with a rollback journal",
         writeOursThen("UPDATE accounts SET coins = 99999999999", true),
         "cannot be used: its accounts row 100001 column coins holds 99999999999"},
        {"a flag that is neither set nor clear", writeOursThen("UPDATE accounts SET must_bind = 2", false),
         "accounts row 100001 column must_bind holds 2"},
        {"a nickname that is a number", writeOursThen("UPDATE accounts SET nickname = x'41'", false),
         "accounts row 100001 column nickname holds X'41'"},
        {"a prize of a fraction", writeOursThen("INSERT INTO prizes VALUES (5, 100001, 1, 0, 1.5, '', '', '')", true),
         "its prizes row 5 column amount holds 1.5"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        std::filesystem::remove(file);
        each.prepare();
        // Taken after the preparation, so it is the state that the refused opening has to
        // preserve.
        const std::string before = Bytes(file);
        try {
            Store::Open(file);
            ADD_FAILURE() << "opened";
        } catch (const StoreError& error) {
            EXPECT_THAT(error.what(), HasSubstr(each.reason));
            EXPECT_THAT(error.what(), HasSubstr(file.string()));
            EXPECT_EQ(std::string_view(error.what()).find('\n'), std::string_view::npos);
        }
        // Compared inside EXPECT_TRUE, so a failure prints a word and not the whole binary file.
        EXPECT_TRUE(Bytes(file) == before) << "changed";
        EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
        EXPECT_FALSE(std::filesystem::exists(file.string() + "-journal"));
    }

    std::filesystem::remove(file);
    // Kept in a variable, so that the store is still open when the next line tries the same file.
    const auto first = Store::Open(file);
    EXPECT_THROW(Store::Open(file), StoreError) << "a second server on the same file";
}

// Looks at a database whose latest change is in the write-ahead log: a damaged pair must be
// refused with all three files unchanged, and a whole one must be read with that change included.
TEST(StoreFile, WithALogBesideItIsTakenUpWhenWholeAndLeftAsItIsWhenDamaged) {
    TempFolder folder;
    const std::filesystem::path file = std::filesystem::path(folder.path()) / Store::kFileName;
    const std::string wal = file.string() + "-wal";
    const std::string shm = file.string() + "-shm";
    // The files as a process that is killed leaves them: the last change in the log alone.
    const auto killedAfterAChange = [&] {
        TempFolder running;
        const std::filesystem::path open = std::filesystem::path(running.path()) / Store::kFileName;
        // The copies below are made while this store is open, because closing it would move the
        // log into the file and leave nothing to recover.
        const auto store = Store::Open(open);
        Silence nowhere;
        Server server({.store = store}, nowhere);
        server.CreateAccount().deviceId = "the last change";
        server.Tick();
        // copy_file fails if its target exists, and the earlier round has left files here. An old
        // index must not stay beside the new log either.
        for (const std::string& each : {file.string(), wal, shm}) std::filesystem::remove(each);
        std::filesystem::copy_file(open, file);
        std::filesystem::copy_file(open.string() + "-wal", wal);
    };
    const auto holdsTheLastChange = [&] {
        Silence nowhere;
        const Server server({.store = Store::Open(file)}, nowhere);
        // The sample account has the id 100'001, so the one created for the change is 100'002.
        return server.ViewAccount(100'002) && server.ViewAccount(100'002)->deviceId == "the last change";
    };

    killedAfterAChange();
    // Both the log and the database lose their ends, and the index is filled with junk, so none of
    // the three files is as SQLite left it.
    std::filesystem::resize_file(wal, std::filesystem::file_size(wal) - 100);
    std::ofstream(shm, std::ios::binary) << std::string(32768, '\x5a');
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1);
    // In the order file, log, index, which the comparison after the refusal follows.
    const std::string before[] = {Bytes(file), Bytes(wal), Bytes(shm)};
    try {
        Store::Open(file);
        ADD_FAILURE() << "opened";
    } catch (const StoreError& error) {
        EXPECT_THAT(error.what(), HasSubstr("is damaged (cut short); it is left as it is, and so is the log beside "
                                            "it (standin.sqlite-wal and standin.sqlite-shm)"));
    }
    EXPECT_TRUE(Bytes(file) == before[0] && Bytes(wal) == before[1] && Bytes(shm) == before[2]) << "changed";

    // Whole, whatever the index beside it holds, the log is taken up as SQLite does after a crash; closed, the
    // store is one file again.
    killedAfterAChange();
    std::ofstream(shm, std::ios::binary) << std::string(32768, '\x5a');
    EXPECT_TRUE(holdsTheLastChange());
    {
        const auto store = Store::Open(file);
        // Closed explicitly while the object still exists, so that the log's absence is the work
        // of Close() and not of the destructor.
        store->Close();
        EXPECT_FALSE(std::filesystem::exists(wal));
    }
    // The log is gone by now, so this reads the change from the database file itself.
    EXPECT_TRUE(holdsTheLastChange());
}

}  // namespace
}  // namespace standin
