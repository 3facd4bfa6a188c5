#include <sqlite3.h>

#include <fstream>
#include <iterator>

#include "net/StringUtil.h"
#include "standin/Json.h"
#include "standin/StandInTest.h"
#include "support/TempFolder.h"

namespace standin {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

/// What a server takes over of an account: all but what belongs to the connection of the moment.
Account Kept(Account account) {
    account.ranking = 0;
    account.askedForRoom = false;
    account.watchedTable = 0;
    return account;
}

class Silence : public Transport {
    void Send(ConnectionId, std::string_view) override {}
    void Close(ConnectionId) override {}
};

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

using Remembering = StandInTest;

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
    Me().diamonds = 12;
    Me().prizes.push_back({.id = 77, .rank = 2, .item = {.amount = 3'000, .name = {"金币", "金幣"}}});
    Step();
    StartHand({.firstBidder = 0});
    Bid(3);
    AskRoom(Message(Request::kAutoPlay).Int(1));
    WaitFor(Reply::kHandResult);
    ASSERT_EQ(Me().wins + Me().losses, 1);

    Silence elsewhere;
    Server next({.store = server.GetStore()}, elsewhere);
    ASSERT_NE(next.FindAccount(id), nullptr);
    EXPECT_EQ(Kept(*next.FindAccount(id)), Kept(Me()));
    EXPECT_EQ(next.FindAccount(id)->nickname, "老茶客");
    EXPECT_GT(next.CreateAccount().id, id) << "a new account takes no id that is given";

    const auto& store = *server.GetStore();
    EXPECT_THAT(store.Exchanges(id), ElementsAre(AllOf(Field(&Exchange::goodId, 1), Field(&Exchange::points, 50),
                                                       Field(&Exchange::coins, 2'000))));
    EXPECT_THAT(store.Purchases(id), ElementsAre(Field(&Purchase::coins, 60'000)));
}

TEST_F(Remembering, AGuestComesBackToTheNameTheCoinsAndTheSignUpOfLastTime) {
    LogIn("device");
    Me().coins = 4'321;
    AskHall(Message(Request::kMatchSignUp));

    Silence elsewhere;
    Server next({.store = server.GetStore()}, elsewhere);
    next.OnConnect(1);
    // The device's name stands where the name was chosen, as on every login after the first.
    next.OnPacket(
        1, Message(Request::kGuestLogin).Byte(1).Text("device").Text("Linux PC").Int(1).Int(1).Int(4).Int(1).Frame());
    kfBnetPacket account = next.Wire().Sent(Reply::kAccountData).back().Open();
    account.ReadInt();
    account.ReadInt();
    EXPECT_EQ(account.ReadInt(), 4'321);
    EXPECT_EQ(account.ReadString(), "小明");

    clock.Advance(server.GetLobby().extraMatchDelay);
    next.Tick();
    EXPECT_TRUE(next.IsMatchRunning()) << "the extra match that the sign-up asked for";
}

TEST_F(Remembering, AnUploadedPictureOutlivesItsServerAndMovesToTheAddressOfTheNext) {
    LogIn();
    const std::string id = std::to_string(Me().id);
    const std::string picture("\xFF\xD8 head", 7);
    const auto part = [](const std::string& name, const std::string& content) {
        return "--B\r\nContent-Disposition: form-data; name=" + name + "\r\n\r\n" + content + "\r\n";
    };
    const std::string form = part("\"uid\"", id) +
                             part("\"md5\"", net::StringUtil::md5FromPHP32Bit(id + Options{}.uploadSalt)) +
                             part("\"avatar\"; filename=\"head\"", picture) + "--B--\r\n";
    const std::string url = ParseObject(server.ServeHttp("/upload", form).body)["data"].asString();
    AskHall(Message(Request::kReportAvatar).Byte(0).Text(url));
    const std::string path = url.substr(url.find("/avatars/"));

    // The next stand-in of a player may well find the last one's port taken.
    Silence elsewhere;
    Server next({.httpPort = 20'999, .store = server.GetStore()}, elsewhere);
    EXPECT_EQ(next.FindAccount(Me().id)->avatarUrl, next.Url(path));
    EXPECT_NE(next.Url(path), url);
    EXPECT_EQ(next.ServeHttp(path).body, picture);
}

TEST_F(Remembering, AGuestWhoNeverChoseANameIsGivenOneForEveryScreen) {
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
    const std::string own = "牌友" + std::to_string(Me().id).substr(2);
    EXPECT_EQ(login("first device"), own);
    EXPECT_EQ(login("first device"), own);
    SitDown();
    EXPECT_THAT(Wire().Sent(Reply::kTableSnapshot).back().Body(), HasSubstr(own));
    // Once the device's name is known, another device's first login with it is known for what it is.
    EXPECT_THAT(login("second device"), testing::StartsWith("牌友"));
}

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
    const auto writeGarbage = [&] { std::ofstream(file, std::ios::binary) << std::string(4096, '\x5a'); };
    const auto damageAPage = [&] {
        Store::Open(file)->Commit({});
        std::fstream bytes(file, std::ios::binary | std::ios::in | std::ios::out);
        bytes.seekp(4096);  // The header of the second page, the root of a table.
        bytes << std::string(8, '\xff');
    };
    struct Case {
        const char* what;
        std::function<void()> prepare;
        const char* reason;
    };
    const Case cases[] = {
        {"not a database", writeGarbage, "cannot be read (file is not a database)"},
        {"damaged", damageAPage, "is damaged"},
        {"newer", writeNewer, "newer stand-in"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        std::filesystem::remove(file);
        each.prepare();
        const std::string before = Bytes(file);
        try {
            Store::Open(file);
            ADD_FAILURE() << "opened";
        } catch (const StoreError& error) {
            EXPECT_THAT(error.what(), HasSubstr(each.reason));
            EXPECT_THAT(error.what(), HasSubstr(file.string()));
            EXPECT_EQ(std::string_view(error.what()).find('\n'), std::string_view::npos);
        }
        EXPECT_EQ(Bytes(file), before);
        EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
    }

    std::filesystem::remove(file);
    const auto first = Store::Open(file);
    EXPECT_THROW(Store::Open(file), StoreError) << "a second server on the same file";
}

}  // namespace
}  // namespace standin
