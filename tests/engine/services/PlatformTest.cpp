#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/Scheduler.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/SocialKit.h"
#include "support/TempFolder.h"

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

/// The desktop's opener hands the address to the desktop's own opening program, which it finds on the path; here a
/// small script of the test stands in for that program.
class SystemBrowser : public testing::Test {
protected:
    SystemBrowser() : m_path(std::getenv("PATH") ? std::getenv("PATH") : "") {
        ::setenv("PATH", folder.path().c_str(), 1);
    }
    ~SystemBrowser() override { ::setenv("PATH", m_path.c_str(), 1); }
    SystemBrowser(const SystemBrowser&) = delete;
    SystemBrowser& operator=(const SystemBrowser&) = delete;

    /// The program notes the arguments that it was given, one a line, and then does `then`.
    void Install(const std::string& then) {
        const std::string program = folder.path() + "xdg-open";
        std::ofstream(program) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > " << folder.path() << "given\n"
                               << then << "\n";
        ::chmod(program.c_str(), 0755);
    }
    std::string Given() const {
        std::ostringstream given;
        given << std::ifstream(folder.path() + "given").rdbuf();
        return given.str();
    }

    TempFolder folder;

private:
    std::string m_path;
};

TEST_F(SystemBrowser, SaysWhetherTheDesktopTookTheAddress) {
    // No program to open it with, as on a machine without a desktop's browser.
    EXPECT_FALSE(openInSystemBrowser("https://pay.example/"));

    // The address goes as one argument, as it is: nothing of it is read as a command.
    const std::string url = "https://pay.example/?a=1&b=$(touch${IFS}" + folder.path() + "ran)";
    Install("exit 0");
    EXPECT_TRUE(openInSystemBrowser(url));
    EXPECT_EQ(Given(), url + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "ran"));

    // It found no browser to hand the address to.
    Install("exit 3");
    EXPECT_FALSE(openInSystemBrowser("https://pay.example/"));

    // A browser that it runs in its own place keeps it running: the address has been taken.
    Install("exec /bin/sleep 5");
    EXPECT_TRUE(openInSystemBrowser("https://pay.example/"));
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
