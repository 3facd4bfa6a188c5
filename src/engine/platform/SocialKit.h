// Logs in with a social network and shares on it. One process-wide object, for the engine's thread; its callbacks run
// there too, in a later frame. No network stands behind it: every request fails, unless the sandbox simulates one.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class SocialKit {
public:
    static constexpr int kNoPlatform = -1;
    static constexpr int kFacebook = 11;

    static constexpr int kStatusCancelled = -1;
    static constexpr int kStatusFailed = 0;
    static constexpr int kStatusStarted = 100;
    static constexpr int kStatusSucceeded = 200;

    /// "uid", "name", "gender" and "iconurl".
    using UserInfo = std::map<std::string, std::string>;
    using AuthCallback = std::function<void(int platform, int status, const UserInfo& user)>;
    using ShareCallback = std::function<void(int platform, int status, const std::string& message)>;
    using BoardCallback = std::function<void(int platform)>;

    struct Share {
        int platform = kNoPlatform;
        std::string title;
        std::string text;
        std::string link;
        std::string imagePath;
    };

    /// What the player and the network do in the sandbox.
    struct Simulation {
        int status = kStatusSucceeded;
        bool dismissesBoard = false;
        UserInfo user = {{"uid", "100000000000001"}, {"name", "Sandbox"}, {"gender", "male"}, {"iconurl", ""}};
    };

    static SocialKit* getInstance();

    void getUserInfo(int platform, AuthCallback callback);

    void setBoardDismissCallback(std::function<void()> callback) { m_onBoardDismissed = std::move(callback); }
    /// Offers the platforms and reports the one chosen, which here is always the first.
    void openShareBoard(const std::vector<int>& platforms, BoardCallback callback);

    /// The callback runs twice: with `kNoPlatform` and `kStatusStarted`, then with the platform and the outcome.
    void share(Share content, ShareCallback callback);

    void setSandbox(bool sandbox) { m_sandbox = sandbox; }
    /// Has no effect outside the sandbox.
    void setSimulation(Simulation simulation) { m_simulation = std::move(simulation); }
    const std::optional<Share>& getLastShare() const { return m_lastShare; }

private:
    SocialKit() = default;

    int outcome() const { return m_sandbox ? m_simulation.status : kStatusFailed; }

    bool m_sandbox = false;
    Simulation m_simulation;
    std::optional<Share> m_lastShare;
    std::function<void()> m_onBoardDismissed;
};

}  // namespace engine
