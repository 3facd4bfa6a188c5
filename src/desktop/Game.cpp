#include "desktop/Game.h"

#include <stdexcept>
#include <utility>

#include "app/GameApplication.h"
#include "app/platform/JavaMethods.h"
#include "app/platform/NativeEvents.h"
#include "desktop/BillingPlugin.h"
#include "desktop/DesktopJava.h"
#include "desktop/Device.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/SocialKit.h"
#include "foundation/GameEngine.h"

namespace desktop {
namespace {

using Arguments = DesktopJava::Arguments;

/// It becomes a guest's nickname, so it is not the machine's own name.
constexpr char kDeviceName[] = "Linux PC";

void DefineActivity(DesktopJava& java, const std::string& installId) {
    java.DefineConstant(java::kGetUdid, installId);
    java.DefineConstant(java::kGetDeviceName, std::string(kDeviceName));
    java.Define(java::kGetBatteryInfo, [](Arguments) { return BatteryPercent(); });
    java.DefineAction(java::kExitGame, [](Arguments) { engine::director().requestQuit(); });

    // No other app is installed here, and only a web address can be opened.
    java.DefineConstant(java::kIsAppAvailable, 0);
    java.DefineAction(java::kLaunchAppUrl, [](Arguments url) { engine::openUrl(std::get<std::string>(url[0])); });

    // What a phone does for these has no counterpart on a desktop.
    java.DefineConstant(java::kGetActivity, engine::JavaObject());
    // They are defined all the same, so that the bridge finds them and a call counts as answered,
    // with an empty value.
    for (const engine::JavaMethod& method : {java::kHideNavigationBar, java::kRemoveLaunchImage, java::kResetKeyStatus,
                                             java::kUpdateVersion, java::kPayBySms, java::kPayByCashcard}) {
        java.DefineConstant(method);
    }
}

// With "zh_TW" the client is told the country "TW" and the language "zh".
void DefineLocale(DesktopJava& java, const Locale& locale) {
    java.DefineConstant(java::kGetCountryCode, locale.country);
    java.DefineConstant(java::kGetCurrentLanguage, locale.language);
}

void DefinePicker(DesktopJava& java, PicturePicker& pictures) {
    for (const engine::JavaMethod& method : {java::kOpenCamera, java::kOpenPhoto}) {
        // Holds a reference to the picker, which must therefore outlive the bridge's back end. The
        // picker is declared before the guard in the class, and so is destroyed after it.
        java.DefineAction(method, [&pictures](Arguments) { pictures.Request(); });
    }
}

}  // namespace

// The picker's folder is made from `m_dataDir`, so that member must stay declared before it. If
// anything below throws, the destructor of `Game` does not run, but those of the finished members
// do, the guard's among them.
Game::Game(const GameOptions& options)
    : m_dataDir(std::filesystem::absolute(options.dataDir.empty() ? DefaultDataDir() : options.dataDir)),
      m_pictures(m_dataDir / "PickedPictures", options.interactive) {
    const std::filesystem::path resourceDir = options.resourceDir.empty() ? FindResourceDir() : options.resourceDir;
    if (resourceDir.empty()) throw std::runtime_error("cannot find the resources (the folder res_land)");
    // Made absolute, so that a later change of the working directory does not move the resources.
    engine::FileUtils::getInstance()->setResourceRoot(std::filesystem::absolute(resourceDir).string());
    engine::FileUtils::getInstance()->setWritablePath(m_dataDir.string());
    SetOperatorValues(options.values);
    InstallServices(options);

    engine::view().configure(options.size, options.fullscreen);
    m_application = std::make_unique<GameApplication>();
    if (!m_application->didFinishLaunching()) throw std::runtime_error(engine::view().getError());
    native::OnSetNetType(kNetWifi);
}

Game::~Game() = default;

void Game::InstallServices(const GameOptions& options) {
    auto java = std::make_unique<DesktopJava>();
    DefineActivity(*java, InstallId(m_dataDir));
    DefineLocale(*java, Locale::Parse(options.locale.empty() ? SystemLocaleName() : options.locale));
    DefinePicker(*java, m_pictures);
    DefineBillingPlugin(*java, options.sandbox);
    // Kept as a plain pointer because the next line gives the ownership away. It is valid only
    // until the bridge gets another back end.
    m_java = java.get();
    engine::JavaBridge::setInstance(std::move(java));

    engine::SocialKit::getInstance()->setSandbox(options.sandbox);
    // Without a person present no opener is set here, so a test does not start a browser through
    // this one.
    if (options.interactive) engine::setUrlOpener(engine::openInSystemBrowser);
}

Game::ServicesGuard::~ServicesGuard() {
    engine::JavaBridge::setInstance(nullptr);
    engine::SocialKit::getInstance()->setSimulation({});
}

}  // namespace desktop
