// A server's byte stream on its whole road: the stream parser, the hand-over, every reply handler and the screens that
// they call. An even first byte delivers it in the lobby, an odd one at a table.
#include <climits>
#include <filesystem>
#include <string_view>

#include "app/VantaMain.h"
#include "engine/Log.h"
#include "fuzz/Fuzz.h"
#include "net/PacketParser.h"
#include "net/ServerState.h"
#include "protocol/Transport.h"
#include "support/Scenario.h"

namespace {

/// Launching takes far longer than an input, so one launch serves many; the next clears what they have piled up.
class Client {
public:
    /// The game itself is left running: by now some of the process-wide objects that it would shut down are gone.
    ~Client() { std::filesystem::remove_all(m_game.DataFolder()); }

    support::Scenario& Prepare(NextScene scene) {
        if (m_inputs++ % kInputsPerLaunch == 0) Relaunch();
        CLandVantaMain::instance()->DirectNextScene(scene);
        return m_game;
    }

private:
    static constexpr int kInputsPerLaunch = 500;

    void Relaunch() {
        m_game.Quit();
        m_game.LogIn();
        ReleaseNetEngine();  // A made-up address must not be looked up.
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
        net::server.verbosity = INT_MAX;  // Above even the parser's raw lines.
    }

    support::Scenario& m_game = *new support::Scenario;
    int m_inputs = 0;
};

}  // namespace

void fuzz::Run(std::string_view input) {
    static Client client;
    const bool atTable = !input.empty() && input[0] % 2 != 0;
    support::Scenario& game = client.Prepare(atTable ? NextScene::kGameRoom : NextScene::kSumHall);

    net::kfZazuvoCPacketParser parser;
    net::kfBnetPacket packet;
    for (const std::string_view piece : Stream(input).pieces) {
        for (std::size_t position = 0; position < piece.size();) {
            // A connection would end at an error; going on reaches more of the handlers.
            if (parser.ParseOnePacket(piece.data(), piece.size(), &packet, position) ==
                net::kfZazuvoPacketParser::kPacketComplete) {
                InterFace_ProcessPacket(protocol::Connection::kHall, &packet);
            }
        }
    }
    game.Step(2);
}
