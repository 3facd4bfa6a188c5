// The abstract game object that the application drives. There is one, made at launch and reached through
// `g_pGameEngine`; it knows the device's country, language and kind of network.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Ref.h"

namespace engine {
class Scene;
}

/// The language codes that the game tells apart; 4 to 23 are further device languages.
inline constexpr int kLanguageSimplified = 1;
inline constexpr int kLanguageTraditional = 2;
inline constexpr int kLanguageEnglish = 3;

/// The kinds of network that the platform reports.
inline constexpr int kNetNone = 0;
inline constexpr int kNetWifi = 1;
inline constexpr int kNetMobile = 2;

class CGameEngine {
public:
    virtual ~CGameEngine() = default;

    virtual std::string GetAppName() { return "RURODEVIZ"; }

    /// Creates the one scene and reads the device's locale.
    virtual void VantaStartUp();
    /// Sets the two codes from the device's locale; the window's title needs them before the start-up.
    void ReadDeviceLocale();
    virtual void StartScene() {}
    virtual void EnterBackground() {}
    virtual void EnterForeground() {}
    virtual void AddTipMsg(const std::string& /*text*/, float /*seconds*/) {}
    virtual void AddTipMsgInprocess(const std::string& /*text*/, float /*seconds*/) {}
    virtual void EnterFriendRoomFromMagicWindows(std::string /*link*/) {}
    virtual void OnNetworkTypeChange() {}
    virtual void ExitGame(int /*reason*/) {}

    engine::Scene* GetScene() const { return m_scene; }
    /// Whether `StartScene` has run in this launch.
    bool HasStarted() const { return m_started; }

    /// Sets the two codes from a two-letter country and language.
    void SetLocale(std::string_view country, std::string_view language);
    int GetCountryAreaCode() const { return m_countryAreaCode; }
    int GetLaguageCode() const { return m_languageCode; }

    /// Safe from any thread. A value that is not one of the three kinds is ignored.
    void SetNetStatusType(int kind);
    int GetNetStatusType() const { return m_netStatusType; }

    float GetSystemVersion() const { return m_systemVersion; }
    void SetSystemVersion(float version) { m_systemVersion = version; }

protected:
    /// In wall seconds.
    std::int64_t m_lastNetChangeTime = 0;
    bool m_started = false;

private:
    int m_countryAreaCode = 0;
    int m_languageCode = 0;
    float m_systemVersion = 5.0F;
    std::atomic<int> m_netStatusType = kNetNone;
    engine::Ref<engine::Scene> m_scene;
};

extern CGameEngine* g_pGameEngine;

/// Whether the player reads simplified Chinese; everybody else is shown traditional.
bool IsSimplifiedChinese();

/// Of a text that the client writes itself, the form in the player's script.
std::string ReaderText(std::string_view simplified, std::string_view traditional);

/// Of a lettered picture "x.png" or "x_j.png", the one that the player reads: traditional readers get its twin
/// "x_f.png", lettered in their face.
std::string ReaderPicture(std::string_view simplified);

void PublicAddTipMsg(const std::string& text, float seconds);
void PublicAddTipMsgInprocess(const std::string& text, float seconds);

/// The folder of the network library's log.
std::string GetXLogDir();
