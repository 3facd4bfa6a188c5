/*
 * Tests what the controller puts on the screen and what it loads for it: the change between
 * screens, preloading, tips, texture packs and the builders that look up nodes in layouts. The
 * three suite names stand for the same fixture and only group the tests. Whether a pack is loaded
 * is read from the frame cache, by one frame that belongs to the tip pack. Lookups that fail are
 * recorded as misses, and a test that provokes one on purpose allows it by name.
 */
#include "app/LayoutBuilders.h"
#include "app/PackTextureMgr.h"
#include "app/SceneBase.h"
#include "engine/FrameCache.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Switch.h"
#include "support/ScenarioTest.h"

namespace {

using namespace support;
using testing::ElementsAre;

constexpr char kTipPack[] = "tips_bg_translucence";
constexpr char kTipFrame[] = "tips_bg_translucence.png";

using Screens = ScenarioTest;
using TipsOnScreen = ScenarioTest;
using Resources = ScenarioTest;

TEST_F(Screens, AScreenThatIsLeftWaitsHiddenAndComesBackTheSame) {
    LogIn();
    // Kept as a pointer, because the test must show that the very same object comes back and not a
    // new one of the same kind.
    const CLandSceneBase* lobby = Controller().GetCurScene();
    Controller().DirectNextScene(NextScene::kGameHall);
    const CLandSceneBase* hall = Controller().GetCurScene();
    EXPECT_EQ(hall->getTag(), kGameHallTag);
    EXPECT_TRUE(hall->isShown() && !lobby->isShown());
    EXPECT_TRUE(Heard("hallBGM"));

    // A request for the login screen from here is ignored, and the hall stays the current screen.
    Controller().DirectNextScene(NextScene::kVisitorLogin);
    EXPECT_EQ(Controller().GetCurScene(), hall);

    Wait(1s);
    Controller().JugleEnterSumHall(true);
    WaitForScene(SceneType::kSumHall);
    EXPECT_EQ(Controller().GetCurScene(), lobby);
    EXPECT_TRUE(lobby->isShown() && !hall->isShown());
    // The screen that comes back must also lie above the one it replaces, since both stay in the
    // scene.
    EXPECT_GT(lobby->getLocalZOrder(), hall->getLocalZOrder());
}

TEST_F(Screens, APlayerRemovedFromATableIsToldOnce) {
    LogIn();
    Controller().m_kickedFromRoom = true;
    Controller().DirectNextScene(NextScene::kGameHall);
    EXPECT_TRUE(ShowsText("超时不准备"));
    // The old tip has to be gone first, or the last check would find it and not a second one. That
    // check looks for a status tip of whatever text.
    WaitUntilGone(kStatusTipName);
    Controller().DirectNextScene(NextScene::kGameHall);
    EXPECT_FALSE(IsShown(kStatusTipName));
}

TEST_F(Screens, APreloadSwitchesWhenItsLastPieceHasArrivedEvenIfOneIsMissing) {
    using Kind = loadResInfo_t::Kind;
    LogIn();
    AllowMiss("NoSuchPack");
    Controller().m_nextSceneType = NextScene::kBiSai;
    // With false as the last argument the pieces are loaded but no switch follows, although the
    // next scene is already set.
    Controller().PreLoadResources({{Kind::kPicture, "Common/coin.png"}}, false);
    Step(2);
    EXPECT_EQ(Controller().GetSceneType(), SceneType::kSumHall);

    // Taken before the switch, because afterwards the current scene is another one and the loading
    // animation has to be looked for on the lobby.
    const CLandSceneBase* lobby = Controller().GetCurScene();
    Controller().PlayLoadingAnim();
    EXPECT_TRUE(IsShown("LoadOutSide"));
    Controller().PreLoadResources(
        {{Kind::kPlainPack, "NoSuchPack"}, {Kind::kPicture, "Common/gem.png"}, {Kind::kPack, kTipPack, "Image/", true}},
        true);
    // The call itself does not switch, even with every piece asked for; the next frame does. The
    // missing pack counts as arrived, or the client would stay behind the loading animation.
    EXPECT_EQ(Controller().GetSceneType(), SceneType::kSumHall);
    Step();
    EXPECT_EQ(Controller().GetSceneType(), SceneType::kBiSai);
    EXPECT_TRUE(engine::frameCache().contains(kTipFrame));
    EXPECT_EQ(lobby->getChildByName("LoadOutSide"), nullptr);
}

TEST_F(TipsOnScreen, AStatusTipEndsTheBusyTipAndALoginErrorWaitsForAnotherScene) {
    Launch();
    Controller().AddTipMsgInprocess("busy", 0);
    Controller().AddTipMsg("first", 0);
    Controller().AddTipMsg("second", 0);
    Controller().AddNetConnectError("refused", 0);
    // The status tip ends the busy one, the second status tip replaces the first, and the login
    // error is not shown on the login screen.
    EXPECT_FALSE(ShowsText("busy") || ShowsText("first") || ShowsText("refused"));
    EXPECT_TRUE(ShowsText("second"));

    Controller().EnterSumHallScene();
    // The same call as above, now from the lobby, where the error does appear.
    Controller().AddNetConnectError("refused", 0);
    EXPECT_EQ(TextOf(kLoginErrorTipName), "refused");
}

TEST_F(TipsOnScreen, ANewBannerReplacesTheOldSlidesInStaysAndTakesItsPackAway) {
    Launch();
    Controller().AddTopTipMsg("old", 3);
    // Three frames put the old banner on screen before the new one arrives, so the replacement
    // happens while it is under way.
    Step(3);
    Controller().AddTopTipMsg("new", 3);
    const engine::Node* banner = Get("TopTipMsg/TipNode");
    // Read before another frame runs, while the new banner is still where its slide begins, 100
    // above where it comes to rest.
    const float startY = banner->getPositionY();
    Wait(3.1s);
    EXPECT_THAT(FindAll(kTopTipName), testing::SizeIs(1));
    EXPECT_EQ(TextOf(kTopTipName), "new");
    EXPECT_FLOAT_EQ(banner->getPositionY(), startY - 100);
    EXPECT_TRUE(engine::frameCache().contains(kTipFrame));
    // The banner was asked for with 3: it is still there after 3.1 seconds and gone by 3.3. Its
    // pack leaves the cache with it, so the banner pointer must not be used from here on.
    Wait(0.2s);
    EXPECT_FALSE(IsShown(kTopTipName) || engine::frameCache().contains(kTipFrame));
}

TEST_F(Resources, APackHasAFlagAndNoCount) {
    Launch();
    const auto isLoaded = [] { return engine::frameCache().contains(kTipFrame); };
    Controller().LoadPackTexture(kTipPack, "Image/");
    Controller().LoadPackTexture(kTipPack, "Image/");
    EXPECT_TRUE(isLoaded());
    // Two loads and one unload leave nothing loaded; with a count, one use would remain.
    Controller().UnLoadPackTexture(kTipPack, "Image/");
    EXPECT_FALSE(isLoaded());

    // The two loaders do not know of each other's flags, and a flag that is set stops a load.
    CPackTextureMgr::instance()->LoadPackTexture(kTipPack, "Image/");
    EXPECT_TRUE(isLoaded());
    // The controller takes the frames out of the cache, but the manager's own flag stays set. The
    // manager's next load therefore does nothing, and the frame stays missing.
    Controller().UnLoadPackTexture(kTipPack, "Image/");
    CPackTextureMgr::instance()->LoadPackTexture(kTipPack, "Image/");
    EXPECT_FALSE(isLoaded());
}

TEST_F(Resources, BuildersFindNodesByFileNameAndIndexAndReportWhatIsMissing) {
    Launch();
    engine::Node* parent = engine::Node::create();
    EXPECT_NE(AddNodeCom(layout::kLoginBoard, "TipNode", parent), nullptr);
    EXPECT_NE(AddControlSwitch({}, parent), nullptr);
    // A layout that was never loaded is noted once, whatever is looked for in it.
    EXPECT_EQ(AddNodeCom("NeverLoaded.json", "TipNode", parent), nullptr);
    EXPECT_EQ(AddSpriteCom("NeverLoaded.json", "Other", parent), nullptr);
    // The index is appended to the name unless it is kNoIndex, so the three lookups miss NoSuch,
    // NoSuch0 and NoSuch-2. Another negative number is not taken for no index.
    for (const int index : {kNoIndex, 0, -2}) EXPECT_EQ(AddSpriteRoom(index, "NoSuch", parent), nullptr);
    EXPECT_EQ(parent->getChildren().size(), 3U);

    auto* label = engine::Label::create("kept");
    // An unknown key leaves the label's text as it was and is recorded as a miss.
    LocalizedIt(label, "no_such_key");
    EXPECT_EQ(label->getString(), "kept");

    std::vector<std::string> missed;
    for (const engine::Miss& miss : UnexpectedMisses()) missed.push_back(miss.name);
    // The order is that of the lookups, and the layout stands here once although two nodes were
    // sought in it.
    EXPECT_THAT(missed, ElementsAre("NeverLoaded.json (never loaded)", "NoSuch", "NoSuch0", "NoSuch-2", "no_such_key"));
    for (const std::string& name : missed) AllowMiss(name);
}

}  // namespace
