#include "app/GameApplication.h"

#include "app/PackTextureMgr.h"
#include "app/TavioLandlord.h"
#include "app/Upgrade.h"
#include "app/VantaMain.h"
#include "app/platform/JavaMethods.h"
#include "app/platform/SysPublic.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scheduler.h"
#include "engine/View.h"
#include "foundation/Foundation.h"
#include "protocol/NetSystem.h"
#include "room/overlays/LandlordAudioMusic.h"
#include "rules/LandlordMain.h"
#include "rules/RoomConfig.h"
#include "shop/billing/PaymentMgr.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 30;
constexpr std::size_t kCountryCodeLength = 2;

std::string AskJava(const engine::JavaMethod& method) {
    return engine::JavaBridge::getInstance()->callStaticFor<std::string>(method).value_or("");
}

}  // namespace

GameApplication::GameApplication() : m_game(CGameFactory::instance()->CreateGame()) {}

GameApplication::~GameApplication() {
    // The screens go first, because they call the controller, the sound and the network as they are cleaned up.
    CLandVantaMain::instance()->InitGame();
    // The game object holds the scene, which would otherwise keep them alive past the engine.
    if (engine::Scene* scene = m_game->GetScene()) scene->removeAllChildren();
    engine::director().shutdown();

    CNetSystem::destroyInstance();
    CLandVantaMain::destroyInstance();
    PaymentMgr::Release();
    kfSysPublic::destroyInstance();
    CLandlordAudioMusic::instance()->ClearBGMusicFile();
    CLandlordAudioMusic::instance()->FreeEffectCache();
    CPackTextureMgr::instance()->Reset();
    CLandlordMain::instance()->Reset();
    g_RoomConfig.Init();
    ShutDownFoundation();
    engine::FileUtils::getInstance()->setSearchPaths({});
    g_pGameEngine = nullptr;
    m_game.reset();
    engine::RefCounted::collect();
}

bool GameApplication::didFinishLaunching() {
    m_game->ReadDeviceLocale();
    if (!engine::view().isOpen() && !engine::view().open(m_game->GetAppName())) return false;
    engine::director().setFrameInterval(kFrameSeconds);

    m_game->VantaStartUp();
    auto* launchLayer = engine::create<Upgrade>();
    engine::director().runScene(m_game->GetScene());
    if (launchLayer) {
        m_game->GetScene()->addChild(launchLayer);
        // The first frame shows the launch layer at once. The login scene, whose pictures take a while to decode, is
        // built in the step after that frame, as on a phone, where it waits for the check for an update anyway.
        engine::scheduler().post([launchLayer = engine::Ref<Upgrade>(launchLayer)] {
            engine::scheduler().post([launchLayer] { launchLayer->upgrade(); });
        });
    } else {
        m_game->StartScene();
    }
    return true;
}

void GameApplication::didEnterBackground() {
    engine::director().stopAnimation();
    m_game->EnterBackground();
}

void GameApplication::willEnterForeground() {
    engine::director().startAnimation();
    m_game->EnterForeground();
}

std::string GameApplication::getCountryCode() {
    return AskJava(java::kGetCountryCode).substr(0, kCountryCodeLength);
}

std::string GameApplication::getCurrentLanguage() {
    return AskJava(java::kGetCurrentLanguage);
}
