// Starting and stopping the client, its time, and what passes between it and the world.
#include "support/Scenario.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "app/GameConfig.h"
#include "app/SceneBase.h"
#include "app/VantaMain.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "engine/audio/Audio.h"
#include "engine/http/HttpClient.h"
#include "engine/platform/OpenUrl.h"
#include "foundation/GameEngine.h"
#include "foundation/UserDefault.h"
#include "protocol/NetSystem.h"
#include "support/ScenarioState.h"

namespace support {
namespace {

// Rounds to the nearest frame: 0.3 seconds is 9 frames, and 0.01 seconds is none.
int FramesIn(Seconds duration) {
    return static_cast<int>(std::lround(duration.count() * Scenario::kFramesPerSecond));
}

/// Frames differ by a microsecond, so that thirty of them make exactly a second.
std::chrono::microseconds LengthOfFrame(std::int64_t frame) {
    // Each start is rounded down to a microsecond: frames 0, 1, 2 and 3 begin at 0, 33333, 66666
    // and 100000, so the first three last 33333, 33333 and 33334, and the rounding never adds up.
    const auto startOf = [](std::int64_t n) { return std::chrono::microseconds(n * 1s) / Scenario::kFramesPerSecond; };
    return startOf(frame + 1) - startOf(frame);
}

/// Keeps the run away from the machine's display, speakers, time zone and network.
void IsolateProcess(std::uint16_t webPort) {
    // Drivers that the environment names are kept, which is how the gallery gets a real window.
    ::setenv("SDL_VIDEODRIVER", "offscreen", false);
    ::setenv("SDL_AUDIODRIVER", "dummy", false);
    ::setenv("TZ", "UTC", true);
    ::tzset();

    // Any other host is asked through the stand-in, which knows none.
    const std::string proxy = "http://127.0.0.1:" + std::to_string(webPort);
    ::setenv("http_proxy", proxy.c_str(), true);
    ::setenv("https_proxy", proxy.c_str(), true);
    ::setenv("no_proxy", "127.0.0.1", true);
}

/// Pictures and uploads take no time on the scenario's clock.
void FinishWebRequests(LoopbackStandin& standin) {
    constexpr int kMostRounds = 1000;
    auto* client = engine::HttpClient::getInstance();
    for (int round = 0; round < kMostRounds && client->getPendingCount() > 0; ++round) {
        standin.PumpWeb();
        client->waitForActivity(1ms);
        client->pump();
    }
}

// Gives the text of each tip that is up, by its node, so that StepOneFrame can tell a new or
// changed tip from one that has merely stayed. Several labels under a tip have their texts joined,
// and a tip without labels is left out.
std::map<const engine::Node*, std::string> FindTips() {
    std::map<const engine::Node*, std::string> tips;
    const engine::Node* parents[] = {engine::director().getRunningScene(), CLandVantaMain::instance()->GetCurScene()};
    for (const engine::Node* parent : parents) {
        if (!parent) continue;
        for (const char* name : {kStatusTipName, kScreenTipName, kBusyTipName, kLoginErrorTipName, kTopTipName}) {
            engine::Node* tip = parent->getChildByName(name);
            if (!tip) continue;
            for (const std::string& text : TextsUnder(*tip)) tips[tip] += text;
        }
    }
    return tips;
}

// Files the texts under the script in use in this frame, so that after a change of language each
// text is still judged by the script it was shown in. The set keeps a text that stays up for many
// frames only once.
void RecordShownTexts(std::map<ReaderScript, std::set<std::string>>& shownTexts) {
    engine::Node* scene = engine::director().getRunningScene();
    if (!scene) return;
    auto& texts = shownTexts[IsSimplifiedChinese() ? ReaderScript::kSimplified : ReaderScript::kTraditional];
    scene->forEachVisible([&](engine::Node& node) {
        if (std::string text = OwnText(node); !text.empty()) texts.insert(std::move(text));
    });
}

/// The settings of the data folder, with their first values if no launch has written them yet.
TQUserDefault& OpenSettings(const std::filesystem::path& dataFolder) {
    engine::FileUtils::getInstance()->setWritablePath(dataFolder.string());
    LoadGameConfig();
    return *TQUserDefault::getInstance();
}

}  // namespace

Scenario::Scenario(standin::Options serverOptions) : m_state(std::make_unique<State>(std::move(serverOptions))) {
    IsolateProcess(m_state->standin.WebPort());
    engine::takeMisses();
    engine::setLogSink([](engine::LogLevel level, std::string_view message) {
        if (level != engine::LogLevel::kInfo) std::cerr << message << '\n';
    });
}

// The client goes first, while the settings and the log sink are still there for it; the settings
// object is then dropped, so that the next scenario does not meet this one's values.
Scenario::~Scenario() {
    Quit();
    TQUserDefault::destroyInstance();
    engine::setLogSink({});
}

// Starting and stopping

Device& Scenario::GetDevice() {
    return m_state->device;
}

void Scenario::Launch(const Device& device) {
    GetDevice() = device;
    Launch();
}

void Scenario::Launch() {
    OpenWindow();
    // The first frame shows the launch layer, the step after it builds the first scene, and the next one delivers the
    // pictures that the scene asked for.
    Step(3);
}

void Scenario::OpenWindow() {
    if (IsLaunched()) Fail("the client is already running");
    State& state = *m_state;
    const Device& device = state.device;
    // Cleared before the client exists, so that the history begins with this launch. The observers
    // set next hold a reference to the state, which is why Quit has to remove them.
    ForgetHistory();
    engine::Audio::getInstance()->setObserver([&state](const std::string& file) { state.sounds.push_back(file); });
    engine::setUrlOpener([&state](const std::string& url) {
        state.openedUrls.push_back(url);
        return true;
    });
    desktop::GameOptions options{.dataDir = DataFolder(),
                                 .locale = device.locale,
                                 .size = device.size,
                                 .sandbox = device.sandbox,
                                 .values = device.values};
    options.values.routerHost = "127.0.0.1";
    options.values.routerPort = state.standin.Port();
    state.client.emplace(options);
}

void Scenario::LogIn(const Device& device) {
    GetDevice() = device;
    LogIn();
}

void Scenario::LogIn() {
    // The reward and the settings are written before the launch, so that the client starts with
    // them. The lobby's reward stays off for later launches too.
    Server().GetLobby().dailyReward = 0;
    SetSetting(setting::kIsFirstLogin, 0);
    SetSetting(setting::kShowStory, 0);
    SetSetting(setting::kLoginType, static_cast<int>(LoginType::kGuest));
    Launch();

    CLandVantaMain& controller = *CLandVantaMain::instance();
    WaitForScene(SceneType::kSumHall);
    WaitUntil([&] { return controller.GetHallLoginStatus() == HallStatus::kLoggedIn; }, "the login");
    Settle();
    WaitUntilGone(kTopTipName);
}

void Scenario::SitDown(int level) {
    if (!IsLaunched()) LogIn();
    const auto snapshots = [this] { return Server().Wire().Sent(Reply::kTableSnapshot).size(); };
    // An earlier table may have left snapshots in the log, so only one more than before counts as
    // the new seat.
    const auto before = snapshots();
    CNetSystem::instance()->RequireLandlordServer(level);
    WaitUntil([&] { return snapshots() > before; }, "a seat at level " + std::to_string(level));
    Settle();
}

void Scenario::Quit() {
    // The client goes before the pump, so that the server can notice its connections closing. The
    // remembered tips are keyed by nodes that are now gone, and a later client might get a node at
    // an old address.
    m_state->client.reset();
    m_state->tipsUp.clear();
    m_state->standin.PumpPackets();
    engine::Audio::getInstance()->setObserver({});
    engine::setUrlOpener({});
}

bool Scenario::IsLaunched() const {
    return m_state->client.has_value();
}

desktop::Game& Scenario::Desktop() {
    if (!IsLaunched()) Fail("the client is not running");
    return *m_state->client;
}

void Scenario::Restart() {
    Quit();
    Launch();
}

void Scenario::SetSetting(const char* key, int value) {
    OpenSettings(DataFolder()).setIntegerForKey(key, value);
}

void Scenario::SetSetting(const char* key, const std::string& value) {
    OpenSettings(DataFolder()).setStringForKey(key, value);
}

std::filesystem::path Scenario::DataFolder() const {
    return m_state->dataFolder.path();
}

// Time

void Scenario::StepOneFrame() {
    State& state = *m_state;
    // The clock moves first and the server is pumped next, so that what falls due now is sent
    // before the client steps. The frame number carries on across launches, and time passes for
    // the server even with no client running.
    state.clock.Advance(LengthOfFrame(state.frames++));
    state.standin.PumpPackets();
    if (!IsLaunched()) return;

    // Work that runs beside the frames is finished first, so that it always arrives in the same one.
    engine::textureCache().waitForBackgroundLoads();
    if (!state.holdWeb) FinishWebRequests(state.standin);
    engine::director().step();
    if (engine::events().hasListener(engine::kAfterDrawEvent)) engine::director().draw();
    RecordShownTexts(state.shownTexts);

    auto tipsUp = FindTips();
    // A tip that was not up in the last frame is compared with an empty text and so recorded, as
    // is one whose text has changed; one that stays unchanged for 60 frames is recorded once.
    for (const auto& [tip, text] : tipsUp) {
        if (state.tipsUp[tip] != text) state.tips.push_back(text);
    }
    state.tipsUp = std::move(tipsUp);
}

void Scenario::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) StepOneFrame();
}

void Scenario::Wait(Seconds duration) {
    Step(FramesIn(duration));
}

bool Scenario::Eventually(const std::function<bool()>& condition, Seconds limit) {
    // The condition is tested before the first step and again after the last: 30 seconds allow 900
    // steps and 901 tests. A limit of zero is a single test without a step.
    for (int framesLeft = FramesIn(limit); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

void Scenario::WaitUntil(const std::function<bool()>& condition, std::string_view what, Seconds limit) {
    if (!Eventually(condition, limit)) Fail("waited in vain for " + std::string(what));
}

void Scenario::WaitForScene(SceneType scene, Seconds limit) {
    WaitUntil([&] { return CLandVantaMain::instance()->GetSceneType() == scene; },
              "scene type " + std::to_string(static_cast<int>(scene)), limit);
}

void Scenario::Settle() {
    // A reply is read in one frame, and the request that it leads to reaches the server two frames later.
    constexpr int kQuietFrames = 4;
    std::size_t activity = m_state->standin.Activity();
    int quiet = 0;
    // The tests are one frame apart. Without traffic, quiet runs through 0, 1, 2, 3 and 4, and the
    // fifth test succeeds after four quiet frames; any activity sets the count back to 0.
    const auto hasBeenQuiet = [&] {
        if (activity != m_state->standin.Activity()) quiet = 0;
        activity = m_state->standin.Activity();
        return quiet++ >= kQuietFrames;
    };
    WaitUntil(hasBeenQuiet, "the wire to fall quiet");
}

base::ManualClock& Scenario::Clock() {
    return m_state->clock;
}

// What has happened

const std::vector<std::string>& Scenario::Tips() const {
    return m_state->tips;
}

const std::vector<std::string>& Scenario::Sounds() const {
    return m_state->sounds;
}

bool Scenario::Heard(std::string_view sound) const {
    return std::any_of(Sounds().begin(), Sounds().end(),
                       [&](const std::string& file) { return file.find(sound) != std::string::npos; });
}

const std::vector<std::string>& Scenario::OpenedUrls() const {
    return m_state->openedUrls;
}

const std::vector<WebRequest>& Scenario::WebRequests() const {
    return m_state->standin.WebRequests();
}

// Runs the client's network loop and then the server's pump, in that order, so that requests on
// their way get into the log. Neither the clock nor the frame count moves.
void Scenario::DeliverRequests() {
    NetEngineLoopReceive();
    m_state->standin.PumpPackets();
}

std::vector<Request> Scenario::Requests() {
    DeliverRequests();
    std::vector<Request> requests;
    // How many heartbeat answers come depends on how long a test waits, so they are kept out of
    // the list.
    for (const standin::Logged& packet : Server().Wire().Received()) {
        if (!packet.Is(Request::kHeartbeatAnswer)) requests.push_back(Request{packet.command});
    }
    return requests;
}

std::vector<standin::Logged> Scenario::Requests(Request request) {
    DeliverRequests();
    return Server().Wire().Received(request);
}

standin::Logged Scenario::LastRequest(Request request) {
    const auto sent = Requests(request);
    if (sent.empty()) Fail("request " + std::to_string(static_cast<int>(request)) + " was not sent");
    return sent.back();
}

// Delivers first, or a request sent earlier could turn up in the new history. Shown texts and
// misses are kept, and a tip that is still up is not listed again unless its text changes.
void Scenario::ForgetHistory() {
    DeliverRequests();
    Server().Wire().ClearLog();
    m_state->standin.WebRequests().clear();
    m_state->tips.clear();
    m_state->sounds.clear();
    m_state->openedUrls.clear();
}

// The server

standin::Server& Scenario::Server() {
    return m_state->standin.Server();
}

void Scenario::Push(const Message& message, Channel channel) {
    if (Server().Wire().Connections(channel).empty()) Fail("there is no connection to push the packet on");
    Server().Wire().Push(channel, message);
    Settle();
}

void Scenario::CutAfter(Channel channel, std::size_t bytes) {
    // Covers the connections open now, each with its own count of bytes; one opened later is not
    // cut.
    for (const standin::ConnectionId connection : Server().Wire().Connections(channel)) {
        m_state->standin.CutAfter(connection, bytes);
    }
}

void Scenario::HoldWebRequests(bool hold) {
    // While this is set, StepOneFrame leaves the web side alone and requests stay pending; the
    // first frame after the release takes them up.
    m_state->holdWeb = hold;
}

void Scenario::StopServer() {
    m_state->standin.Stop();
}

void Scenario::StartServer(LoopbackStandin::Restart restart) {
    m_state->standin.Start(restart);
}

// Misses

void Scenario::AllowMiss(std::string name) {
    m_state->allowedMisses.push_back(std::move(name));
}

// Texts in the reader's script

void Scenario::AllowOutOfScript(std::string text) {
    m_state->allowedTexts.push_back(std::move(text));
}

std::vector<std::string> Scenario::TextsOutOfScript() {
    // What the server holds of its players is shown as it was sent.
    std::vector<std::string> data = m_state->allowedTexts;
    const auto addProfile = [&data](const standin::Profile& who) {
        data.insert(data.end(), {who.nickname, who.facebook, who.line, who.wechat, who.momo});
    };
    // The lobby is read as it stands at this call, and the player's account is added only if there
    // is one.
    const standin::Lobby& lobby = Server().GetLobby();
    for (const standin::Profile& who : lobby.people) addProfile(who);
    for (const standin::Winner& winner : lobby.winners) addProfile(winner.who);
    addProfile(lobby.newAccount);
    if (const standin::Account* player = Server().Player()) addProfile(*player);

    std::vector<std::string> wrong;
    for (const auto& [script, texts] : m_state->shownTexts) {
        // The qualifier is needed, since the member function of the same name hides the free one.
        for (std::string& text : support::TextsOutOfScript(texts, script, data)) wrong.push_back(std::move(text));
    }
    return wrong;
}

std::vector<engine::Miss> Scenario::UnexpectedMisses() {
    auto& misses = m_state->misses;
    // Taken misses are gathered in the state, so that a second call still returns them. An excuse
    // matches any part of the name and also covers misses that came before it was given.
    for (engine::Miss& miss : engine::takeMisses()) misses.push_back(std::move(miss));
    for (const std::string& allowed : m_state->allowedMisses) {
        std::erase_if(misses, [&](const engine::Miss& miss) { return miss.name.find(allowed) != std::string::npos; });
    }
    return misses;
}

}  // namespace support
