#include <gmock/gmock.h>

#include "engine/Scheduler.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/SocialKit.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(OpenUrl, PassesOnOnlyWebAddresses) {
    std::vector<std::string> opened;
    setUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const char* url : {"", "http://", "http:///etc", "file:///etc/passwd", "javascript:x", "--help", " http://a",
                            "http://a b", "http://a\nb", "httpx://a"}) {
        EXPECT_FALSE(openUrl(url)) << url;
    }
    EXPECT_TRUE(openUrl("HTTPS://pay.example/?a=1&b=2"));
    EXPECT_THAT(opened, ElementsAre("HTTPS://pay.example/?a=1&b=2"));
    setUrlOpener({});
}

class Social : public testing::Test {
protected:
    ~Social() override {
        m_kit.setSandbox(false);
        m_kit.setSimulation({});
        m_kit.setBoardDismissCallback({});
    }

    std::pair<int, SocialKit::UserInfo> logIn() {
        std::pair<int, SocialKit::UserInfo> result{SocialKit::kStatusStarted, {}};
        m_kit.getUserInfo(SocialKit::kFacebook, [&](int, int status, const auto& user) { result = {status, user}; });
        EXPECT_EQ(result.first, SocialKit::kStatusStarted) << "never from within the call";
        scheduler().runPosted();
        return result;
    }

    /// The platform and status of each report.
    std::vector<std::pair<int, int>> shareFromBoard() {
        std::vector<std::pair<int, int>> reports;
        m_kit.openShareBoard({SocialKit::kFacebook}, [&](int chosen) {
            m_kit.share({chosen},
                        [&](int platform, int status, const auto&) { reports.emplace_back(platform, status); });
        });
        scheduler().runPosted();
        scheduler().runPosted();
        return reports;
    }

    SocialKit& m_kit = *SocialKit::getInstance();
};

TEST_F(Social, FailsOutsideTheSandbox) {
    EXPECT_THAT(logIn(), Pair(0, IsEmpty()));
    EXPECT_THAT(shareFromBoard(), ElementsAre(Pair(-1, 100), Pair(11, 0)));
}

TEST_F(Social, TheSandboxPlaysTheChosenOutcome) {
    m_kit.setSandbox(true);
    EXPECT_THAT(logIn(), Pair(200, testing::Contains(testing::Key("uid"))));
    EXPECT_THAT(shareFromBoard(), ElementsAre(Pair(-1, 100), Pair(11, 200)));

    bool dismissed = false;
    m_kit.setBoardDismissCallback([&] { dismissed = true; });
    m_kit.setSimulation({.status = SocialKit::kStatusCancelled, .dismissesBoard = true});
    EXPECT_THAT(logIn(), Pair(-1, IsEmpty()));
    EXPECT_THAT(shareFromBoard(), IsEmpty());
    EXPECT_TRUE(dismissed);
}

}  // namespace
}  // namespace engine
