// The client, running on a desktop for as long as this object lives. It stands in for a phone's Java layer, launches
// the application, and at its end leaves the process ready for another. Owned by `main` or by a scenario; one at a
// time.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/OperatorValues.h"
#include "desktop/PicturePicker.h"
#include "engine/Application.h"
#include "engine/View.h"

namespace desktop {

class DesktopJava;

struct GameOptions {
    /// Where settings, caches and downloads go; empty for the user's data folder.
    std::filesystem::path dataDir;
    /// The folder that holds "res_land"; empty to look beside the program and in its installation.
    std::filesystem::path resourceDir;
    /// Such as "zh_CN"; empty for the user's.
    std::string locale;
    engine::Size size = engine::View::kDefaultSize;
    bool fullscreen = false;
    /// Store billing, social login and sharing pretend to succeed.
    bool sandbox = false;
    /// Whether a person is there, for whom the browser and a file dialog may be started.
    bool interactive = false;
    OperatorValues values;
};

class Game {
public:
    /// Throws `std::runtime_error`, with one line for the user, when the game cannot start.
    explicit Game(const GameOptions& options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    engine::Application& Application() { return *m_application; }
    PicturePicker& Pictures() { return m_pictures; }
    /// A test may define a method anew.
    DesktopJava& Java() { return *m_java; }

private:
    /// Takes the desktop's services away from the engine again, also when the launch fails.
    struct ServicesGuard {
        ~ServicesGuard();
    };

    void InstallServices(const GameOptions& options);

    std::filesystem::path m_dataDir;
    PicturePicker m_pictures;
    ServicesGuard m_services;
    DesktopJava* m_java = nullptr;
    std::unique_ptr<engine::Application> m_application;
};

}  // namespace desktop
