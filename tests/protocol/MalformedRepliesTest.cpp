#include "protocol/ProtocolTest.h"

namespace support {
namespace {

/// Here the screens are up, so that they too get whatever the handlers make of a bad body.
class MalformedReplies : public ProtocolTest {
protected:
    void FeedEveryCommand() {
        constexpr std::uint32_t kLastCommand = 10601;
        constexpr std::size_t kLargestBody = net::kfBnetPacket::kMaxSize - net::kfBnetPacket::kHeaderSize;
        AllowMiss("");
        ReleaseNetEngine();  // A made-up address must not be looked up.
        const SceneType scene = Controller().GetSceneType();
        const NextScene back = scene == SceneType::kGameRoom ? NextScene::kGameRoom : NextScene::kSumHall;

        for (const std::string& body : {std::string(), std::string(7, '\x01'), std::string(kLargestBody, '\0'),
                                        std::string(kLargestBody, '\x01'), std::string(kLargestBody, '\x7F')}) {
            for (std::uint32_t command = 0; command <= kLastCommand; ++command) {
                Dispatch(Message(command).Raw(body).Frame());
                if (Controller().GetSceneType() != scene) Controller().DirectNextScene(back);
            }
            Wait(1s);
        }
    }
};

TEST_F(MalformedReplies, NeitherCrashNorStallInTheLobby) {
    LogIn();
    FeedEveryCommand();
}

TEST_F(MalformedReplies, NeitherCrashNorStallAtTheTable) {
    SitDown();
    FeedEveryCommand();
}

}  // namespace
}  // namespace support
