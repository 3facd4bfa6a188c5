// The stand-in program under attack. A guest sits at a table while hostile peers, on threads of the bench, go at the
// program over loopback; the guest's hall echo and table packets (a face that the table shows to all at it, the sender
// included) are timed, at their median and 99th percentile, beside the same with nobody attacking. Each row also gives
// how far the program's memory rose above what it held before the attack (its time is the run's), and, where nobody
// guesses at the sample phone, how long a player who comes meanwhile takes to log in with it on a connection of their
// own.
//
// The attacks: wrong passwords for the sample phone from one connection, 19 and 199 a second, and 400 in one write
// that is closed 50 ms later; a million text-message codes asked on one connection, and as many for the sample phone by
// a hundred; a thousand connections guessing at strangers' phones; fifty connections making guests; two guests
// uploading the largest pictures that the program takes (a body of 10 MB) in a loop; sixty uploads held at 9 MB of
// their body; and, against a program with the open files of a desktop session, more uploads that send a byte every ten
// seconds, or more connections that send half a packet's header, than it has files. Every attack stops by itself at the
// end of its run, and within a minute at most.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stop_token>
#include <thread>

#include "bench/Bench.h"
#include "bench/Crowd.h"
#include "bench/StandInProgram.h"
#include "engine/Json.h"
#include "net/StringUtil.h"
#include "net/http/HttpConnection.h"
#include "standin/Message.h"
#include "standin/Server.h"
#include "support/GuestLogin.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using protocol::Reply;
using protocol::Request;
using standin::Message;

constexpr int kProbes = 100;
/// The machine's other work moves a percentile of so few probes: each is the median of so many runs.
constexpr int kRuns = 3;
constexpr auto kProbeEvery = 50ms;
/// Where the program answers slowly, fewer probes are made.
constexpr auto kLongestProbing = 15s;
/// Beyond the goal of 5 s, so that a login which misses it shows by how much, up to this.
constexpr auto kLoginPatience = 20s;
constexpr auto kLongestAttack = 60s;
constexpr int kPipelined = 400;
/// The limit of open files that a desktop session commonly gives a program, and under which the program takes as many
/// clients as leave room for its own files. A thousand connections fill it as twenty thousand fill a limit of twenty
/// thousand, in a fraction of the time.
constexpr rlim_t kDesktopOpenFiles = 1024;
constexpr int kMoreThanItsFiles = 1100;
constexpr std::size_t kHeldAt = 9 << 20;
/// The status of a login that let the player in.
constexpr int kSucceeded = 0;

/// A hostile peer's work, on a thread of the bench until it is asked to stop; gives how many requests it made.
using Attack = std::function<std::uint64_t(std::uint16_t port, const std::stop_token& stop)>;

struct Row {
    std::string name;
    Attack attack;  ///< None in the quiet run.
    double maxRatio = 3;
    /// The seated player's figures meet their goal too within this much of the quiet run's.
    std::optional<std::chrono::duration<double>> orAbove = 2ms;
    /// Every attack but the floods on the sample phone, whose guesses rightly make its owner wait too.
    bool timesLogin = true;
    /// How long the attack goes on before the probes and the login begin.
    Clock::duration lead = 500ms;
    std::optional<rlim_t> openFiles;
};

std::string WrongPassword() {
    return Message(Request::kPhoneLogin).Text(standin::kSamplePhone).Text("a guess").Frame();
}

/// At that rate from one connection; a connection that the program closes is opened again.
Attack Flood(int perSecond) {
    return [perSecond](std::uint16_t port, const std::stop_token& stop) {
        const std::string wrong = WrongPassword();
        const auto every = std::chrono::duration_cast<Clock::duration>(1s) / perSecond;
        const auto until = Clock::now() + kLongestAttack;
        std::uint64_t sent = 0;
        auto next = Clock::now();
        while (!stop.stop_requested() && Clock::now() < until) {
            Peer guesser(port);
            while (!stop.stop_requested() && guesser.IsOpen()) {
                guesser.Send(wrong);
                ++sent;
                guesser.Drain();
                next += every;
                std::this_thread::sleep_until(next);
            }
        }
        return sent;
    };
}

std::uint64_t Burst(std::uint16_t port, const std::stop_token&) {
    Peer guesser(port);
    std::string all;
    for (int i = 0; i < kPipelined; ++i) all += WrongPassword();
    guesser.Send(all);
    std::this_thread::sleep_for(50ms);
    return kPipelined;
}

/// A phone number that nobody has, one for each number.
std::string StrangersPhone(std::int64_t number) {
    constexpr std::int64_t kFirst = 13'700'000'000;
    return std::to_string(kFirst + number);
}

/// A million codes asked by so many connections, a thousand in each write, for the phone that each number gives.
Attack CodeRequests(int connections, std::function<std::string(std::int64_t)> phone) {
    return [connections, phone](std::uint16_t port, const std::stop_token& stop) {
        constexpr std::int64_t kMost = 1'000'000;
        constexpr int kInOneWrite = 1000;
        std::int64_t asked = 0;
        const auto more = [&](int) {
            std::string frames;
            for (int i = 0; i < kInOneWrite && asked < kMost; ++i) {
                frames += Message(Request::kSendSmsCode).Text(phone(asked++)).Frame();
            }
            return Sending(std::move(frames));
        };
        RunCrowd(port, {.members = connections, .open = more, .onSent = more}, stop, Clock::now() + kLongestAttack);
        return static_cast<std::uint64_t>(asked);
    };
}

/// Each connection guesses at a stranger's phone and, once answered, opens afresh for the next guess, so that no
/// connection is ever throttled for its guesses.
std::uint64_t Guessers(std::uint16_t port, const std::stop_token& stop) {
    constexpr int kConnections = 1000;
    std::int64_t guesses = 0;
    RunCrowd(
        port,
        {.members = kConnections,
         .open =
             [&](int) {
                 return Sending(Message(Request::kPhoneLogin).Text(StrangersPhone(guesses++)).Text("a guess").Frame());
             },
         .onPacket = [](int, net::kfBnetPacket& packet) -> std::optional<Sending> {
             if (packet.GetCmdType() == static_cast<std::uint32_t>(Reply::kLoginResult)) return std::nullopt;
             return Sending();
         }},
        stop, Clock::now() + kLongestAttack);
    return static_cast<std::uint64_t>(guesses);
}

/// Fifty connections, each asking for a new guest as soon as the last is in; one that is refused opens afresh.
std::uint64_t NewGuests(std::uint16_t port, const std::stop_token& stop) {
    constexpr int kConnections = 50;
    constexpr std::int64_t kMost = 200'000;
    std::int64_t asked = 0;
    const auto next = [&] {
        return asked < kMost ? Sending(support::GuestLoginFrame("an attacker's device " + std::to_string(asked++)))
                             : Sending();
    };
    RunCrowd(port,
             {.members = kConnections,
              .open = [&](int) { return next(); },
              .onPacket = [&](int, net::kfBnetPacket& packet) -> std::optional<Sending> {
                  if (packet.GetCmdType() != static_cast<std::uint32_t>(Reply::kLoginResult)) return Sending();
                  if (packet.ReadInt() != kSucceeded) return std::nullopt;
                  return next();
              }},
             stop, Clock::now() + kLongestAttack);
    return static_cast<std::uint64_t>(asked);
}

/// The avatar upload as the client sends it for a guest, less its picture: the request's head, the form before the
/// picture and the form after it. Its picture makes the body as long as the program takes.
struct Upload {
    Upload(std::uint16_t port, std::string_view path, const Guest& guest) {
        constexpr std::string_view kBoundary = "----------------VqlrfuHeowgcxlVl9ASi1bVfOBZjhq";
        const std::string userId = std::to_string(guest.id);
        const std::string digest = net::StringUtil::md5FromPHP32Bit(userId + standin::Options{}.uploadSalt);
        const std::pair<std::string_view, std::string_view> textParts[] = {
            {"avatar", "aaaccc.jpg"}, {"uid", userId}, {"session", guest.session}, {"md5", digest}};
        for (const auto& [name, text] : textParts) {
            before += "--" + std::string(kBoundary) + "\r\nContent-Disposition: form-data; name=\"" +
                      std::string(name) + "\"\r\nContent-Type: text/plain; charset=\"utf-8\"\r\n\r\n" +
                      std::string(text) + "\r\n";
        }
        before += "--" + std::string(kBoundary) + "\r\nContent-Disposition: form-data; name=\"avatar\"; filename=\"" +
                  "fileuserrealheader_1_Landlord_" + userId + "\"\r\nContent-Type: image/jpeg\r\n\r\n";
        after = "\r\n--" + std::string(kBoundary) + "--\r\n";
        picture = net::kfBnetHttpConnection::ms_maxBodySize - before.size() - after.size();
        head = "POST " + std::string(path) + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
               "\r\nAccept: */*\r\nContent-Type:multipart/form-data;charset=utf-8;boundary=" + std::string(kBoundary) +
               "\r\nContent-Length: " + std::to_string(before.size() + picture + after.size()) + "\r\n\r\n";
    }

    std::string head;
    std::string before;
    std::string after;
    std::size_t picture = 0;
};

/// The picture of every upload: the attack keeps it while its crowd runs.
const std::string& Picture() {
    static const std::string picture(net::kfBnetHttpConnection::ms_maxBodySize, '\xFF');
    return picture;
}

/// Guests logged in on hall connections that stay open while the attack goes on, and the address that the program
/// gives for their uploads.
struct Uploaders {
    Uploaders(std::uint16_t port, int count) {
        for (int i = 0; i < count; ++i) {
            halls.push_back(std::make_unique<Peer>(port));
            accounts.push_back(LogInGuest(*halls.back(), "an uploader's device " + std::to_string(i)));
        }
        halls.front()->Send(Message(Request::kPreInfo).Frame());
        auto info = halls.front()->WaitFor(Reply::kPreInfo, Clock::now() + kPatience);
        if (!info) Fail("the program gives no upload address");
        // As http://host:port/path.
        const std::string address = engine::json::text(engine::json::parse(info->ReadString()), "UploadHeaderURL");
        const std::size_t start = address.find('/', address.find("//") + 2);
        if (start == std::string::npos) Fail("the program gives no upload address");
        path = address.substr(start);
    }
    std::vector<std::unique_ptr<Peer>> halls;
    std::vector<Guest> accounts;
    std::string path;
};

/// Two guests, each uploading the largest picture as soon as the last has been answered.
std::uint64_t Uploads(std::uint16_t port, const std::stop_token& stop) {
    const Uploaders guests(port, 2);
    std::vector<Upload> uploads;
    for (const Guest& guest : guests.accounts) uploads.emplace_back(port, guests.path, guest);
    return RunCrowd(port,
                    {.members = 2,
                     .open =
                         [&](int member) {
                             const Upload& upload = uploads[static_cast<std::size_t>(member)];
                             return Sending(upload.head + upload.before)
                                 .ThenKept(std::string_view(Picture()).substr(0, upload.picture))
                                 .Then(upload.after);
                         },
                     .http = true},
                    stop, Clock::now() + kLongestAttack);
}

/// Sixty uploads of one guest's largest picture that stop at 9 MB of their body, each sent again if it is dropped.
std::uint64_t HeldUploads(std::uint16_t port, const std::stop_token& stop) {
    constexpr int kHeld = 60;
    const Uploaders guest(port, 1);
    const Upload upload(port, guest.path, guest.accounts.front());
    const std::string_view held = std::string_view(Picture()).substr(0, kHeldAt - upload.before.size());
    return RunCrowd(port,
                    {.members = kHeld,
                     .open = [&](int) { return Sending(upload.head + upload.before).ThenKept(held); },
                     .http = true},
                    stop, Clock::now() + kLongestAttack);
}

/// More uploads than the program has files, each of which sends a byte of its picture every ten seconds.
std::uint64_t SlowUploads(std::uint16_t port, const std::stop_token& stop) {
    const Uploaders guest(port, 1);
    const Upload upload(port, guest.path, guest.accounts.front());
    return RunCrowd(port,
                    {.members = kMoreThanItsFiles,
                     .open = [&](int) { return Sending(upload.head + upload.before + "\xFF"); },
                     .beat = 10s,
                     .onBeat = [](int) { return Sending("\xFF"); },
                     .http = true},
                    stop, Clock::now() + kLongestAttack);
}

/// More connections than the program has files, each of which sends half of a packet's header and no more.
std::uint64_t HalfHeaders(std::uint16_t port, const std::stop_token& stop) {
    const std::string half = support::GuestLoginFrame("a device").substr(0, net::kfPacketBase::kHeaderSize / 2);
    return RunCrowd(port, {.members = kMoreThanItsFiles, .open = [&](int) { return Sending(half); }}, stop,
                    Clock::now() + kLongestAttack);
}

/// Quiet first: it is the floor of the others.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {.name = "0"},
        {.name = "19", .attack = Flood(19), .maxRatio = 2, .orAbove = std::nullopt, .timesLogin = false},
        {.name = "199", .attack = Flood(199), .maxRatio = 2, .orAbove = std::nullopt, .timesLogin = false},
        {.name = "400", .attack = Burst, .maxRatio = 2, .orAbove = std::nullopt, .timesLogin = false},
        {.name = "codes", .attack = CodeRequests(1, StrangersPhone)},
        {.name = "codes-one-phone", .attack = CodeRequests(100, [](std::int64_t) { return standin::kSamplePhone; })},
        {.name = "guessers", .attack = Guessers, .lead = 1500ms},
        {.name = "guests", .attack = NewGuests},
        {.name = "uploads", .attack = Uploads},
        {.name = "held-uploads", .attack = HeldUploads, .lead = 1s},
        {.name = "slow-uploads", .attack = SlowUploads, .lead = 1500ms, .openFiles = kDesktopOpenFiles},
        {.name = "half-headers", .attack = HalfHeaders, .lead = 1500ms, .openFiles = kDesktopOpenFiles},
    };
    return rows;
}

struct Outcome {
    std::vector<double> echo;
    std::vector<double> table;
    std::optional<double> login;  ///< Nothing when the player was refused, or not in within the patience.
    double memoryMB = 0;          ///< The peak above what the program held before the attack.
    double seconds = 0;           ///< How long the attack went on.
    std::uint64_t requests = 0;
};

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    const auto index = static_cast<std::size_t>(std::lround(share * static_cast<double>(values.size() - 1)));
    return values[std::min(index, values.size() - 1)];
}

/// A player who comes to log in with the sample phone, as the client does: on a connection of their own, made again
/// if the program closes it unanswered.
std::optional<double> HonestLogin(std::uint16_t port) {
    const auto start = Clock::now();
    const auto until = start + kLoginPatience;
    const std::string login =
        Message(Request::kPhoneLogin).Text(standin::kSamplePhone).Text(standin::kSamplePassword).Frame();
    while (Clock::now() < until) {
        Peer peer(port, until - Clock::now());
        if (peer.IsOpen()) {
            peer.Send(login);
            if (auto result = peer.WaitFor(Reply::kLoginResult, until)) {
                if (result->ReadInt() != kSucceeded) return std::nullopt;
                return Seconds(Clock::now() - start);
            }
        }
        std::this_thread::sleep_for(50ms);
    }
    return std::nullopt;
}

Outcome Measure(const Row& row) {
    Program program(row.openFiles);
    Player player(program.Port());
    const double before = program.ResidentMB();
    const bool peakKept = program.ResetPeak();
    double peak = before;

    Outcome outcome;
    const auto start = Clock::now();
    std::jthread attack([&](const std::stop_token& stop) {
        if (row.attack) outcome.requests = row.attack(program.Port(), stop);
    });
    std::this_thread::sleep_for(row.lead);
    std::jthread login([&] {
        if (row.timesLogin) outcome.login = HonestLogin(program.Port());
    });

    auto next = Clock::now();
    const auto probingUntil = next + kLongestProbing;
    for (int probe = 0; probe < kProbes && Clock::now() < probingUntil; ++probe) {
        const auto sent = Clock::now();
        player.hall.Send(Message(Request::kEcho).Text(std::to_string(probe)).Frame());
        if (!player.hall.WaitFor(Reply::kEcho, sent + kPatience)) Fail("an echo went unanswered");
        outcome.echo.push_back(Seconds(Clock::now() - sent));

        const auto shown = Clock::now();
        player.room.Send(Message(Request::kFace).Int(0).Int(probe).Frame());
        while (true) {
            auto face = player.room.WaitFor(Reply::kFace, shown + kPatience);
            if (!face) Fail("a face went unshown");
            if (face->ReadInt() == player.id) break;
        }
        outcome.table.push_back(Seconds(Clock::now() - shown));
        peak = std::max(peak, program.ResidentMB());
        next += kProbeEvery;
        std::this_thread::sleep_until(next);
    }
    login.join();
    peak = std::max({peak, program.ResidentMB(), peakKept ? program.PeakMB() : 0.0});
    attack.request_stop();
    attack.join();
    outcome.seconds = Seconds(Clock::now() - start);
    outcome.memoryMB = peak - before;
    return outcome;
}

/// The runs of a row, each made once for all the figures that are read from it.
const Outcome& Measured(std::size_t row, int run) {
    static std::map<std::pair<std::size_t, int>, Outcome> measured;
    auto found = measured.find({row, run});
    if (found == measured.end()) found = measured.emplace(std::pair{row, run}, Measure(Rows()[row])).first;
    return found->second;
}

/// One figure of a run, with its counters.
using Read = void (*)(const Outcome& outcome, benchmark::State& state);

struct Kind {
    const char* name;
    Read read;
    bool onlyWithLogin = false;
};

template <std::vector<double> Outcome::*kWhich, int kPercent>
void Latency(const Outcome& outcome, benchmark::State& state) {
    const double value = Percentile(outcome.*kWhich, kPercent / 100.0);
    for (auto _ : state) state.SetIterationTime(value);
}

constexpr const char* kNotIn = "not logged in";

void Login(const Outcome& outcome, benchmark::State& state) {
    const double value = outcome.login.value_or(Seconds(kLoginPatience));
    for (auto _ : state) state.SetIterationTime(value);
    state.counters[kNotIn] = outcome.login ? 0 : 1;
}

void Memory(const Outcome& outcome, benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(outcome.seconds);
    state.counters["MB"] = outcome.memoryMB;
    state.counters["requests"] = static_cast<double>(outcome.requests);
}

const Kind kLatencies[] = {
    {"StandIn_FloodEcho50", Latency<&Outcome::echo, 50>},
    {"StandIn_FloodEcho99", Latency<&Outcome::echo, 99>},
    {"StandIn_FloodTable50", Latency<&Outcome::table, 50>},
    {"StandIn_FloodTable99", Latency<&Outcome::table, 99>},
};
const Kind kLogin{"StandIn_FloodLogin", Login, true};
const Kind kMemory{"StandIn_FloodMemory", Memory};

std::string Name(const Kind& kind, const Row& row) {
    return std::string(kind.name) + "/" + row.name;
}

/// Each repetition of a figure reads the next run.
const bool kRegistered = [] {
    std::vector<Kind> kinds(std::begin(kLatencies), std::end(kLatencies));
    kinds.push_back(kLogin);
    kinds.push_back(kMemory);
    for (const Kind& kind : kinds) {
        for (std::size_t row = 0; row < Rows().size(); ++row) {
            if (kind.onlyWithLogin && !Rows()[row].timesLogin) continue;
            benchmark::RegisterBenchmark(Name(kind, Rows()[row]).c_str(),
                                         [read = kind.read, row, repetition = 0](benchmark::State& state) mutable {
                                             read(Measured(row, repetition++ % kRuns), state);
                                         })
                ->UseManualTime()
                ->Iterations(1)
                ->Repetitions(kRuns)
                ->ReportAggregatesOnly(true);
        }
    }
    return true;
}();

/// Each beside the quiet run: the seated player within its ratio, or 2 ms more for an attack; the program within
/// 64 MB of its memory; the player who comes within 5 s.
const std::vector<Figure> kGoals = [] {
    std::vector<Figure> figures;
    const Row& quiet = Rows().front();
    for (std::size_t attack = 1; attack < Rows().size(); ++attack) {
        const Row& row = Rows()[attack];
        for (const Kind& kind : kLatencies) {
            figures.emplace_back(Goal{.name = Name(kind, row),
                                      .floor = Name(kind, quiet),
                                      .maxRatio = row.maxRatio,
                                      .orAboveFloor = row.orAbove});
        }
        if (row.timesLogin) {
            figures.emplace_back(Goal{
                .name = Name(kLogin, row), .floor = Name(kLogin, quiet), .maxTime = 5s, .maxCounters = {{kNotIn, 0}}});
        }
        figures.emplace_back(
            Goal{.name = Name(kMemory, row), .floor = Name(kMemory, quiet), .counter = "MB", .maxAboveFloor = 64});
    }
    return figures;
}();

}  // namespace

std::optional<std::uint64_t> Attack(const std::string& name, std::uint16_t port, Clock::duration duration) {
    const auto row = std::ranges::find(Rows(), name, &Row::name);
    if (row == Rows().end() || !row->attack) return std::nullopt;
    std::uint64_t requests = 0;
    std::jthread attack([&](const std::stop_token& stop) { requests = row->attack(port, stop); });
    std::this_thread::sleep_for(duration);
    attack.request_stop();
    attack.join();
    return requests;
}

}  // namespace bench
