// The application object: the platform makes one, tells it of launch, background and foreground, and destroys it at the
// end. It owns the game object, and takes the whole client down with it, so that another can start in the same process.
#pragma once

#include <memory>
#include <string>

#include "engine/Application.h"

class CGameEngine;

class GameApplication : public engine::Application {
public:
    GameApplication();
    ~GameApplication() override;

    /// Runs the whole start sequence, up to the login scene. False when the window cannot be opened.
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;

    /// Both ask the Java layer.
    std::string getCountryCode() override;
    std::string getCurrentLanguage() override;

private:
    std::unique_ptr<CGameEngine> m_game;
};
