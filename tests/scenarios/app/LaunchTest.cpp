// A launch builds each screen once, whenever the check for an update ends, and a button takes its tap from the first
// frame that shows it.
#include <map>
#include <set>

#include "app/SceneBase.h"
#include "app/Upgrade.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Input.h"
#include "foundation/UserDefault.h"
#include "support/ScenarioTest.h"
#include "support/ZipOf.h"
#include "support/http/LoopbackHttpServer.h"

namespace {

using namespace support;

enum class CheckEnds { kBeforeTheStart, kDuringTheFirstLoad, kOnceAButtonShows };
enum class Answer { kNoNewVersion, kPackage };

struct LaunchCase {
    CheckEnds ends;
    bool returning;  ///< A guest who logs in unaided and lands in the lobby; else a new player at the login.
    Answer answer;
};

void PrintTo(const LaunchCase& launch, std::ostream* out) {
    *out << "check ends " << static_cast<int>(launch.ends) << (launch.returning ? ", returning" : ", new")
         << (launch.answer == Answer::kPackage ? ", package" : ", no new version");
}

class OneStart : public ScenarioTest, public testing::WithParamInterface<LaunchCase> {
protected:
    static constexpr char kVersion[] = "2";

    OneStart() {
        Server().GetLobby().dailyReward = 0;
        SetSetting(setting::kShowStory, 0);
        if (GetParam().returning) {
            SetSetting(setting::kIsFirstLogin, 0);
            SetSetting(setting::kLoginType, static_cast<int>(LoginType::kGuest));
        }
        GetDevice().values.updateUrl = web.url("/");
        web.serveReply("/version", {.body = kVersion, .withheld = true});
        web.serve("/vantax-update-temp-package_android.zip", ZipOf({{"Resources/news.txt", "new"}}));
        // The version that the last update left.
        if (GetParam().answer == Answer::kNoNewVersion) {
            engine::FileUtils::writeFile(DataFolder() / "download/incoming/.version", kVersion);
        }
    }

    static const char* Button() { return GetParam().returning ? "DDZStore" : "ClientLoginBtn"; }
    static const char* WhatTheButtonOpens() { return GetParam().returning ? kStorePopupName : "VisitorBoard"; }

    void StepAndLook() {
        Step();
        NoteScreens();
    }

    void NoteScreens() {
        for (engine::Node* child : engine::director().getRunningScene()->getChildren()) {
            if (dynamic_cast<CLandSceneBase*>(child)) m_screens[child->getTag()].insert(child);
        }
    }

    void StepUntil(const std::function<bool()>& condition, std::string_view what) {
        for (int frame = 0; !condition(); ++frame) {
            if (frame > 30 * kFramesPerSecond) FAIL() << "waited in vain for " << what;
            StepAndLook();
        }
    }

    /// The check ends between two frames, as the answer comes.
    void EndTheCheck() {
        web.release();
        ASSERT_TRUE(FinishHttpRequests());
        HoldWebRequests(false);
        NoteScreens();
    }

    static Upgrade* LaunchLayer() {
        for (engine::Node* child : engine::director().getRunningScene()->getChildren()) {
            if (auto* layer = dynamic_cast<Upgrade*>(child)) return layer;
        }
        return nullptr;
    }

    static std::string News() { return engine::FileUtils::getInstance()->getStringFromFile("news.txt"); }

    LoopbackHttpServer web;
    /// Held, so that no address is taken by another node.
    std::map<int, std::set<engine::Ref<engine::Node>>> m_screens;
};

TEST_P(OneStart, BuildsEachScreenOnceAndTheFirstFrameOfAButtonTakesItsTap) {
    const LaunchCase& launch = GetParam();
    OpenWindow();
    StepAndLook();
    Upgrade* layer = LaunchLayer();
    ASSERT_NE(layer, nullptr) << "the first frame shows the launch layer";
    // While the check waits for its answer, the frames do not wait for it.
    HoldWebRequests(true);
    layer->getAssetManager()->update();

    if (launch.ends == CheckEnds::kBeforeTheStart) EndTheCheck();
    StepUntil([] { return Controller().GetSceneType() != SceneType::kNone; }, "the first screen");
    if (launch.ends == CheckEnds::kDuringTheFirstLoad) {
        ASSERT_FALSE(IsShown(Button()));
        EndTheCheck();
    }
    StepUntil([this] { return IsShown(Button()); }, Button());
    if (launch.ends == CheckEnds::kOnceAButtonShows) EndTheCheck();

    // At once, where the frame showed it.
    Tap(Find(Button()));
    EXPECT_TRUE(IsShown(WhatTheButtonOpens())) << "the tap was taken";
    for (int frame = 0; frame < 3 * kFramesPerSecond; ++frame) StepAndLook();
    EXPECT_TRUE(IsShown(WhatTheButtonOpens())) << "and what it opened stays";
    for (const auto& [tag, screens] : m_screens) EXPECT_EQ(screens.size(), 1U) << "screen " << tag << " built again";
    EXPECT_EQ(LaunchLayer(), nullptr);
    if (launch.returning) {
        EXPECT_THAT(Requests(Request::kGuestLogin), testing::SizeIs(1));
    }

    // A package that comes once the game has started waits for the next launch.
    if (launch.answer == Answer::kPackage) {
        EXPECT_EQ(News(), launch.ends == CheckEnds::kBeforeTheStart ? "new" : "");
        Restart();
        EXPECT_EQ(News(), "new");
    }
}

std::string NameOf(const testing::TestParamInfo<LaunchCase>& info) {
    constexpr const char* kEnds[] = {"BeforeTheStart", "DuringTheFirstLoad", "OnceAButtonShows"};
    return std::string(kEnds[static_cast<int>(info.param.ends)]) + (info.param.returning ? "Returning" : "New") +
           (info.param.answer == Answer::kPackage ? "Package" : "NoNewVersion");
}

std::vector<LaunchCase> AllCases() {
    std::vector<LaunchCase> cases;
    for (const CheckEnds ends :
         {CheckEnds::kBeforeTheStart, CheckEnds::kDuringTheFirstLoad, CheckEnds::kOnceAButtonShows}) {
        for (const bool returning : {false, true}) {
            for (const Answer answer : {Answer::kNoNewVersion, Answer::kPackage})
                cases.push_back({ends, returning, answer});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Launches, OneStart, testing::ValuesIn(AllCases()), NameOf);

}  // namespace
