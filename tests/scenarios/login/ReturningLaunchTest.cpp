// A returning player's launch logs in unaided. The lobby shows the account's own figures from its first frame, and a
// tap where the login scene's guest button stands, while the stored login is still being answered, seats nobody.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/VantaMain.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "foundation/Format.h"
#include "foundation/LayoutNodeMap.h"
#include "scenarios/login/LoginTest.h"
#include "standin/Lobby.h"
#include "widgets/CoinNode.h"

namespace {

using namespace support;
using standin::kSamplePassword;
using standin::kSamplePhone;
using testing::IsEmpty;
using testing::SizeIs;

/// What the lobby's header shows of the player.
struct Figures {
    std::string coins;
    std::string name;
    std::string stars;
    std::string avatar;  ///< The picture's file.

    bool operator==(const Figures&) const = default;
};

void PrintTo(const Figures& figures, std::ostream* out) {
    *out << figures.coins << ", " << figures.name << ", ★" << figures.stars << ", " << figures.avatar;
}

enum class Stored { kGuest, kPhone, kRefusedPhone };

struct Launch {
    Stored login;
    const char* locale;
};

std::string NameOf(const testing::TestParamInfo<Launch>& info) {
    constexpr const char* kLogins[] = {"Guest", "Phone", "RefusedPhone"};
    return std::string(kLogins[static_cast<int>(info.param.login)]) + "_" + info.param.locale;
}

class ReturningLaunch : public LoginTest, public testing::WithParamInterface<Launch> {
protected:
    ReturningLaunch() {
        GetDevice().locale = GetParam().locale;
        // The device has logged in as a guest before, which the server remembers.
        LogIn();
        Quit();
        if (GetParam().login == Stored::kGuest) return;
        SetSetting(setting::kLoginType, static_cast<int>(LoginType::kPhone));
        SetSetting(setting::kAccountName, kSamplePhone);
        SetSetting(setting::kPassword, GetParam().login == Stored::kPhone ? kSamplePassword : "wrong");
    }

    /// Null while the lobby is not up.
    std::optional<Figures> ShownFigures() const {
        if (Controller().GetSceneType() != SceneType::kSumHall) return std::nullopt;
        const auto number = [this](std::string_view path) { return Get<CCoinNode>(path)->GetText(); };
        return Figures{.coins = number("CoinNode/CoinNumber"),
                       .name = TextOf("UserNameLable"),
                       .stars = number("ScoreNumber"),
                       .avatar = std::filesystem::path(
                                     Get<engine::Sprite>("UserHeaderIcon/TextureSprite")->getTexture()->getFile())
                                     .filename()};
    }

    /// Where the login scene's guest button stands when it offers the choices.
    static engine::Vec2 GuestButtonPlace() {
        const LayoutNodeMap& layout = Controller().GetLoadingSceneJsonValue();
        return GetSpritePos("LoadingNode", layout) + GetSpritePos("ClientLoginBtn", layout);
    }
};

TEST_P(ReturningLaunch, ShowsOnlyTheAccountsFiguresAndTakesNoTapMeantForTheLogin) {
    const std::size_t guestLogins = Requests(Request::kGuestLogin).size();
    OpenWindow();
    std::vector<Figures> shown;
    bool tapped = false;
    // The player of a refused login takes the screen for the login's, and taps where its guest button would be, until
    // a second after a login has gone through.
    const bool tapsAtTheLogin = GetParam().login == Stored::kRefusedPhone;
    std::optional<int> loggedInAt;
    bool choicesShown = false;
    for (int frame = 0; frame < 8 * kFramesPerSecond; ++frame) {
        Step();
        choicesShown = choicesShown || IsShown("ClientLoginBtn");
        if (auto figures = ShownFigures()) shown.push_back(*std::move(figures));
        if (!loggedInAt && Controller().GetHallLoginStatus() == HallStatus::kLoggedIn) loggedInAt = frame;
        const bool beforeTheLogin = !loggedInAt || frame < *loggedInAt + kFramesPerSecond;
        if (tapsAtTheLogin && Controller().LoadComplete() && beforeTheLogin && frame % 5 == 0) {
            Tap(GuestButtonPlace());
            tapped = true;
        }
    }
    WaitUntilLoggedIn();
    Wait(1s);
    ASSERT_THAT(shown, testing::Not(IsEmpty()));
    EXPECT_FALSE(choicesShown) << "the login waits behind its spinner";

    const standin::Account& account = *Server().Player();
    const Figures own{.coins = formatNumberMoney(std::to_string(account.coins)),
                      .name = account.nickname,
                      .stars = formatNumberMoney(std::to_string(account.points)),
                      .avatar = "touxiang_" + std::to_string(account.avatarId) + ".png"};
    EXPECT_EQ(ShownFigures(), own);
    const auto other = std::ranges::find_if(shown, [&](const Figures& figures) { return figures != own; });
    EXPECT_TRUE(other == shown.end()) << "the lobby's frame " << other - shown.begin() << " of " << shown.size()
                                      << " shows " << testing::PrintToString(*other) << ", and "
                                      << std::ranges::count(shown, *other) << " frames in all show that";

    if (GetParam().login == Stored::kPhone) {
        EXPECT_EQ(account.phone, kSamplePhone);
    } else {
        EXPECT_NE(account.phone, kSamplePhone);
    }
    if (tapsAtTheLogin) {
        EXPECT_TRUE(tapped);
        EXPECT_TRUE(IsShown("CPhoneLogin/Login")) << "the form is back for the account that was asked for";
        EXPECT_THAT(Requests(Request::kQuickStart), IsEmpty());
        EXPECT_EQ(Controller().GetSceneType(), SceneType::kSumHall);
        EXPECT_THAT(Requests(Request::kGuestLogin), SizeIs(guestLogins + 1));
    }
}

// Statistics that never come keep nobody out of the lobby, which then shows what the account data gave.
using LaunchWithoutStatistics = LoginTest;

TEST_F(LaunchWithoutStatistics, StillReachesTheLobby) {
    LogIn();
    Quit();
    Server().Wire().Withhold(Reply::kPersonalInfo);
    Launch();
    WaitUntil([] { return Controller().GetHallLoginStatus() == HallStatus::kLoggedIn; }, "the login");
    EXPECT_EQ(Controller().GetSceneType(), SceneType::kLogin);
    WaitForScene(SceneType::kSumHall, 5s);
    EXPECT_EQ(TextOf("UserNameLable"), Server().Player()->nickname);
}

INSTANTIATE_TEST_SUITE_P(Launches, ReturningLaunch,
                         testing::Values(Launch{Stored::kGuest, "zh_CN"}, Launch{Stored::kGuest, "zh_TW"},
                                         Launch{Stored::kPhone, "zh_CN"}, Launch{Stored::kPhone, "zh_TW"},
                                         Launch{Stored::kRefusedPhone, "zh_CN"},
                                         Launch{Stored::kRefusedPhone, "zh_TW"}),
                         NameOf);

}  // namespace
