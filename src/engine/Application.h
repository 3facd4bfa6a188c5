// The base of the game's application object, which the platform tells of launch, background and foreground.
// `main` or a test owns it.
#pragma once

#include <string>

namespace engine {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The one made last; null when it is gone.
    static Application* current();

    /// Opens the view and runs the first scene. False ends the program.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;

    /// The device's country and language as two-letter codes; empty when they are not known.
    virtual std::string getCountryCode() { return {}; }
    virtual std::string getCurrentLanguage() { return {}; }
};

}  // namespace engine
