// What the controller sets up before the first screen: search paths, display, settings, sound, texts and layouts.
#include <string_view>

#include "app/GameConfig.h"
#include "app/Localized.h"
#include "app/Model.h"
#include "app/Popups.h"
#include "app/VantaMain.h"
#include "app/platform/SysPublic.h"
#include "base/Clock.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/View.h"
#include "foundation/Display.h"
#include "foundation/GameEngine.h"
#include "foundation/GlobalSchedule.h"
#include "foundation/Ladder.h"
#include "foundation/OnlineImageSprite.h"
#include "foundation/Pak.h"
#include "foundation/UserData.h"
#include "foundation/UserDefault.h"
#include "room/CardManager.h"
#include "room/overlays/LandlordAudioMusic.h"
#include "rules/RoomConfig.h"
#include "shop/billing/PurchaseReport.h"

// Startup runs in stages that share the controller's fields. VantaStartup comes first: it fills
// the picture tables, resets the screen and connection state, and sets the search paths and the
// display. LoadPosMap then needs those paths to bring in settings, sound, texts and layouts, and
// m_loadComplete records that it has run. StartScene empties the scene and hands over to
// EnterLoadingScene, which builds the login screen.
float splitCardScale = 1;

namespace {

constexpr char kSoundFolder[] = "res_land/Assert/Sound";
constexpr char kPlatformSoundFolder[] = "res_land/Assert/Sound/soundAndroid";
constexpr char kPictureFolder[] = "res_land/Assert/UI/UISmall";

constexpr char kClientVersion[] = "6916";
constexpr int kGameType = 1;
constexpr int kPlatformAndroid = 2;

constexpr int kRoomBackgroundCount = 17;
constexpr std::time_t kCacheLifeSeconds = 4 * 24 * 60 * 60;

/// Each goes in front, so the last is searched first.
void SearchFirst(const std::string& root, std::initializer_list<std::string_view> folders) {
    // Root and folder are joined with no separator, so one of them has to bring the slash:
    // "res_land/Assert/UI/UISmall" with "/Card" works because the folder starts with it. An empty
    // folder adds the root itself.
    for (const std::string_view folder : folders) {
        engine::FileUtils::getInstance()->addSearchPath(root + std::string(folder), true);
    }
}

// The quotient of the two centre coordinates equals width over height. A centre of 640 by 360
// gives 1.78 and a scale of 1.2; 800 by 360 gives 2.22 and 1.38. The bounds are strict, so exactly
// 2 still gets 1.2 and exactly 1.6 gets 1.1.
float CardScaleForDisplay() {
    if (g_display.isRatioBelow14 || g_display.isRatio14to152) return 1.0F;
    const double ratio = static_cast<double>(g_display.centerX) / g_display.centerY;
    if (ratio > 2) return 1.38F;
    return ratio > 1.6 ? 1.2F : 1.1F;
}

void ConnectPlatform() {
    kfSysPublic* platform = kfSysPublic::instance();
    platform->InitBuy();
    platform->m_payCallBack = PayCallBack;
    platform->m_netChangeCallBack = NetWorkChangePlatDiff;
    platform->m_friendRoomCallBack = MWOnEnterFriendRoom;
}

void StartAudio() {
    const auto volumeOf = [](const char* key) {
        return TQUserDefault::getInstance()->getIntegerForKey(key) ? 1.F : 0.F;
    };
    CLandlordAudioMusic* audio = CLandlordAudioMusic::instance();
    audio->InitAudio();
    audio->SetMusicFormat(".ogg");
    audio->SetBGVolume(volumeOf(setting::kMusicVolume));
    audio->SetEffectVolume(volumeOf(setting::kEffectVolume));
    audio->PreLoadMusic();
}

}  // namespace

void CLandVantaMain::VantaStartup() {
    InitProtocals();
    OnlineImageSprite::InitOnlineImageDir();
    engine::imageCallBackPak = GetPakData;
    InitGame();
    m_loadComplete = false;
    InitResolution();
}

// Fills the picture tables of the table screen. It appends to both background lists, so it must
// run once only; a second call would double them. The two lists share their index: bg_room_1 and
// its preview are both at 0, bg_room_17 at 16.
void CLandVantaMain::InitProtocals() {
    for (int number = 1; number <= kRoomBackgroundCount; ++number) {
        const std::string name = "bg_room_" + std::to_string(number);
        m_roomBgList.push_back("UI/UISmall/RoomSceneImg/" + name + ".jpg");
        m_roomBgPreviewList.push_back("UI/UISmall/RoomSceneImg/PreView/" + name + "_v.jpg");
    }
    // The numbers identify a face across both lists: 1 to 4 here and 101 to 104 below, so the
    // ranges must not meet.
    m_otherFaceList = {{1, "RoomOtherFace/other_gate.png"},
                       {2, "RoomOtherFace/other_kiss.png"},
                       {3, "RoomOtherFace/other_money.png"},
                       {4, "RoomOtherFace/other_rose.png"}};
    m_selfFaceList = {{101, "RoomMyFace/self_cool.png"},
                      {102, "RoomMyFace/self_crazy.png"},
                      {103, "RoomMyFace/self_cry.png"},
                      {104, "RoomMyFace/self_laugh.png"}};
}

void CLandVantaMain::InitGame() {
    DeclareOnLadder(popups::All());
    // A board that opens by itself during the player's hand waits for its end: it would hide the play buttons, and
    // none of them can open anywhere smaller. What a watcher sees hides nothing of theirs.
    HoldLadderQueueWhile(
        [this] { return m_sceneType == SceneType::kGameRoom && g_RoomConfig.GetInGame() && !model::IsSpectator(); });
    m_curScene = nullptr;
    m_sceneType = SceneType::kNone;
    // On a screen other than login, LoopGameTimer goes on to connect only while the status is
    // kLost, so starting with it leaves the first connection free to be made.
    m_hallLoginStatus = HallStatus::kLost;
    m_roomLoginStatus = RoomStatus::kLost;
}

// Because each folder goes in front of the earlier ones, the writable path ends up searched first,
// then the sound folders and "loading", then the picture folders, and plain "res_land" last.
// Reordering the three calls changes which of two files with the same name is found.
void CLandVantaMain::InitResolution() {
    m_soundDir = kSoundFolder;
    m_designSize = kDesignSize;
    SearchFirst("", {"res_land", "res_land/Assert"});
    SearchFirst(kPictureFolder,
                {"", "/Pvr", "/Card", "/RoomSceneImg", "/RoomSceneImg/PreView", "/Anim/DragonBoy", "/Anim/particles"});
    SearchFirst("", {"loading", kPlatformSoundFolder, m_soundDir, engine::FileUtils::getInstance()->getWritablePath()});
    UpdateResolution(m_designSize);
    // Reads g_display, so it has to follow UpdateResolution.
    splitCardScale = CardScaleForDisplay();
}

// Puts the same folders under downloadFolder ahead of the paths registered so far, so a downloaded
// file wins over one of the same name found there. downloadFolder must end in a slash, since
// "res_land" is appended to it directly.
void CLandVantaMain::InitResolutionV2(const std::string& downloadFolder) {
    m_soundDir = kSoundFolder;
    SearchFirst(downloadFolder, {"", "res_land", "res_land/Assert"});
    SearchFirst(downloadFolder + kPictureFolder,
                {"", "/Pvr", "/RoomSceneImg", "/RoomSceneImg/PreView", "/Card", "/Anim/DragonBoy", "/Anim/particles"});
    SearchFirst(downloadFolder, {kPlatformSoundFolder, m_soundDir});
}

void CLandVantaMain::UpdateResolution(const engine::Size& designSize) {
    InitDisplay(designSize);
}

void CLandVantaMain::InitTimerGlob() {
    GlobalSchedule::start(0, 0);
    GlobalSchedule::setCallBack([](float elapsed) { instance()->LoopGameTimer(elapsed); });
}

void CLandVantaMain::InitPlatInfo() {
    // The version is joined as text, not added: "6916" and 1 give "69161".
    m_platInfo = {.version = kClientVersion + std::to_string(kGameType),
                  .gameType = kGameType,
                  .platform = kPlatformAndroid,
                  .countryCode = g_pGameEngine->GetCountryAreaCode(),
                  .languageCode = g_pGameEngine->GetLaguageCode(),
                  .platType = kPlatTypeGooglePlay};
    m_kaiGuan = {};
    m_directPlayMode = 0;
}

// Runs the load on the caller's thread and returns when it is done, despite the name. The flag
// makes repeated calls harmless to the state already loaded; LoadPosMap itself does not check it.
void CLandVantaMain::LoadPosMapAsync() {
    if (!m_loadComplete) LoadPosMap();
}

// The order matters: InitPlatInfo supplies the country code that the last line hands to
// g_MyUserData, and InitMyUserData has to come before that object is used.
void CLandVantaMain::LoadPosMap() {
    InitPlatInfo();
    ConnectPlatform();
    LoadPokerCard();
    LoadGameConfig();
    SaveGameConfig();
    cleanOnlineCache();
    StartAudio();
    InitMyUserData();
    InitStringLocal();
    // While this is true, LoginGameVisitor prefers the name, picture and sex held by the host
    // player, if there is a name, to the device's defaults.
    m_firstVisitor = TQUserDefault::getInstance()->getIntegerForKey(setting::kIsFirstLogin) != 0;
    LoadStartupLayouts();
    m_loadComplete = true;
    g_MyUserData->setCountryID(m_platInfo.countryCode);
}

void CLandVantaMain::LoadPokerCard() {
    CCardManager::LoadCardSprite(1);
}

// Empties the cache of online pictures when the last purge or the last start is more than four
// days (345600 seconds) back. A stamp of 0 counts as long ago.
void CLandVantaMain::cleanOnlineCache() {
    TQUserDefault* settings = TQUserDefault::getInstance();
    const std::time_t now = base::WallSeconds();
    const bool purgeIsDue = now - settings->getIntegerForKey(setting::kImageCachePurgeTime) > kCacheLifeSeconds;
    const bool wasLongAway = now - settings->getIntegerForKey(setting::kLastLoginTime) > kCacheLifeSeconds;
    // Both ages are worked out before this stamp is renewed; written earlier, it would make every
    // absence look like zero seconds.
    settings->setIntegerForKey(setting::kLastLoginTime, static_cast<int>(now));
    if (purgeIsDue || wasLongAway) OnlineImageSprite::DeleteCache();
    if (purgeIsDue) settings->setIntegerForKey(setting::kImageCachePurgeTime, static_cast<int>(now));
}

void CLandVantaMain::StartScene() {
    // The launch layer goes; the game starts once a launch, so nothing else is there yet.
    m_curScene = nullptr;
    // EnterLoadingScene returns at once if the type is already kLogin, and ShowLayer touches
    // m_curScene if it is set. Both are reset so that the login screen is built afresh and no
    // removed layer is used.
    m_sceneType = SceneType::kNone;
    g_pGameEngine->GetScene()->removeAllChildren();
    EnterLoadingScene();
}
