// The fixtures of the protocol's tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/OperatorValues.h"
#include "app/SceneBase.h"
#include "foundation/UserData.h"
#include "foundation/UserDefault.h"
#include "net/Packet.h"
#include "protocol/NetSystem.h"
#include "rules/LandlordMain.h"
#include "rules/RoomConfig.h"
#include "support/ScenarioTest.h"

namespace support {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

class ProtocolTest : public ScenarioTest {
protected:
    static CNetSystem& Net() { return *CNetSystem::instance(); }
    static TQUserDefault& Settings() { return *TQUserDefault::getInstance(); }
    static CLandlordMain& Table() { return *CLandlordMain::instance(); }
    static CLandlordPlayer& Host() { return *Table().GetHostPlayer(); }
    static CLandlordPlayer& Seat(int index) { return *Table().GetPlayerbyPredefine(index); }
    static CRoom& Hand() { return *Table().GetRoom(); }
    static bool IsLoggedIn() { return Controller().GetHallLoginStatus() == HallStatus::kLoggedIn; }

    /// Opens the room connection, to a server that seats nobody.
    void ConnectRoom() {
        Server().Intercept(Request::kEnterTable);
        ChangeServer_Room(GetOperatorValues().routerHost, GetOperatorValues().routerPort);
        Settle();
    }

    /// Hands a whole packet to its handler at once.
    static void Dispatch(const std::string& frame) {
        net::kfBnetPacket packet;
        ASSERT_TRUE(packet.Copy(frame.data(), static_cast<int>(frame.size())));
        Net().ProcessPacket(&packet);
    }
};

/// A logged-in client whose screens are out of the way, so that a test sees what the handlers alone do. At the end,
/// every packet that the test fed is fed again cut short at each byte, and with rubbish behind it.
class HandlerTest : public ProtocolTest {
protected:
    void SetUp() override {
        LogIn();
        std::exchange(Controller().m_curScene, nullptr)->removeFromParent();
        Controller().m_broadcastQueue.clear();
        ForgetHistory();
    }

    void TearDown() override {
        ReleaseNetEngine();  // A cut address must not be looked up.
        for (const std::string& frame : m_fed) {
            for (std::size_t size = net::kfBnetPacket::kHeaderSize; size < frame.size(); ++size) {
                Dispatch(frame.substr(0, size));
            }
            Dispatch(frame + std::string(net::kfBnetPacket::kMaxSize - frame.size(), '\x7F'));
        }
    }

    void Feed(const Message& message) {
        m_fed.push_back(message.Frame());
        Dispatch(m_fed.back());
        Step();
    }

    /// The tip that the packet brings up; empty when there is none.
    std::string TipFor(const Message& message) {
        ForgetHistory();
        Feed(message);
        return Tips().empty() ? "" : Tips().back();
    }

private:
    std::vector<std::string> m_fed;
};

}  // namespace support
