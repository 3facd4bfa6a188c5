// The whole client, offscreen and in this process, facing the stand-in server over loopback sockets. Time moves only
// when the scenario steps it, so a run is quick and always the same. Owned by a test (see ScenarioTest.h), the gallery
// or a benchmark; one at a time.
//
//     Scenario game;
//     game.Server().GetLobby().newAccount.coins = 500;
//     game.LogIn();
//     game.Tap("QuickStartBtn");
//     game.WaitFor("LandlordTipBoard");
//     game.Screenshot("too-poor.png");
//
// A *path* is a node's name, or several joined by "/", each at any depth under the one before: "LandlordStore/Close".
// It finds only what is shown, and of several matches the one drawn last. Whatever cannot be done, such as tapping a
// node that never appears, throws a `ScenarioError` that says what was on the screen instead.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/MainTypes.h"
#include "base/Clock.h"
#include "desktop/Game.h"
#include "engine/Image.h"
#include "engine/Misses.h"
#include "engine/Node.h"
#include "standin/Server.h"
#include "support/LoopbackStandin.h"

namespace support {

using namespace std::chrono_literals;
using protocol::Reply;
using protocol::Request;
using standin::Channel;
using standin::Message;

using Seconds = std::chrono::duration<double>;

struct ScenarioError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What the client is launched on.
struct Device {
    std::string locale = "zh_CN";  ///< "zh_TW" gives traditional characters, and Facebook in place of the phone login.
    engine::Size size{1280, 720};
    bool sandbox = true;    ///< Store billing, social login and sharing succeed.
    OperatorValues values;  ///< The router is always the stand-in.
};

class Scenario {
public:
    static constexpr int kFramesPerSecond = 30;
    /// How long, on the scenario's clock, a wait lasts unless it says otherwise.
    static constexpr Seconds kPatience = 30s;

    /// Starts the clock and the server, which can be prepared before the client is launched.
    explicit Scenario(standin::Options serverOptions = {});
    virtual ~Scenario();
    Scenario(const Scenario&) = delete;
    Scenario& operator=(const Scenario&) = delete;

    // Starting and stopping.

    /// Starts the client as a person would. The first launch is a fresh install.
    void Launch();
    /// Launches as a returning guest and waits in the lobby, logged in, with every list received and no popup open:
    /// it turns the daily reward and the story off. Push `Reply::kDailyReward`, or use `Launch`, to see those.
    void LogIn();
    /// The same on another device, which then stays for later launches: `LogIn({.locale = "zh_TW"})`.
    void Launch(const Device& device);
    /// Launches no further than the window with the launch layer, before its first frame: `Step` goes on from there.
    void OpenWindow();
    void LogIn(const Device& device);
    Device& GetDevice();
    /// Asks for a table of that room level, after `LogIn` if need be, and waits until the player sits there.
    void SitDown(int level = 1);
    void Quit();
    bool IsLaunched() const;
    /// Quits and launches again. The data folder, the server and the clock carry on.
    void Restart();
    /// Writes a setting (see `setting::`), also before a launch.
    void SetSetting(const char* key, int value);
    void SetSetting(const char* key, const std::string& value);
    std::filesystem::path DataFolder() const;

    // Time. Frames are drawn only while a screen capture waits for one.

    void Step(int frames = 1);
    void Wait(Seconds duration);
    /// Steps until the condition holds, and tells whether it came to.
    [[nodiscard]] bool Eventually(const std::function<bool()>& condition, Seconds limit = kPatience);
    /// The same, but throws when it does not. `what` completes "waited in vain for".
    void WaitUntil(const std::function<bool()>& condition, std::string_view what = "a condition",
                   Seconds limit = kPatience);
    engine::Node* WaitFor(std::string_view path, Seconds limit = kPatience);
    void WaitUntilGone(std::string_view path, Seconds limit = kPatience);
    void WaitForText(std::string_view text, Seconds limit = kPatience);
    void WaitForScene(SceneType scene, Seconds limit = kPatience);
    /// Steps until a whole round trip has passed without a packet in either direction.
    void Settle();
    /// For a jump that no frame sees, such as to the next day.
    base::ManualClock& Clock();

    // Looking. A node that the client removes is freed by the next step.

    /// Null when nothing of that path is shown.
    engine::Node* Find(std::string_view path) const;
    /// In drawing order.
    std::vector<engine::Node*> FindAll(std::string_view path) const;
    bool IsShown(std::string_view path) const { return Find(path) != nullptr; }
    /// Throws unless a `T` of that path is shown.
    template <typename T = engine::Node>
    T* Get(std::string_view path) const {
        if (auto* node = dynamic_cast<T*>(Find(path))) return node;
        Fail("no node \"" + std::string(path) + "\" of the wanted kind is shown");
    }
    /// The texts of the labels shown under the path, or anywhere, in drawing order.
    std::vector<std::string> Texts(std::string_view path = {}) const;
    /// Those texts run together.
    std::string TextOf(std::string_view path) const;
    /// Whether any text that is shown contains this one.
    bool ShowsText(std::string_view text) const;
    /// The shown nodes as an indented list, with their places and texts; for finding one's way.
    std::string DescribeScreen() const;
    engine::Image Capture();
    /// Writes a PNG, and creates its folder.
    void Screenshot(const std::filesystem::path& file);

    // What has happened since the launch, or since `ForgetHistory`; oldest first.

    /// The texts of the status, busy, login-error and top tips.
    const std::vector<std::string>& Tips() const;
    /// The files of the music and the effects that started.
    const std::vector<std::string>& Sounds() const;
    /// Whether one of those files' names contains the text.
    bool Heard(std::string_view sound) const;
    const std::vector<std::string>& OpenedUrls() const;
    const std::vector<WebRequest>& WebRequests() const;
    /// The commands that have reached the server, heartbeat answers aside. These three first let what was sent arrive.
    std::vector<Request> Requests();
    std::vector<standin::Logged> Requests(Request request);
    /// Throws when there was none. `.Open()` gives a packet to read, `.Body()` the bytes.
    standin::Logged LastRequest(Request request);
    void ForgetHistory();

    // Acting, through the engine's own hit-testing. Each ends with a step.

    /// Waits for the node to appear and come to rest, scrolls it into view, and taps its middle.
    void Tap(std::string_view path);
    /// The same for the topmost label that contains the text.
    void TapText(std::string_view text);
    /// These two tap at once.
    void Tap(const engine::Node* node);
    void Tap(engine::Vec2 point);
    /// Steps until no popup is coming in, as a player waits for a popup to stand still before tapping it.
    void WaitUntilComeIn();
    /// Waits as `Tap` does, then taps twice: within one frame, or that many frames apart.
    void DoubleTap(std::string_view path, int framesApart = 0);
    void DoubleTap(engine::Vec2 point, int framesApart = 0);
    /// The world position of the node's middle.
    engine::Vec2 CenterOf(std::string_view path) const;
    static engine::Vec2 CenterOf(const engine::Node* node);
    void TouchDown(engine::Vec2 point);
    void TouchMove(engine::Vec2 point);
    void TouchUp();
    void Drag(engine::Vec2 from, engine::Vec2 to, Seconds duration = 0.3s);
    /// Taps the edit box, replaces its text by typing, and presses Enter.
    void Type(std::string_view path, std::string_view text);
    /// Taps the form's "GetCode" and types the code that the server then texts to the phone into "AuthCodeField",
    /// as its owner would read it off the phone.
    void TypeSmsCode(std::string_view phone);
    /// Types into the edit box that is being edited, if any, as the keyboard does. What the player types is theirs,
    /// in whatever script: it and what the box then holds stand as they are in the script check.
    void TypeText(std::string_view text);
    void PressBack();
    /// Presses the back key twice, that many frames apart (at least one).
    void DoublePressBack(int framesApart);
    void EnterBackground();
    void EnterForeground();
    /// The photo picker, and the answers to the Java calls.
    desktop::Game& Desktop();

    // The server.

    standin::Server& Server();
    /// Sends any packet to the client, and settles.
    void Push(const Message& message, Channel channel = Channel::kHall);
    /// Cuts every connection of the channel once this many more bytes have gone to the client, likely in mid-packet.
    void CutAfter(Channel channel, std::size_t bytes);
    /// While held, pictures and uploads get no answer.
    void HoldWebRequests(bool hold);
    /// The server process dies: every connection drops and the port refuses until `StartServer`, which starts a fresh
    /// one there that knows no table and no hand, and with `kSameStore` finds the old one's accounts (see
    /// `LoopbackStandin::Start`). `Server()` is the new one's.
    void StopServer();
    void StartServer(LoopbackStandin::Restart restart = LoopbackStandin::Restart::kFresh);

    // Resources that the client asked for and did not find.

    /// Excuses the misses whose name contains the text.
    void AllowMiss(std::string name);
    std::vector<engine::Miss> UnexpectedMisses();

    // Texts that are not written in the script of the reader they were shown to: a label, button title, rich text or
    // edit box (its placeholder too) that was shown in any frame since the launch counts.

    /// Lets this text stand as it is within any shown text, as the server's names do: a name that the test had the
    /// server send, or one that the player typed.
    void AllowOutOfScript(std::string text);
    /// Each beside its form in the reader's script.
    std::vector<std::string> TextsOutOfScript();

private:
    struct State;

    [[noreturn]] void Fail(const std::string& problem) const;
    void StepOneFrame();
    void DeliverRequests();
    /// With `secondTapAfter`, taps twice, that many frames apart.
    void TapWhenAtRest(const std::function<engine::Node*()>& find, const std::string& what,
                       std::optional<int> secondTapAfter = {});

    std::unique_ptr<State> m_state;
};

}  // namespace support
