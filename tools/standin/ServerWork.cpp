// What runs off the loop, and the throttles of guessing.
//
// A handler that needs a password's hash asks for it before it changes anything. The first time, the workers are
// given the work, and the request waits with the connection's later ones behind it, while the loop serves every other
// connection. Once the work is done, `Tick` runs the request again, as a request of its own that goes through the one
// record, and this time the handler finds the result and answers; then come the ones that waited behind it.
//
// The workers are shared among connections, not among requests: of the errands that wait, the one whose connection has
// asked the least of them so far goes first, so that a player who logs in once is not kept behind a thousand
// connections that guess. Only `kMostWaitingWork` errands wait in all; when one more comes, the errand of the
// connection that has asked the most is told that the server is busy, or the newcomer is, if it has asked as much.
#include <algorithm>
#include <iostream>

#include "base/Clock.h"
#include "standin/Password.h"
#include "standin/Secret.h"
#include "standin/Server.h"

namespace standin {
namespace {

/// Far more than a client sends before an answer; a peer that sends more is flooding.
constexpr std::size_t kMostWaiting = 64;
constexpr std::int64_t kPruneEveryMs = 60'000;
/// Feigned checks answered in one tick. A crowd's checks that fall due together are answered over a few passes,
/// between which the loop serves everybody else.
constexpr std::size_t kMostFeignedPerTick = 32;
constexpr std::int64_t kSmsCodeLastsMs = 10 * 60'000;

constexpr std::int64_t Ms(std::chrono::seconds duration) {
    return std::chrono::milliseconds(duration).count();
}

std::string ConnectionKey(ConnectionId connection) {
    return "c" + std::to_string(connection);
}

std::string PhoneKey(const std::string& phone) {
    return "p" + phone;
}

/// What a gateway would take for a phone number; anything else gets no message, and goes on no console.
bool IsPhoneNumber(const std::string& text) {
    constexpr std::size_t kLongest = 20;
    return !text.empty() && text.size() <= kLongest &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void Server::Serve(ConnectionId connection, std::string_view frame) {
    m_servingConnection = connection;
    m_servingFrame = frame;
    Begin(WorkOf::kRequest);
    Dispatch(connection, frame);
    m_servingConnection = kNoConnection;
    if (Conclude(connection)) return;

    // The request is answered as if it had never come, and whatever it gave the workers is not done after all.
    DropErrand(connection);
    if (const Peer* peer = m_switchboard.Find(connection)) {
        kfBnetPacket body = OpenFrame(frame);
        const auto request = static_cast<Request>(body.GetCmdType());
        if (const std::optional<Message> refusal = Unkept(request, body, Lookup(peer->userId))) {
            m_switchboard.Send(connection, *refusal);
        } else {
            Close(connection);
        }
    }
    m_switchboard.Flush();
}

bool Server::Postpone(ConnectionId connection, std::string_view frame) {
    const auto errand = m_errands.find(connection);
    if (errand == m_errands.end()) return false;
    if (errand->second.later.size() < kMostWaiting) {
        errand->second.later.emplace_back(frame);
        return true;
    }
    m_switchboard.NoteRefusal("connection " + std::to_string(connection) + ": too many requests ahead of an answer");
    DropErrand(connection);
    Begin(WorkOf::kDeparture);
    Close(connection);
    if (!Conclude()) m_switchboard.Flush();
    return true;
}

void Server::ServeInTurn(ConnectionId connection, std::deque<std::string> requests) {
    while (!requests.empty() && m_switchboard.Find(connection)) {
        if (const auto errand = m_errands.find(connection); errand != m_errands.end()) {
            for (std::string& request : requests) errand->second.later.push_back(std::move(request));
            return;
        }
        const std::string request = std::move(requests.front());
        requests.pop_front();
        Serve(connection, request);
    }
}

void Server::DropErrand(ConnectionId connection) {
    const auto errand = m_errands.find(connection);
    if (errand == m_errands.end()) return;
    if (errand->second.ticket != 0) {
        m_workers.Cancel(errand->second.ticket);
        m_errandTickets.erase(errand->second.ticket);
    }
    std::erase_if(m_waiting, [connection](const Waiting& waiting) { return waiting.connection == connection; });
    std::erase(m_busy, connection);
    m_errands.erase(errand);
}

void Server::ForgetConnection(ConnectionId connection) {
    DropErrand(connection);
    m_asked.erase(connection);
    m_guesses.Forget(ConnectionKey(connection));
    m_newAccounts.Forget(ConnectionKey(connection));
    m_codeRequests.Forget(ConnectionKey(connection));
    m_codeGuesses.Forget(ConnectionKey(connection));
    m_codeRefusals.erase(connection);
}

std::optional<Workers::Result> Server::OffTheLoop(const Call& call, std::string what, Workers::Job job) {
    if (m_finished && m_finished->connection == call.connection && m_finished->what == what) {
        const Finished finished = std::move(*m_finished);
        m_finished.reset();
        if (!finished.busy) return finished.result;
        Answer(call, Busy());
        return std::nullopt;
    }
    const int asked = m_asked[call.connection]++;
    if (m_waiting.size() >= kMostWaitingWork) {
        const Waiting most = *m_waiting.rbegin();
        if (most.asked <= asked) {
            Answer(call, Busy());
            return std::nullopt;
        }
        // Told so with the next tick, in its turn among its connection's requests.
        m_waiting.erase(most);
        m_busy.push_back(most.connection);
    }
    Errand errand{0, std::move(what), std::string(m_servingFrame), {}, std::move(job)};
    if (!errand.job) {
        errand.feignedUntilMs = FeignedCheckDueMs();
        m_errands.insert_or_assign(call.connection, std::move(errand));
        return std::nullopt;
    }
    m_waiting.insert({asked, ++m_lastOrder, call.connection});
    m_errands.insert_or_assign(call.connection, std::move(errand));
    StartWaitingWork();
    return std::nullopt;
}

std::int64_t Server::FeignedCheckDueMs() const {
    // A real check starts at once while a worker is free, and otherwise after those ahead of it have had theirs.
    const std::int64_t workers = std::max(m_options.workers, 1U);
    const auto ahead = static_cast<std::int64_t>(m_errandTickets.size() + m_waiting.size());
    const std::int64_t rounds = ahead < workers ? 1 : 2 + (ahead - workers) / workers;
    return base::TickMilliseconds() + rounds * m_checkMs;
}

void Server::StartWaitingWork() {
    while (!m_waiting.empty() && m_errandTickets.size() < std::max(m_options.workers, 1U)) {
        const ConnectionId connection = m_waiting.begin()->connection;
        m_waiting.erase(m_waiting.begin());
        Errand& errand = m_errands.at(connection);
        errand.startedMs = base::TickMilliseconds();
        errand.ticket = m_workers.Post(std::exchange(errand.job, {}));
        m_errandTickets.emplace(errand.ticket, connection);
    }
}

Message Server::Busy() const {
    constexpr std::int64_t kBusySeconds = 5;
    const auto request = static_cast<Request>(OpenFrame(m_servingFrame).GetCmdType());
    const Reply reply = request == Request::kPhoneLogin      ? Reply::kLoginResult
                        : request == Request::kResetPassword ? Reply::kResetPassword
                                                             : Reply::kRegisterOrBind;
    return Message(reply).Int(kFailure).Text(AfterWait("服务器繁忙", kBusySeconds));
}

std::string Server::AfterWait(std::string_view what, std::int64_t seconds) {
    constexpr std::int64_t kMinute = 60;
    const std::string wait =
        seconds < kMinute ? std::to_string(seconds) + "秒" : std::to_string((seconds + kMinute - 1) / kMinute) + "分钟";
    return std::string(what) + "，请" + wait + "后再试";
}

// A phone that nobody has (or whose hash is damaged) matches no password, and needs no worker to say so: its check is
// feigned, answered "no" when a real one asked at the same moment would be answered, from how long real checks
// take now and how many are ahead. Its answer so takes as long as, and says the same as, a wrong password for a
// phone that somebody has, under load too, while guesses at strangers' phones, which cost nothing but a timer,
// take no worker and no place in the queue from an owner who logs in. Guesses at phones that somebody has still
// queue as before, and each phone's own throttle holds up those at one phone.
std::optional<bool> Server::CheckPassword(const Call& call, const std::string& hash, const std::string& password) {
    if (!IsSoundHash(hash)) {
        auto result = OffTheLoop(call, "check nothing " + password, {});
        if (!result) return std::nullopt;
        return false;
    }
    auto result = OffTheLoop(call, "check " + hash + " " + password,
                             [hash, password] { return PasswordMatches(hash, password) ? "yes" : "no"; });
    if (!result) return std::nullopt;
    return *result == "yes";
}

std::optional<std::string> Server::MakeHash(const Call& call, const std::string& password) {
    auto result = OffTheLoop(call, "hash " + password, [password] { return HashPassword(password); });
    if (!result) return std::nullopt;
    return result->value_or("");
}

void Server::AnswerFinishedWork(bool now) {
    const auto answer = [this](ConnectionId connection, Workers::Result result, bool busy) {
        auto node = m_errands.extract(connection);
        if (node.empty() || !m_switchboard.Find(connection)) return;
        Errand errand = std::move(node.mapped());
        m_finished = Finished{connection, std::move(errand.what), std::move(result), busy};
        Serve(connection, errand.request);
        m_finished.reset();
        ServeInTurn(connection, std::move(errand.later));
    };
    for (auto& [ticket, result] : m_workers.TakeDone()) {
        if (FinishUpload(ticket, result)) continue;
        const auto owner = m_errandTickets.find(ticket);
        if (owner == m_errandTickets.end()) continue;
        const ConnectionId connection = owner->second;
        m_errandTickets.erase(owner);
        if (const auto errand = m_errands.find(connection); errand != m_errands.end()) {
            // The feigned checks are timed after the real ones as they are now: a slower machine, or a busier one,
            // slows both alike.
            constexpr std::int64_t kWeight = 8;
            const std::int64_t took = base::TickMilliseconds() - errand->second.startedMs;
            m_checkMs = std::max<std::int64_t>(1, (m_checkMs * (kWeight - 1) + took + kWeight - 1) / kWeight);
        }
        answer(connection, std::move(result), false);
    }
    const std::int64_t nowMs = base::TickMilliseconds();
    std::vector<std::pair<std::int64_t, ConnectionId>> feigned;
    for (const auto& [connection, errand] : m_errands) {
        if (errand.feignedUntilMs != 0 && (now || errand.feignedUntilMs <= nowMs)) {
            feigned.emplace_back(errand.feignedUntilMs, connection);
        }
    }
    // The earliest first, and a tick's worth: those left are still due, and so ring the loop's timer at once.
    if (!now && feigned.size() > kMostFeignedPerTick) {
        std::ranges::nth_element(feigned, feigned.begin() + kMostFeignedPerTick);
        feigned.resize(kMostFeignedPerTick);
    }
    for (const auto& [due, connection] : feigned) answer(connection, "no", false);
    while (!m_busy.empty()) {
        const ConnectionId connection = m_busy.front();
        m_busy.pop_front();
        answer(connection, std::nullopt, true);
    }
    StartWaitingWork();
}

void Server::FinishWork() {
    while (!m_errands.empty() || !m_uploads.empty()) {
        m_workers.AwaitIdle();
        AnswerFinishedWork(true);
    }
}

std::optional<std::int64_t> Server::NextDueMs() const {
    std::optional<std::int64_t> due;
    for (const auto& [connection, errand] : m_errands) {
        if (errand.feignedUntilMs != 0 && (!due || errand.feignedUntilMs < *due)) due = errand.feignedUntilMs;
    }
    return due;
}

std::int64_t Server::GuessWait(ConnectionId connection, const std::string& phone) const {
    const std::int64_t now = base::TickMilliseconds();
    const std::int64_t byConnection = m_guesses.SecondsLeft(ConnectionKey(connection), now);
    return phone.empty() ? byConnection : std::max(byConnection, m_guesses.SecondsLeft(PhoneKey(phone), now));
}

void Server::NoteWrongGuess(ConnectionId connection, const std::string& phone) {
    const std::int64_t now = base::TickMilliseconds();
    m_guesses.NoteTry(ConnectionKey(connection), now);
    if (!phone.empty()) m_guesses.NoteTry(PhoneKey(phone), now);
}

void Server::ForgetWrongGuesses(const std::string& phone) {
    m_guesses.Forget(PhoneKey(phone));
}

std::int64_t Server::NewAccountWait(ConnectionId connection) const {
    const std::int64_t now = base::TickMilliseconds();
    return std::max(m_newAccounts.SecondsLeft(ConnectionKey(connection), now), m_newAccountsInAll.SecondsLeft(now));
}

void Server::NoteNewAccount(ConnectionId connection) {
    const std::int64_t now = base::TickMilliseconds();
    m_newAccounts.NoteTry(ConnectionKey(connection), now);
    m_newAccountsInAll.Note(now);
}

void Server::TickThrottles() {
    const std::int64_t now = base::TickMilliseconds();
    if (now - m_lastPruneMs < kPruneEveryMs) return;
    m_lastPruneMs = now;
    m_guesses.Prune(now);
    m_newAccounts.Prune(now);
    m_codeRequests.Prune(now);
    m_codeGuesses.Prune(now);
    // A connection that the server closed itself may never be reported gone.
    std::erase_if(m_asked, [this](const auto& entry) { return m_switchboard.Find(entry.first) == nullptr; });
    std::erase_if(m_codeRefusals, [this](const auto& entry) { return m_switchboard.Find(entry.first) == nullptr; });
    std::erase_if(m_smsCodes, [now](const auto& entry) { return now - entry.second.sentMs >= kSmsCodeLastsMs; });
}

/// The stand-in has no gateway: it prints the message, one line, where whoever started it reads it. A phone has one
/// code at a time, which a text a minute at most carries: asked for again, it sends the same code while that is good,
/// so that nobody else's asking takes from its owner the code that they have read.
void Server::OnSendSmsCode(const Call& call) {
    const std::string phone = call.body.ReadString();
    if (!IsPhoneNumber(phone)) return;
    const std::int64_t now = base::TickMilliseconds();
    // A form asks again only after its countdown, so a connection that goes on asking while it is refused is a
    // flood: it is told a few times, and then closed, with whatever it had sent behind, so that its requests stop
    // costing the loop what the players at the tables need of it.
    const auto refuse = [&](std::string_view what, std::int64_t seconds) {
        if (++m_codeRefusals[call.connection] > kMostCodeRefusals) {
            m_switchboard.NoteRefusal("connection " + std::to_string(call.connection) +
                                      ": codes asked for while refused");
            return Close(call.connection);
        }
        Answer(call, Message(Reply::kResetPassword).Int(kFailure).Text(AfterWait(what, seconds)));
    };
    const auto known = m_smsCodes.find(phone);
    if (known != m_smsCodes.end() && now - known->second.sentMs < Ms(kCodeEvery)) {
        return refuse("验证码已发送", (known->second.sentMs + Ms(kCodeEvery) - now + 999) / 1000);
    }
    if (const std::int64_t wait =
            std::max(m_codeRequests.SecondsLeft(ConnectionKey(call.connection), now), m_codesInAll.SecondsLeft(now));
        wait > 0) {
        return refuse("获取验证码过于频繁", wait);
    }
    m_codeRefusals.erase(call.connection);
    m_codeRequests.NoteTry(ConnectionKey(call.connection), now);
    m_codesInAll.Note(now);
    SmsCode& sent = m_smsCodes[phone];
    const bool good = now - sent.sentMs < kSmsCodeLastsMs && sent.wrongTries < kMostWrongCodes;
    if (sent.code.empty() || !good) {
        constexpr std::size_t kDigits = 6;
        sent = {RandomDigits(kDigits), now, 0};
    }
    sent.sentMs = now;
    std::cerr << "landlord-standin: text message to " << phone << ": the code is " << sent.code << std::endl;
}

// A code is used up with the change that it allowed, and comes back if that change is taken back.
void Server::SpendSmsCode(const std::string& phone) {
    const auto sent = m_smsCodes.find(phone);
    if (sent == m_smsCodes.end()) return;
    m_work.spentCodes.try_emplace(phone, sent->second);
    m_smsCodes.erase(sent);
}

std::optional<std::string> Server::CodeRefusal(const Call& call, const std::string& phone, const std::string& code) {
    const std::int64_t now = base::TickMilliseconds();
    const std::string connection = ConnectionKey(call.connection);
    const auto sent = m_smsCodes.find(phone);
    if (m_finished && m_finished->connection == call.connection && sent != m_smsCodes.end() &&
        sent->second.code == code) {
        return std::nullopt;
    }
    if (const std::int64_t wait = m_codeGuesses.SecondsLeft(connection, now); wait > 0) {
        return AfterWait("尝试次数过多", wait);
    }
    const auto wrong = [&] {
        m_codeGuesses.NoteTry(connection, now);
        return "验证码错误";
    };
    if (sent == m_smsCodes.end()) return wrong();
    SmsCode& known = sent->second;
    if (now - known.sentMs >= kSmsCodeLastsMs || known.wrongTries >= kMostWrongCodes) return "验证码已失效，请重新获取";
    if (known.code == code) return std::nullopt;
    ++known.wrongTries;
    return wrong();
}

std::string Server::SmsCodeFor(const std::string& phone) const {
    const auto sent = m_smsCodes.find(phone);
    return sent == m_smsCodes.end() ? "" : sent->second.code;
}

}  // namespace standin
