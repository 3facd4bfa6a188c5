// The stand-in's core on a manual clock, with no sockets: requests go straight in, and replies are read from its log.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/Clock.h"
#include "net/StringUtil.h"
#include "rules/CardText.h"
#include "standin/Server.h"

namespace standin {

using namespace std::chrono_literals;

inline CardList ReadCards(kfBnetPacket& body, std::size_t count) {
    CardList cards(count);
    for (Card& card : cards) card = body.ReadByte();
    return cards;
}

/// The avatar upload's form, as the client sends it for the account, under the session that it names.
inline std::string UploadForm(int userId, std::string_view session, std::string_view picture) {
    const auto part = [](std::string_view name, std::string_view content) {
        return "--B\r\nContent-Disposition: form-data; name=" + std::string(name) + "\r\n\r\n" + std::string(content) +
               "\r\n";
    };
    const std::string id = std::to_string(userId);
    return part("\"avatar\"", "aaaccc.jpg") + part("\"uid\"", id) + part("\"session\"", session) +
           part("\"md5\"", net::StringUtil::md5FromPHP32Bit(id + Options{}.uploadSalt)) +
           part("\"avatar\"; filename=\"head\"", picture) + "--B--\r\n";
}

class StandInTest : public testing::Test, private Transport {
protected:
    explicit StandInTest(Options options = {}) : server(std::move(options), *this) {}

    ConnectionId Connect() {
        server.OnConnect(++m_lastConnection);
        return m_lastConnection;
    }
    /// Sends the request and waits for the workers, if it needs them, to have done their part of the answer.
    void Ask(ConnectionId connection, const Message& request) {
        server.OnPacket(connection, request.Frame());
        server.FinishWork();
    }
    void AskHall(const Message& request) { Ask(hall, request); }
    /// Has a text message sent to the phone, on a connection of its own that then goes, and reads the code in it.
    std::string SmsCode(std::string_view phone) {
        const ConnectionId connection = Connect();
        Ask(connection, Message(Request::kSendSmsCode).Text(phone));
        server.OnDisconnect(connection);
        return server.SmsCodeFor(std::string(phone));
    }
    void AskRoom(const Message& request) { Ask(room, request); }

    void LogIn(std::string_view device = "device") {
        hall = Connect();
        AskHall(Message(Request::kGuestLogin).Byte(1).Text(device).Text("小明").Int(1).Int(1).Int(4).Int(1));
    }
    void ConnectRoom() {
        room = Connect();
        AskRoom(Message(Request::kRoomLogin).Int(Me().id).Text(Me().session));
    }
    void SitDown(int level = 1) {
        if (hall == kNoConnection) LogIn();
        AskHall(Message(Request::kRoomAddress).Int(level));
        ConnectRoom();
        AskRoom(Message(Request::kEnterTable).Int(0));
    }
    /// Sits down and waits for the player's first turn.
    void StartHand(HandScript script, int level = 1) {
        server.ScriptHand(std::move(script));
        SitDown(level);
        AskRoom(Message(Request::kReady));
        WaitForTurn();
    }
    void Bid(int score) { AskRoom(Message(Request::kBidScore).Short(score)); }
    /// By face, out of the player's hand.
    void Lay(std::string_view text) {
        CardList held = Game().Cards(MyTable().FirstSeat());
        Lay(TakeByFace(Cards(text), held));
    }
    void Lay(const CardList& cards) { AskRoom(Message(Request::kPlay).Byte(std::ssize(cards)).Cards(cards)); }

    void Step() {
        clock.Advance(100ms);
        server.Tick();
    }
    void Wait(milliseconds duration) {
        for (; duration > 0ms; duration -= 100ms) Step();
    }
    template <typename Condition>
    void WaitUntil(Condition condition) {
        for (int steps = 0; !condition(); ++steps) {
            if (steps > 10'000) throw std::runtime_error("waited in vain");
            Step();
        }
    }
    void WaitForTurn() {
        WaitUntil([this] { return MyTable().AwaitsPlayer(); });
    }
    void WaitFor(Reply reply) {
        WaitUntil([&] { return Count(reply) > 0; });
    }

    Switchboard& Wire() { return server.Wire(); }
    /// The player's account as the server has it. Reading it marks nothing, so a handler that forgets to note what
    /// it changed is caught by the next server on the store.
    const Account& Me() { return *server.ViewAccount(server.PlayerId()); }
    /// The account to change as a scenario does, which the server then keeps an eye on.
    Account& Mine() { return *server.Player(); }
    const Table& MyTable() { return *server.PlayerTable(); }
    const Hand& Game() { return *MyTable().CurrentHand(); }
    std::size_t Count(Reply reply) {
        return std::ranges::count_if(Wire().Sent(), [reply](const Logged& sent) { return sent.Is(reply); });
    }
    kfBnetPacket Last(Reply reply) {
        const auto sent = Wire().Sent(reply);
        if (sent.empty()) throw std::runtime_error("no reply " + std::to_string(static_cast<int>(reply)));
        return sent.back().Open();
    }
    /// The commands sent since the last call.
    std::vector<std::uint32_t> TakeCommands() {
        std::vector<std::uint32_t> commands;
        for (const Logged& sent : Wire().Sent()) commands.push_back(sent.command);
        Wire().ClearLog();
        return commands;
    }

    base::ManualClock clock;
    Server server;
    ConnectionId hall = kNoConnection;
    ConnectionId room = kNoConnection;
    std::set<ConnectionId> closed;

private:
    void Send(ConnectionId, std::string_view) override {}
    void Close(ConnectionId connection) override { closed.insert(connection); }

    ConnectionId m_lastConnection = kNoConnection;
};

}  // namespace standin
