#include <fstream>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "engine/audio/Audio.h"
#include "foundation/GameEngine.h"
#include "foundation/UserDefault.h"
#include "support/ScenarioTest.h"

namespace {

using namespace support;
using Startup = ScenarioTest;

int Setting(const char* key) {
    return TQUserDefault::getInstance()->getIntegerForKey(key, -1);
}

TEST_F(Startup, AFirstStartWritesTheSettingsShowsTheLoginSceneAndReachesTheHall) {
    Launch();
    EXPECT_EQ(Setting(setting::kIsFirstLogin), 1);
    EXPECT_EQ(Setting(setting::kLoginType), 0);
    EXPECT_EQ(Setting(setting::kLastLoginTime), base::ManualClock::kDefaultStart);
    EXPECT_TRUE(Controller().m_firstVisitor);
    EXPECT_EQ(Controller().m_platInfo.version, "69161");

    const auto layers = engine::director().getRunningScene()->getChildren();
    ASSERT_EQ(layers.size(), 1U);
    EXPECT_EQ(layers[0]->getTag(), kLoginSceneTag);
    EXPECT_EQ(Controller().GetSceneType(), SceneType::kLogin);
    EXPECT_TRUE(Eventually([] { return Controller().m_kaiGuanReceived; }, 1s));
}

TEST_F(Startup, ThePictureOfTheLaunchLayerIsNotKeptOnceTheLayerHasGone) {
    Launch();
    Wait(2s);
    EXPECT_EQ(engine::textureCache().find("UI/UISmall/Image/loadingbg.jpg"), nullptr);
}

TEST_F(Startup, ALaterStartKeepsTheSettingsAndTheDeviceId) {
    Launch();
    const std::string id = Controller().GetUUID();
    SetSetting(setting::kMusicVolume, 0);
    SetSetting(setting::kIsFirstLogin, 0);
    Restart();
    EXPECT_EQ(Controller().GetUUID(), id);
    EXPECT_FALSE(Controller().m_firstVisitor);
    EXPECT_EQ(engine::Audio::getInstance()->getMusicVolume(), 0);
    EXPECT_EQ(engine::Audio::getInstance()->getEffectsVolume(), 1);
    EXPECT_EQ(Controller().m_roomBgList.size(), 17U);
}

TEST_F(Startup, QuittingFreesEveryNodeAndTexture) {
    SitDown();
    Controller().AddTopTipMsg("still up", 10);
    Quit();
    EXPECT_EQ(engine::Node::liveCount(), 0);
    EXPECT_EQ(engine::Texture::liveCount(), 0);
}

TEST_F(Startup, OnlyMainlandChineseReadsSimplified) {
    // A device that names no country, such as one with LANG=C.UTF-8, counts as in the United States.
    const struct {
        const char* locale;
        const char* text;
        const char* title;
        int country;
    } cases[] = {{"zh_CN.UTF-8", "网速不给力", "咪嗒斗地主", 1},
                 {"zh_TW", "網速不太給力", "咪嗒鬥地主", 9},
                 {"en_US", "網速不太給力", "咪嗒鬥地主", 3},
                 {"C.UTF-8", "網速不太給力", "咪嗒鬥地主", 3}};
    for (const auto& one : cases) {
        Launch({.locale = one.locale});
        EXPECT_EQ(LocalizedIt("str_net_speed_slow"), one.text) << one.locale;
        EXPECT_EQ(g_pGameEngine->GetAppName(), one.title) << one.locale;
        EXPECT_EQ(Controller().m_platInfo.countryCode, one.country) << one.locale;
        Quit();
    }
}

TEST_F(Startup, WiderScreensSpreadTheCardsFurther) {
    const std::pair<engine::Size, float> cases[] = {{{640, 360}, 1.2F}, {{720, 360}, 1.2F}, {{780, 360}, 1.38F},
                                                    {{640, 400}, 1.1F}, {{640, 480}, 1.0F}, {{720, 480}, 1.0F}};
    for (const auto& [size, scale] : cases) {
        Launch({.size = size});
        EXPECT_EQ(splitCardScale, scale) << size.width << 'x' << size.height;
        Quit();
    }
}

TEST_F(Startup, ADownloadedFileWinsOverTheShippedOne) {
    const auto downloaded = DataFolder() / "download/Resources/res_land/Assert/UI/UISmall/Common/coin.png";
    engine::FileUtils::writeFile(downloaded, "newer");
    AllowMiss("Common/coin.png");
    Launch();
    EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile("Common/coin.png"), "newer");
}

TEST_F(Startup, TheAvatarCacheIsPurgedAfterFourDays) {
    constexpr int kNow = base::ManualClock::kDefaultStart;
    constexpr int kFourDays = 345600;
    struct Case {
        int sincePurge, sinceStart;
        bool purged;
        int stampAge;
    };
    for (const Case& test : {Case{kFourDays, kFourDays, false, kFourDays}, Case{kFourDays + 1, 0, true, 0},
                             Case{100, kFourDays + 1, true, 100}}) {
        const auto cached = DataFolder() / "OnlineImage/head.jpg";
        engine::FileUtils::writeFile(cached, "picture");
        SetSetting(setting::kImageCachePurgeTime, kNow - test.sincePurge);
        SetSetting(setting::kLastLoginTime, kNow - test.sinceStart);
        Launch();
        EXPECT_EQ(!std::filesystem::exists(cached), test.purged);
        EXPECT_EQ(Setting(setting::kImageCachePurgeTime), kNow - test.stampAge);
        EXPECT_EQ(Setting(setting::kLastLoginTime), kNow);
        Quit();
    }
}

}  // namespace
