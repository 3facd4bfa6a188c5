/*
 * Passes the application's events on to the main controller, and does the one-time start of the
 * game. Two of them are filtered on the way: the start runs once, and network changes are thinned
 * out. The factory creates the game object and publishes it in `g_pGameEngine`, through which
 * other code reaches it.
 */
#include "app/TavioLandlord.h"

#include <utility>

#include "app/Upgrade.h"
#include "app/VantaMain.h"
#include "base/Clock.h"
#include "protocol/NetSystem.h"

namespace {

constexpr std::time_t kNetChangeSeconds = 3;

}  // namespace

void CTavioLandlord::VantaStartUp() {
    CGameEngine::VantaStartUp();
    CLandVantaMain::instance()->VantaStartup();
}

// Once a launch: the launch layer and the end of its update check may both ask, and a second start would build every
// screen again under the player's finger.
void CTavioLandlord::StartScene() {
    // The flag is set before the work begins, so a call arriving during the start also returns
    // here.
    if (std::exchange(m_started, true)) return;
    CLandVantaMain* controller = CLandVantaMain::instance();
    controller->InitResolutionV2(GetDownloadResourceDir());
    controller->InitTimerGlob();
    CNetSystem::instance()->InitNet(GetXLogDir());
    // Needs `InitNet` first.
    CNetSystem::instance()->ConnectToHall();
    controller->LoadPosMapAsync();
    controller->StartScene();
}

void CTavioLandlord::EnterBackground() {
    CLandVantaMain::instance()->EnterBackground();
}

void CTavioLandlord::EnterForeground() {
    CLandVantaMain::instance()->EnterForeground();
}

void CTavioLandlord::AddTipMsg(const std::string& text, float seconds) {
    CLandVantaMain::instance()->AddTipMsg(text, seconds);
}

void CTavioLandlord::AddTipMsgInprocess(const std::string& text, float seconds) {
    CLandVantaMain::instance()->AddTipMsgInprocess(text, seconds);
}

void CTavioLandlord::OnNetworkTypeChange() {
    const std::time_t now = base::WallSeconds();
    // Dropped changes do not extend the wait: after one passed on at second 100, one at 102 is
    // dropped and one at 103 goes through.
    if (now - m_lastNetChangeTime < kNetChangeSeconds) return;
    CLandVantaMain::instance()->OnNetworkTypeChange();
    m_lastNetChangeTime = now;
}

void CTavioLandlord::ExitGame(int code) {
    CLandVantaMain::instance()->ExitGame(code);
}

CGameFactory* CGameFactory::instance() {
    static CGameFactory factory;
    return &factory;
}

CGameEngine* CGameFactory::CreateGame() {
    g_pGameEngine = new CTavioLandlord;
    return g_pGameEngine;
}
