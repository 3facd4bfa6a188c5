// The game object of this game, which hands the application's events to the main controller, and its factory. The
// application object owns it.
#pragma once

#include <string>

#include "foundation/GameEngine.h"

class CTavioLandlord : public CGameEngine {
public:
    std::string GetAppName() override { return ReaderText("咪嗒斗地主", "咪嗒鬥地主"); }
    void VantaStartUp() override;
    /// Starts the main loop and the hall connection, loads the start data and shows the login scene.
    void StartScene() override;
    void EnterBackground() override;
    void EnterForeground() override;
    void AddTipMsg(const std::string& text, float seconds) override;
    void AddTipMsgInprocess(const std::string& text, float seconds) override;
    /// Passed on at most once in three seconds.
    void OnNetworkTypeChange() override;
    void ExitGame(int code) override;
};

class CGameFactory {
public:
    static CGameFactory* instance();
    virtual ~CGameFactory() = default;

    /// The caller owns the new game object, to which `g_pGameEngine` now points.
    CGameEngine* CreateGame();
};
