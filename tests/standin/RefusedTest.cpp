// What a request leaves behind when the store cannot write its change: nothing, on any connection; and its next try
// is kept.
#include <functional>

#include "standin/Json.h"
#include "standin/Password.h"
#include "standin/StandInTest.h"
#include "support/FullStore.h"

namespace standin {
namespace {

using testing::IsEmpty;

// Drops whatever it is given. Next builds its servers on this transport, so nothing that they send
// or close appears in the log or among the closed connections that the tests check.
class Silence : public Transport {
    void Send(ConnectionId, std::string_view) override {}
    void Close(ConnectionId) override {}
};

/// Lets this process write no file beyond its first page, as files that turn read-only; puts the limit back when it
/// goes. What the server says on its output is caught meanwhile, a file too.
class StoreCannotWrite {
    // The capture lasts as long as this object. It cannot be copied, because the destructor of a
    // copy would end the same capture a second time.
    struct CaughtOutput {
        CaughtOutput() { testing::internal::CaptureStderr(); }
        ~CaughtOutput() { testing::internal::GetCapturedStderr(); }
        CaughtOutput(const CaughtOutput&) = delete;
        CaughtOutput& operator=(const CaughtOutput&) = delete;
    };
    // Caught first and let go last, so that the file that takes the output is not held to the limit.
    CaughtOutput m_output;
    // Members are built in the order they are declared and destroyed in reverse, so the place of
    // this one after m_output is what keeps the order described above. Swapping the two would
    // break it without any error from the compiler.
    support::FileSizeLimit m_limit{4096};
};

/// The letters and digits of what a case is.
std::string TestName(std::string_view what) {
    // The names of parameterized tests may hold only letters, digits and underscores, and must
    // differ within a suite. "a guest's first login" becomes "aguestsfirstlogin", so two cases may
    // not differ in spaces or punctuation alone.
    std::string name;
    for (const char c : what) {
        // isalnum is undefined for negative values, which a plain char can have for bytes above
        // 127.
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    }
    return name;
}

class Refusing : public support::StoreFolder, public StandInTest {
protected:
    // StoreFolder is the first base and so is built before StandInTest, which means that the path
    // in `file` exists when the store is opened on it. With the bases the other way round, this
    // would read the path too early.
    Refusing() : StandInTest({.store = Store::Open(file)}) {}

    /// All that the server knows of its players, their connections and the player's table.
    struct World {
        std::vector<Account> accounts;
        std::map<ConnectionId, Peer> peers;
        int tableNumber = 0;
        std::vector<ConnectionId> atTable;

        bool operator==(const World&) const = default;
    };
    // Takes copies, so a later change on the server does not alter the snapshot. If the player has
    // no table, the number stays 0 and the list of connections empty.
    World Look() {
        World world;
        // Account ids start at 100,001 and the walk ends at the first id without an account, so it
        // relies on ids that follow each other without a gap.
        for (int id = 100'001; const Account* account = server.ViewAccount(id); ++id)
            world.accounts.push_back(*account);
        world.peers = Wire().Peers();
        if (const Table* table = server.PlayerTable()) {
            world.tableNumber = table->Number();
            world.atTable = table->Connections();
        }
        return world;
    }

    /// A server that takes this one's place on the store.
    std::unique_ptr<Server> Next() { return std::make_unique<Server>(Options{.store = server.GetStore()}, m_silence); }

    // Finds an account by what it holds, for cases in which the id is not known beforehand. The
    // result is null if no account matches, and it points into `next`, so it may not be used after
    // that server is gone.
    static const Account* FindIn(Server& next, const std::function<bool(const Account&)>& wanted) {
        for (int id = 100'001; const Account* account = next.ViewAccount(id); ++id) {
            if (wanted(*account)) return account;
        }
        return nullptr;
    }

    // Logs in on a connection of its own and returns it, while `hall` stays the connection of the
    // earlier login. The device decides the account: the same text leads to the same guest, and a
    // new one makes a new account.
    ConnectionId LogInAgain(std::string_view device, std::string_view name) {
        const ConnectionId connection = Connect();
        Ask(connection, Message(Request::kGuestLogin).Byte(1).Text(device).Text(name).Int(1).Int(1).Int(4).Int(1));
        return connection;
    }

    // Asks for a code in every call, so the refused try and its repetition each bring their own.
    // The test of a spent code at the end of the file builds its message once instead, to send one
    // code twice.
    Message PhoneForm(Request request, std::string_view phone) {
        return Message(request)
            .Text(phone)
            .Text(SmsCode(phone))
            .Text("老王")
            .Int(2)
            .Int(0)
            .Text("plum-blossom")
            .Int(1)
            .Text("device");
    }

private:
    Silence m_silence;
};

/// A request that writes: what comes before it, the request itself on the connection that it gives back (none for
/// the web's), and what the next server on the store finds once it has been kept.
class EveryWritingRequest;
// The test calls `before` once, if there is one, then `ask` twice: first while the store cannot
// write and then again when it can. So `ask` must work a second time from the state that a refusal
// leaves, and `kept` sees the result of the second call.
struct Writing {
    const char* what;
    std::function<void(EveryWritingRequest&)> before;
    std::function<ConnectionId(EveryWritingRequest&)> ask;
    std::function<void(EveryWritingRequest&, Server& next)> kept;
};

// The cases are lambdas outside the class and cannot reach protected members. The using
// declarations make the fixture's helpers public, and a case that needs another helper needs
// another line here.
class EveryWritingRequest : public Refusing, public testing::WithParamInterface<Writing> {
public:
    // The cases reach into the fixture.
    using Refusing::Ask;
    using Refusing::AskHall;
    using Refusing::AskRoom;
    using Refusing::closed;
    using Refusing::Connect;
    using Refusing::ConnectRoom;
    using Refusing::Count;
    using Refusing::FindIn;
    using Refusing::hall;
    using Refusing::Last;
    using Refusing::LogIn;
    using Refusing::LogInAgain;
    using Refusing::Me;
    using Refusing::Mine;
    using Refusing::PhoneForm;
    using Refusing::room;
    using Refusing::server;
    using Refusing::SitDown;
    using Refusing::SmsCode;
    using Refusing::StartHand;
    using Refusing::Step;
    using Refusing::Wire;

    std::string page;                     ///< What a case keeps between its steps: the page of an order, of a picture.
    ConnectionId viewer = kNoConnection;  ///< The room connection of somebody who watches the player's table.
};

// GoogleTest finds this function by its argument and prints the case by its description; without
// it, a failure would show the raw bytes of the struct.
void PrintTo(const Writing& writing, std::ostream* out) {
    *out << writing.what;
}

// Takes a snapshot, makes the request fail, compares, and then makes the same request again.
// Between the two tries the server must be as it was, except that a connection may have been
// closed in place of a refusal.
TEST_P(EveryWritingRequest, ChangesNothingAnywhereWhenItCannotBeKeptAndIsKeptWhenTriedAgain) {
    const Writing& writing = GetParam();
    if (writing.before) writing.before(*this);
    // Lets the server finish what the preparation set off, so that it falls before the snapshot
    // and is not taken for an effect of the request.
    Step();
    const World before = Look();
    const std::set<ConnectionId> closedBefore = closed;
    Wire().ClearLog();

    ConnectionId requester = kNoConnection;
    {
        // The limit holds for this block alone. The checks below and the second try run on a store
        // that can write again.
        const StoreCannotWrite full;
        requester = writing.ask(*this);
    }
    // A request whose reply has a refusal is told "保存失败，请稍后再试"; one without loses its connection.
    std::set<ConnectionId> closedNow = closed;
    // Connections that the preparation itself had closed are left out, so that what remains was
    // closed during the refused try.
    for (const ConnectionId each : closedBefore) closedNow.erase(each);
    World after = Look();
    // The connection that the transport opened for the request is no change of the request's, and neither is the
    // channel that its first request names.
    if (!before.peers.contains(requester) && after.peers.contains(requester)) {
        // A case such as the Facebook login opens its own connection, which is in the second
        // snapshot and not in the first. The refused request may not have logged anybody in on it,
        // so its user must still be 0; then it is dropped from the comparison.
        EXPECT_EQ(after.peers.at(requester).userId, 0);
        after.peers.erase(requester);
    }
    if (closedNow == std::set{requester}) {
        EXPECT_THAT(Wire().Sent(), IsEmpty());
        // The requester's own departure is expected here. Putting its former entry back lets the
        // comparison below still catch a change to any other connection.
        if (before.peers.contains(requester)) after.peers.emplace(requester, before.peers.at(requester));
        // Its departure leaves the table between hands, as any does.
        if (std::ranges::count(before.atTable, requester) > 0) {
            after.tableNumber = before.tableNumber;
            after.atTable = before.atTable;
        }
    } else {
        // No connection was closed, so at most one message may have gone out, and to the requester
        // alone. A web case returns kNoConnection, which no logged message should match, so there
        // nobody may hear anything.
        EXPECT_THAT(closedNow, IsEmpty());
        for (const Logged& sent : Wire().Sent()) EXPECT_EQ(sent.connection, requester) << sent.command;
        EXPECT_LE(Wire().Sent().size(), 1u);
    }
    EXPECT_TRUE(after.accounts == before.accounts) << "the accounts changed";
    EXPECT_TRUE(after.peers == before.peers) << "the connections changed";
    EXPECT_EQ(after.tableNumber, before.tableNumber) << "the player's table changed";
    EXPECT_EQ(after.atTable, before.atTable) << "who is at the player's table changed";

    if (closedNow == std::set{requester} && requester != kNoConnection) {
        // The client logs in again and repeats the request.
        LogIn();
        // A case that never used a room connection has none to restore.
        if (room != kNoConnection) ConnectRoom();
    }
    Wire().ClearLog();
    writing.ask(*this);
    Step();
    // The next server is a temporary that lives until this call returns. What a case finds in it
    // must be checked inside `kept` and not be stored in the fixture.
    writing.kept(*this, *Next());
}

// In the refused try the player is seated, so the change is the one request sent. If that cost the
// connection, the second try has to enter a table first, and the number noted is then that
// table's.
ConnectionId ChangeTable(EveryWritingRequest& t) {
    // A client that lost the connection sits down again before it asks again.
    if (!t.server.PlayerTable() || !t.server.PlayerTable()->IsPlayersConnection(t.room)) {
        t.AskRoom(Message(Request::kEnterTable).Int(0));
    }
    // Notes the table that is about to be left, so that `kept` can tell that the player sits at
    // another one.
    t.page = std::to_string(t.server.PlayerTable()->Number());
    t.AskRoom(Message(Request::kChangeTable));
    return t.room;
}

// Most cases look at `next`, which has nothing but the store to go by, so a value found there was
// really written. The lambdas take the fixture as auto& because the table is shared by plain
// functions and needs no other tie to the class.
const Writing kWritings[] = {
    {"a guest's first login", nullptr, [](auto& t) { return t.LogInAgain("new device", "小明"); },
     [](auto& t, Server& next) {
         EXPECT_NE(t.FindIn(next, [](const Account& a) { return a.deviceId == "new device"; }), nullptr);
     }},
    // The guest logged in on the first connection is kicked only by a login that is kept.
    {"a guest's login on a second connection", [](auto& t) { t.LogIn("device"); },
     [](auto& t) { return t.LogInAgain("device", "Linux PC"); },
     [](auto& t, Server& next) {
         // The log was emptied before the second try, so this kick comes from the login that was
         // kept.
         EXPECT_EQ(t.Last(Reply::kKick).ReadInt(), 800);
         EXPECT_EQ(next.ViewAccount(t.Me().id)->deviceName, "Linux PC");
     }},
    {"a Facebook login", nullptr,
     [](auto& t) {
         const ConnectionId connection = t.Connect();
         t.Ask(connection, Message(Request::kFacebookLogin).Text("fb-7").Text("梅").Text("female"));
         return connection;
     },
     [](auto& t, Server& next) {
         EXPECT_NE(t.FindIn(next, [](const Account& a) { return a.facebookId == "fb-7"; }), nullptr);
     }},
    {"the sample's phone login", nullptr,
     [](auto& t) {
         const ConnectionId connection = t.Connect();
         t.Ask(connection, Message(Request::kPhoneLogin).Text(kSamplePhone).Text(kSamplePassword));
         return connection;
     },
     [](auto& t, Server& next) {
         // The sample's account is there before the login, so finding it would prove nothing. The
         // day of its last login is what this request writes.
         EXPECT_TRUE(t.FindIn(next, [](const Account& a) { return a.phone == kSamplePhone; })->lastLoginDay);
     }},
    {"a registration", nullptr,
     [](auto& t) {
         const ConnectionId connection = t.Connect();
         t.Ask(connection, t.PhoneForm(Request::kRegisterAccount, "13900000001"));
         return connection;
     },
     [](auto& t, Server& next) {
         const Account* account = t.FindIn(next, [](const Account& a) { return a.phone == "13900000001"; });
         ASSERT_NE(account, nullptr);
         EXPECT_TRUE(PasswordMatches(account->passwordHash, "plum-blossom"));
     }},
    {"a binding", [](auto& t) { t.LogIn(); },
     [](auto& t) {
         t.AskHall(t.PhoneForm(Request::kBindAccount, "13900000002"));
         return t.hall;
     },
     [](auto& t, Server& next) { EXPECT_EQ(next.ViewAccount(t.Me().id)->phone, "13900000002"); }},
    {"a password reset", nullptr,
     [](auto& t) {
         const ConnectionId connection = t.Connect();
         t.Ask(connection,
               Message(Request::kResetPassword).Text(kSamplePhone).Text(t.SmsCode(kSamplePhone)).Text("fresh tea"));
         return connection;
     },
     [](auto& t, Server& next) {
         const Account* account = t.FindIn(next, [](const Account& a) { return a.phone == kSamplePhone; });
         EXPECT_TRUE(PasswordMatches(account->passwordHash, "fresh tea"));
     }},
    {"a change of the profile", [](auto& t) { t.LogIn(); },
     [](auto& t) {
         t.AskHall(Message(Request::kChangeUserInfo).Int(5).Int(Profile::kFemale).Text("老茶客"));
         return t.hall;
     },
     [](auto& t, Server& next) { EXPECT_EQ(next.ViewAccount(t.Me().id)->nickname, "老茶客"); }},
    {"a change of the details", [](auto& t) { t.LogIn(); },
     [](auto& t) {
         t.AskHall(Message(Request::kChangeUserInfoJson).Text(R"({"age":31,"wechat":"chaguan"})"));
         return t.hall;
     },
     [](auto& t, Server& next) { EXPECT_EQ(next.ViewAccount(t.Me().id)->wechat, "chaguan"); }},
    {"an avatar", [](auto& t) { t.LogIn(); },
     [](auto& t) {
         t.AskHall(Message(Request::kReportAvatar).Byte(0).Text("http://127.0.0.1:1/avatars/a.jpg"));
         return t.hall;
     },
     [](auto& t, Server& next) {
         EXPECT_EQ(next.ViewAccount(t.Me().id)->avatarUrl, "http://127.0.0.1:1/avatars/a.jpg");
     }},
    {"an agent", [](auto& t) { t.LogIn(); },
     [](auto& t) {
         t.AskHall(Message(Request::kBindAgent).Int(8888));
         return t.hall;
     },
     [](auto& t, Server& next) { EXPECT_EQ(next.ViewAccount(t.Me().id)->agentId, 8888); }},
    {"the anniversary reward", [](auto& t) { t.LogIn(); },
     [](auto& t) {
         t.AskHall(Message(Request::kAnniversaryReward));
         return t.hall;
     },
     [](auto& t, Server& next) { EXPECT_TRUE(next.ViewAccount(t.Me().id)->anniversaryClaimed); }},
    {"a spin of the wheel", [](auto& t) { t.LogIn(); },
     [](auto& t) {
         t.AskHall(Message(Request::kWheelSpin));
         return t.hall;
     },
     [](auto& t, Server& next) { EXPECT_EQ(next.ViewAccount(t.Me().id)->freeSpins, t.Me().freeSpins); }},
    {"an exchange", [](auto& t) { t.LogIn(); },
     [](auto& t) {
         // The store must list exactly one exchange afterwards, although the request was made
         // twice: the refused try may leave no record behind. The purchase below is counted in the
         // same way.
         t.AskHall(Message(Request::kExchangeItem).Byte(2).Int(1));
         return t.hall;
     },
     [](auto& t, Server&) { EXPECT_EQ(t.server.GetStore()->Exchanges(t.Me().id).size(), 1u); }},
    {"a purchase", [](auto& t) { t.LogIn(); },
     [](auto& t) {
         t.AskHall(Message(Request::kPurchaseReport).Text(R"({"pid":"com.q7rd.landlord.production1"})"));
         return t.hall;
     },
     [](auto& t, Server&) { EXPECT_EQ(t.server.GetStore()->Purchases(t.Me().id).size(), 1u); }},
    {"a recharge", [](auto& t) { t.LogIn(); },
     [](auto& t) {
         t.AskHall(Message(Request::kRecharge));
         return t.hall;
     },
     [](auto& t, Server& next) { EXPECT_EQ(next.ViewAccount(t.Me().id)->coins, t.Me().coins); }},
    {"an order to pay on the web", [](auto& t) { t.LogIn(); },
     [](auto& t) {
         t.AskHall(Message(Request::kWebPayUrl).Text(R"({"pid":"com.q7rd.landlord.production1"})"));
         return t.hall;
     },
     [](auto& t, Server&) { EXPECT_EQ(t.Last(Reply::kWebPayUrl).ReadInt(), 0); }},
    {"its payment",
     [](auto& t) {
         t.LogIn();
         t.AskHall(Message(Request::kWebPayUrl).Text(R"({"pid":"com.q7rd.landlord.production1"})"));
         kfBnetPacket order = t.Last(Reply::kWebPayUrl);
         order.ReadInt();
         order.ReadString();
         const std::string url = order.ReadString();
         // Keeps the path from /pay/ on, since ServeHttp takes a path and not a whole URL.
         t.page = url.substr(url.find("/pay/"));
     },
     [](auto& t) {
         // This runs in both tries, so it compares two facts and does not expect success: the page
         // answers 200 exactly when the recharge was pushed. In the refused try neither may
         // happen, in the second both.
         const bool paid = t.server.ServeHttp(t.page).status == 200;
         EXPECT_EQ(paid, t.Count(Reply::kRechargePushed) > 0);
         return kNoConnection;
     },
     [](auto& t, Server& next) {
         EXPECT_EQ(t.Count(Reply::kRechargePushed), 1u);
         EXPECT_EQ(next.ViewAccount(t.Me().id)->coins, t.Me().coins);
     }},
    {"a claim of a prize",
     [](auto& t) {
         t.LogIn();
         // Puts the prize into the account directly, without a request that would have to win it
         // first.
         t.Mine().prizes = {{.id = 5, .item = {.amount = 40}}};
     },
     [](auto& t) {
         t.AskHall(Message(Request::kClaimPrize).Byte(2).Int(5));
         return t.hall;
     },
     [](auto& t, Server& next) { EXPECT_THAT(next.ViewAccount(t.Me().id)->prizes, IsEmpty()); }},
    {"a sign-up", [](auto& t) { t.LogIn(); },
     [](auto& t) {
         t.AskHall(Message(Request::kMatchSignUp));
         return t.hall;
     },
     [](auto& t, Server& next) { EXPECT_TRUE(next.ViewAccount(t.Me().id)->signedUp); }},
    {"a withdrawal",
     [](auto& t) {
         t.LogIn();
         t.AskHall(Message(Request::kMatchSignUp));
     },
     [](auto& t) {
         t.AskHall(Message(Request::kMatchWithdraw));
         return t.hall;
     },
     [](auto& t, Server& next) { EXPECT_FALSE(next.ViewAccount(t.Me().id)->signedUp); }},
    {"a room of a level", [](auto& t) { t.LogIn(); },
     [](auto& t) {
         t.AskHall(Message(Request::kRoomAddress).Int(2));
         return t.hall;
     },
     [](auto& t, Server& next) { EXPECT_EQ(next.ViewAccount(t.Me().id)->roomLevel, 2); }},
    {"a quick start",
     [](auto& t) {
         t.LogIn();
         t.AskHall(Message(Request::kRoomAddress).Int(2));
         // Level 2 is in the account from the request before, and 1,000 coins make quick start
         // choose level 1. The two differ, so the check of the stored level can tell the new
         // choice from the old one.
         t.Mine().coins = 1'000;
     },
     [](auto& t) {
         t.AskHall(Message(Request::kQuickStart));
         return t.hall;
     },
     [](auto& t, Server& next) { EXPECT_EQ(next.ViewAccount(t.Me().id)->roomLevel, 1); }},
    {"a table",
     [](auto& t) {
         t.LogIn();
         t.AskHall(Message(Request::kRoomAddress).Int(1));
         t.ConnectRoom();
     },
     [](auto& t) {
         t.AskRoom(Message(Request::kEnterTable).Int(0));
         return t.room;
     },
     [](auto& t, Server&) { EXPECT_NE(t.server.PlayerTable(), nullptr); }},
    // The table before goes, and the player sits at a new one, only when that is kept.
    {"a change of table", [](auto& t) { t.SitDown(); }, ChangeTable,
     [](auto& t, Server&) {
         EXPECT_NE(std::to_string(t.server.PlayerTable()->Number()), t.page);
         EXPECT_TRUE(t.server.PlayerTable()->IsPlayersConnection(t.room));
     }},
    // Whoever watched the table before hears that the player has gone only when that is kept.
    {"a change of table that somebody watches",
     [](auto& t) {
         t.LogInAgain("a viewer's device", "老李");
         // Copied before SitDown, because Me follows the latest login and would then be the player
         // and not the viewer.
         const Account watching = t.Me();
         t.viewer = t.Connect();
         t.Ask(t.viewer, Message(Request::kRoomLogin).Int(watching.id).Text(watching.session));
         t.SitDown();
         // The viewer names the player's table by its number, so this must come after SitDown,
         // when there is a table to name.
         t.Ask(t.viewer, Message(Request::kEnterTable).Int(t.server.PlayerTable()->Number()));
     },
     ChangeTable,
     [](auto& t, Server&) {
         EXPECT_NE(std::to_string(t.server.PlayerTable()->Number()), t.page);
         const auto toViewer = std::ranges::count_if(t.Wire().Sent(), [&](const Logged& sent) {
             return sent.connection == t.viewer && sent.Is(Reply::kViewerLeave);
         });
         EXPECT_EQ(toViewer, 1);
     }},
    {"an upload", [](auto& t) { t.LogIn(); },
     [](auto& t) {
         const std::string form = UploadForm(t.Me().id, t.Me().session, "\xFF\xD8 head");
         const std::string url = ParseObject(t.server.ServeHttp("/upload", form).body)["data"].asString();
         // A refused upload has no data in its answer, and the missing value reads as an empty
         // text. Without this test, substr would throw on the position that find gives when it
         // finds nothing.
         t.page = url.empty() ? "" : url.substr(url.find("/avatars/"));
         return kNoConnection;
     },
     [](auto& t, Server& next) { EXPECT_EQ(next.ServeHttp(t.page).body, "\xFF\xD8 head"); }},
    // The room connection before is closed, and the hand is the new one's, only when that is kept.
    {"a room login that takes a hand over",
     [](auto& t) {
         t.StartHand({.firstBidder = 0});
         t.AskHall(Message(Request::kRoomAddress).Int(1));
     },
     [](auto& t) {
         const ConnectionId former = t.room;
         t.ConnectRoom();
         // ConnectRoom has just replaced t.room with the new connection. The exchange returns that
         // one as the requester and puts the former back, so that `kept` can check that the former
         // was closed and no longer plays the hand.
         return std::exchange(t.room, former);
     },
     [](auto& t, Server&) {
         EXPECT_EQ(t.Last(Reply::kRoomLogin).ReadInt(), 0);
         EXPECT_FALSE(t.server.PlayerTable()->IsPlayersConnection(t.room)) << "the connection before is closed";
         EXPECT_TRUE(t.closed.contains(t.room));
     }},
};

INSTANTIATE_TEST_SUITE_P(Store, EveryWritingRequest, testing::ValuesIn(kWritings),
                         [](const auto& info) { return TestName(info.param.what); });

/// A change that nobody asks for, the clock's or a departure's: what comes before it, what sets it off while the store
/// cannot write, what shows of it then, and what shows once the clock has tried again on a store that writes.
class EveryUnaskedChange;
// Unlike in Writing, the test calls all four functions without checking for an empty one, which
// would throw. A case with nothing to check passes a lambda that does nothing, as the logout does.
struct Unasked {
    const char* what;
    std::function<void(EveryUnaskedChange&)> before;
    std::function<void(EveryUnaskedChange&)> happen;
    std::function<void(EveryUnaskedChange&)> unkept;
    std::function<void(EveryUnaskedChange&, Server& next)> kept;
};

class EveryUnaskedChange : public Refusing, public testing::WithParamInterface<Unasked> {
public:
    using Refusing::AskHall;
    using Refusing::clock;
    using Refusing::Count;
    using Refusing::hall;
    using Refusing::LogIn;
    using Refusing::Me;
    using Refusing::Mine;
    using Refusing::Next;
    using Refusing::server;
    using Refusing::Step;
    using Refusing::Wait;

    int id = 0;  ///< The player's.
};

void PrintTo(const Unasked& unasked, std::ostream* out) {
    *out << unasked.what;
}

// The change is set off once, while the store cannot write, and is not repeated here as a request
// would be. A later step alone must carry it out, so the server has to remember, or find out
// again, that it is due.
TEST_P(EveryUnaskedChange, IsTakenBackWholeWhenItCannotBeKeptAndKeptWhenTheClockTriesAgain) {
    const Unasked& change = GetParam();
    change.before(*this);
    id = Me().id;
    Step();
    Wire().ClearLog();
    {
        const StoreCannotWrite full;
        change.happen(*this);
        Step();
    }
    EXPECT_THAT(closed, IsEmpty()) << "nobody was told of what was taken back";
    // The store can write again by now, but no step has run since, so this still sees what the
    // failed try left.
    change.unkept(*this);
    // From here on the log holds what the second try sends, so `kept` can expect exact counts.
    Wire().ClearLog();
    Step();
    change.kept(*this, *Next());
}

/// A score from the match before, high enough for the first prize.
constexpr int kFormerScore = 1'000'000;

const Unasked kUnasked[] = {
    {"the start of an extra match",
     [](auto& t) {
         t.LogIn();
         t.AskHall(Message(Request::kMatchSignUp));
         // A new match must clear this score. If it stayed, the end of the extra match would pay a
         // prize for it.
         t.Mine().matchScore = kFormerScore;
     },
     [](auto& t) {
         t.clock.Advance(t.server.GetLobby().extraMatchDelay);
         t.Step();
     },
     [](auto& t) {
         EXPECT_FALSE(t.server.IsMatchRunning());
         EXPECT_EQ(t.Count(Reply::kMatchStarted), 0u);
         EXPECT_TRUE(t.Me().signedUp);
         EXPECT_EQ(t.Me().matchScore, kFormerScore);
     },
     [](auto& t, Server& next) {
         EXPECT_TRUE(t.server.IsMatchRunning());
         EXPECT_EQ(t.Count(Reply::kMatchStarted), 1u);
         EXPECT_FALSE(next.ViewAccount(t.id)->signedUp);
         EXPECT_EQ(next.ViewAccount(t.id)->matchScore, std::nullopt);
         // It pays nothing for the score before, and no other match follows it.
         t.clock.Advance(t.server.GetLobby().extraMatchLength);
         // The advance reaches the end of the match and the wait lets the server act on it. A
         // start that had been carried out twice would show here as a second match.
         t.Wait(1s);
         EXPECT_FALSE(t.server.IsMatchRunning());
         EXPECT_EQ(t.Count(Reply::kMatchStarted), 1u);
         EXPECT_EQ(t.Count(Reply::kRoomMatchOver), 0u);
     }},
    {"the start of the nightly match",
     [](auto& t) {
         t.LogIn();
         t.Mine().matchScore = kFormerScore;
     },
     [](auto& t) {
         // Opens the nightly window at the current hour, so the match is due at the very next
         // step.
         const int hour = base::LocalTime().tm_hour;
         t.server.GetLobby().matchFromHour = hour;
         t.server.GetLobby().matchUntilHour = hour + 1;
         t.Step();
     },
     [](auto& t) {
         EXPECT_FALSE(t.server.IsMatchRunning());
         EXPECT_EQ(t.Count(Reply::kMatchStarted), 0u);
     },
     [](auto& t, Server&) {
         EXPECT_TRUE(t.server.IsMatchRunning());
         EXPECT_EQ(t.Count(Reply::kMatchStarted), 1u);
     }},
    {"the end of a match",
     [](auto& t) {
         t.LogIn();
         t.server.StartMatch(60s);
         // Set after the start, because starting a match clears the scores, as the case of the
         // extra match shows.
         t.Mine().matchScore = kFormerScore;
     },
     [](auto& t) {
         t.clock.Advance(60s);
         t.Step();
     },
     [](auto& t) {
         EXPECT_TRUE(t.server.IsMatchRunning()) << "the end waits to be tried again";
         EXPECT_EQ(t.Count(Reply::kMatchOver), 0u);
         EXPECT_EQ(t.Count(Reply::kRoomMatchOver), 0u);
         EXPECT_THAT(t.Me().prizes, IsEmpty());
     },
     [](auto& t, Server& next) {
         EXPECT_FALSE(t.server.IsMatchRunning());
         EXPECT_EQ(t.Count(Reply::kMatchOver), 1u);
         EXPECT_EQ(t.Count(Reply::kRoomMatchOver), 1u);
         EXPECT_EQ(next.ViewAccount(t.id)->prizes.size(), 1u);
     }},
    // A scenario's end of the match is one piece of work too: the prize is told once it is kept.
    {"the end of a match that a scenario calls",
     [](auto& t) {
         t.LogIn();
         t.server.StartMatch(60s);
         t.Mine().matchScore = kFormerScore;
     },
     [](auto& t) { t.server.EndMatch(); },
     [](auto& t) {
         EXPECT_TRUE(t.server.IsMatchRunning());
         EXPECT_EQ(t.Count(Reply::kRoomMatchOver), 0u);
         EXPECT_THAT(t.Me().prizes, IsEmpty());
     },
     [](auto& t, Server&) {
         // The 60 seconds are not over, so no step ends this match by itself and the scenario has
         // to call again. The `next` handed in was built before this call, which is why the prize
         // is looked up in a new server.
         t.server.EndMatch();
         EXPECT_EQ(t.Count(Reply::kRoomMatchOver), 1u);
         EXPECT_EQ(t.Next()->ViewAccount(t.id)->prizes.size(), 1u);
     }},
    {"a logout",
     [](auto& t) {
         t.LogIn();
         // The time online is counted up to the logout and must come out as exactly 40, even
         // though it is written at a later step. The logout goes straight to OnDisconnect, since a
         // connection cut by the server would be listed in `closed`, which the test expects to be
         // empty.
         t.clock.Advance(40s);
     },
     [](auto& t) { t.server.OnDisconnect(t.hall); }, [](auto&) {},
     [](auto& t, Server& next) { EXPECT_EQ(next.ViewAccount(t.id)->onlineSeconds, 40); }},
};

INSTANTIATE_TEST_SUITE_P(Store, EveryUnaskedChange, testing::ValuesIn(kUnasked),
                         [](const auto& info) { return TestName(info.param.what); });

TEST_F(Refusing, ALoginThatCannotBeKeptLeavesTheGuestLoggedInOnTheOtherConnectionAlone) {
    LogIn("device");
    const ConnectionId first = hall;
    Wire().ClearLog();
    {
        const StoreCannotWrite full;
        // The same device means the same account, so a kept login would have kicked the first
        // connection. The new connection gets a refusal and stays open, as the check of `closed`
        // shows.
        LogInAgain("device", "Linux PC");
    }
    EXPECT_EQ(Count(Reply::kKick), 0u);
    EXPECT_THAT(closed, IsEmpty());
    // Asks on the first connection without logging in again, which proves that its login still
    // works and not merely that the connection is open.
    AskHall(Message(Request::kPersonalInfo));
    EXPECT_THAT(Wire().Refusals(), IsEmpty()) << "the first connection is still logged in";
    EXPECT_EQ(Count(Reply::kPersonalInfo), 1u);
    EXPECT_EQ(hall, first);
}

TEST_F(Refusing, PlayTimeOfAMinuteThatCouldNotBeWrittenIsKeptWithTheNext) {
    LogIn();
    const int id = Me().id;
    // Just over a minute, so that the play time is due to be written at the step. The first write
    // fails and the second must carry both stretches: 61 + 61 = 122.
    clock.Advance(61s);
    {
        const StoreCannotWrite full;
        Step();
    }
    clock.Advance(61s);
    Step();
    EXPECT_EQ(Next()->ViewAccount(id)->onlineSeconds, 122);
}

// The texted code is the player's until a change that it allowed is kept: a refused one leaves it good for the retry.
TEST_F(Refusing, ACodeSpentOnAChangeThatCouldNotBeKeptServesItsNextTry) {
    // Built once and before the limit, so both tries send the same code. If the refused try had
    // spent it, the second would be turned away and the old password would remain.
    const Message reset =
        Message(Request::kResetPassword).Text(kSamplePhone).Text(SmsCode(kSamplePhone)).Text("fresh tea");
    {
        const StoreCannotWrite full;
        Ask(Connect(), reset);
    }
    Ask(Connect(), reset);
    // Held in a variable because `account` points into this server and is used in the lines after
    // the search.
    const std::unique_ptr<Server> next = Next();
    const Account* account = FindIn(*next, [](const Account& a) { return a.phone == kSamplePhone; });
    ASSERT_NE(account, nullptr);
    EXPECT_TRUE(PasswordMatches(account->passwordHash, "fresh tea"));
}

}  // namespace
}  // namespace standin
