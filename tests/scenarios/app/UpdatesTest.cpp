#include "app/AssetsUpdate.h"
#include "app/SceneBase.h"
#include "app/Upgrade.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/ProgressTimer.h"
#include "engine/TextureCache.h"
#include "support/ScenarioTest.h"
#include "support/ZipOf.h"
#include "support/http/LoopbackHttpServer.h"

namespace {

using namespace support;

class UpdateServer : public ScenarioTest {
protected:
    static std::string Read(const char* file) { return engine::FileUtils::getInstance()->getStringFromFile(file); }

    std::string Manifest(const char* version, const std::string& assets) const {
        return R"({"packageUrl": ")" + web.url("/") + R"(", "remoteManifestUrl": ")" + web.url("/manifest") +
               R"(", "version": ")" + version + R"(", "assets": {)" + assets + "}}";
    }

    LoopbackHttpServer web;
};

class Updates : public UpdateServer {
protected:
    Updates() { Launch(); }

    Upgrade* ShowLaunchLayer() {
        auto* layer = engine::create<Upgrade>();
        layer->setName("Upgrade");
        layer->SetUrl(web.url("/package.zip"), web.url("/version"));
        engine::director().getRunningScene()->addChild(layer, 100);
        return layer;
    }

    /// Ships version 1 of the set "extra", offers version 2, and tells whether the update reported success.
    bool UpdateExtraSet() {
        const std::string digest = engine::Manifest::digestOf(engine::asBytes("genuine"));
        engine::FileUtils::writeFile(DataFolder() / "extra/version/project.manifest", Manifest("1", ""));
        web.serve("/manifest", Manifest("2", R"("extra/Assert/news.txt": {"sha256": ")" + digest + "\"}"));
        bool succeeded = false;
        const engine::Ref<CAssetsUpdate> update = CAssetsUpdate::create("extra");
        update->setDelegate([&succeeded] { succeeded = true; });
        update->StartUpdate();
        EXPECT_TRUE(FinishHttpRequests());
        return succeeded;
    }
};

TEST_F(Updates, TheLaunchLayerShowsProgressAndErrors) {
    Upgrade* layer = ShowLaunchLayer();
    layer->onProgress(-1);
    EXPECT_EQ(TextOf("Upgrade"), "正在检查更新");
    EXPECT_FALSE(IsShown("Upgrade/processbg"));

    layer->getAssetManager()->update();
    ASSERT_TRUE(FinishHttpRequests());
    EXPECT_EQ(TextOf("Upgrade"), "network error");

    layer->onProgress(42);
    EXPECT_EQ(TextOf("Upgrade"), "更新 42%");
    EXPECT_TRUE(IsShown("Upgrade/processbg"));
}

// The screens stay on the files that they were built from.
TEST_F(Updates, APackageThatComesOnceTheGameRunsIsUsedFromTheNextLaunchUntilItIsReset) {
    web.serve("/version", "2");
    web.serve("/package.zip", ZipOf({{"Resources/news.txt", "new"}}));
    const engine::Node* screen = Controller().GetCurScene();
    ShowLaunchLayer()->getAssetManager()->update();
    ASSERT_TRUE(FinishHttpRequests());
    Step();
    EXPECT_EQ(Read("news.txt"), "");
    EXPECT_EQ(Controller().GetCurScene(), screen);

    Restart();
    EXPECT_EQ(Read("news.txt"), "new");
    Upgrade* layer = ShowLaunchLayer();
    layer->reset(nullptr);
    EXPECT_EQ(Read("news.txt"), "");
    EXPECT_EQ(layer->getAssetManager()->getVersion(), "");
}

TEST_F(Updates, ASetIsTriedFiveTimesAndUsedOnlyWhenItsDigestsHold) {
    web.serve("/extra/Assert/news.txt", "forged");
    for (const int requests : {5, 10}) {
        EXPECT_FALSE(UpdateExtraSet());
        EXPECT_EQ(web.requestCount("/extra/Assert/news.txt"), requests);
    }
    EXPECT_EQ(Read("news.txt"), "");

    web.serve("/extra/Assert/news.txt", "genuine");
    EXPECT_TRUE(UpdateExtraSet());
    EXPECT_EQ(Read("news.txt"), "genuine");
    EXPECT_TRUE(UpdateExtraSet());
    EXPECT_EQ(web.requestCount("/extra/Assert/news.txt"), 11);
}

/// The layer as the first frame shows it: one line in the reader's script, and no picture decoded in vain.
using LaunchLayer = UpdateServer;

TEST_F(LaunchLayer, ShowsOneLineInTheReadersScriptAndDecodesThePicturesOnlyForAnUpdate) {
    const auto decoded = [] {
        std::vector<std::string> pictures;
        for (const char* file : {"UI/UISmall/Image/loadingbg.jpg", "UI/UISmall/Image/loadingbg_f.jpg",
                                 "LoadingBG.pvr.ccz", "LoadingProcess.pvr.ccz"}) {
            if (engine::textureCache().find(file)) pictures.emplace_back(file);
        }
        return pictures;
    };
    // The picture bears the game's name, and so has a twin in traditional characters.
    const struct {
        const char* locale;
        const char* text;
        const char* background;
    } cases[] = {{"zh_TW", "正在檢查更新", "UI/UISmall/Image/loadingbg_f.jpg"},
                 {"zh_CN", "正在检查更新", "UI/UISmall/Image/loadingbg.jpg"}};
    for (const auto& [locale, text, background] : cases) {
        Launch({.locale = locale});
        auto* layer = engine::create<Upgrade>();
        layer->setName("Upgrade");
        engine::director().getRunningScene()->addChild(layer, 100);
        Step(3);
        EXPECT_EQ(TextOf("Upgrade"), text);
        EXPECT_THAT(decoded(), testing::IsEmpty()) << locale;

        layer->SetUrl(web.url("/package.zip"), web.url("/version"));
        layer->getAssetManager();
        EXPECT_THAT(decoded(), testing::UnorderedElementsAre(background, "LoadingBG.pvr.ccz", "LoadingProcess.pvr.ccz"))
            << locale;
        EXPECT_FALSE(IsShown("Upgrade/processbg"));
        layer->removeFromParent();
        Step();
        EXPECT_THAT(decoded(), testing::IsEmpty()) << locale;
        Quit();
    }
}

/// The login scene starts the update that start-up hands it, and lets it run on once the scene has gone.
using HandedOverUpdate = UpdateServer;

TEST_F(HandedOverUpdate, StartsWithTheLoginSceneAndOutlivesIt) {
    engine::FileUtils::writeFile(DataFolder() / "extra/version/project.manifest", Manifest("1", ""));
    web.serve("/manifest", Manifest("1", ""));
    bool current = false;
    const engine::Ref<CAssetsUpdate> update = CAssetsUpdate::create("extra");
    update->setDelegate([&current] { current = true; });
    g_pAssetsUpdate = update;
    Launch();
    g_pAssetsUpdate = nullptr;
    ASSERT_TRUE(FinishHttpRequests());
    EXPECT_TRUE(current);

    engine::Node* login = engine::director().getRunningScene()->getChildByTag(kLoginSceneTag);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(update->getParent(), login);
    const int references = update->getReferenceCount();
    Quit();
    EXPECT_EQ(update->getParent(), nullptr);
    // The parent's reference has become the scene's own, which lasts as long as the process.
    EXPECT_EQ(update->getReferenceCount(), references);
    update->release();
}

}  // namespace
