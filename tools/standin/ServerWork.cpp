// What runs off the loop, and the throttles of guessing.
//
// A handler that needs a password's hash asks for it before it changes anything. The first time, the workers are
// given the work, and the request waits with the connection's later ones behind it, while the loop serves every other
// connection. Once the work is done, `Tick` runs the request again, as a request of its own that goes through the one
// record, and this time the handler finds the result and answers; then come the ones that waited behind it.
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
constexpr std::int64_t kSmsCodeLastsMs = 10 * 60'000;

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
    m_workers.Cancel(errand->second.ticket);
    m_errandTickets.erase(errand->second.ticket);
    m_errands.erase(errand);
}

void Server::ForgetConnection(ConnectionId connection) {
    DropErrand(connection);
    m_guesses.Forget(ConnectionKey(connection));
    m_registrations.Forget(ConnectionKey(connection));
}

std::optional<Workers::Result> Server::OffTheLoop(const Call& call, std::string what, Workers::Job job) {
    if (m_finished && m_finished->connection == call.connection && m_finished->what == what) {
        Workers::Result result = std::move(m_finished->result);
        m_finished.reset();
        return result;
    }
    const Workers::Ticket ticket = m_workers.Post(std::move(job));
    m_errandTickets.emplace(ticket, call.connection);
    m_errands.insert_or_assign(call.connection, Errand{ticket, std::move(what), std::string(m_servingFrame), {}});
    return std::nullopt;
}

std::optional<bool> Server::CheckPassword(const Call& call, const std::string& hash, const std::string& password) {
    const std::string& checked = IsSoundHash(hash) ? hash : m_decoyHash;
    auto result = OffTheLoop(call, "check " + checked + " " + password,
                             [checked, password] { return PasswordMatches(checked, password) ? "yes" : "no"; });
    if (!result) return std::nullopt;
    return *result == "yes" && &checked == &hash;
}

std::optional<std::string> Server::MakeHash(const Call& call, const std::string& password) {
    auto result = OffTheLoop(call, "hash " + password, [password] { return HashPassword(password); });
    if (!result) return std::nullopt;
    return result->value_or("");
}

void Server::AnswerFinishedWork() {
    for (auto& [ticket, result] : m_workers.TakeDone()) {
        if (FinishUpload(ticket, result)) continue;
        const auto owner = m_errandTickets.find(ticket);
        if (owner == m_errandTickets.end()) continue;
        const ConnectionId connection = owner->second;
        m_errandTickets.erase(owner);
        auto node = m_errands.extract(connection);
        if (node.empty() || !m_switchboard.Find(connection)) continue;
        Errand errand = std::move(node.mapped());
        m_finished = Finished{connection, std::move(errand.what), std::move(result)};
        Serve(connection, errand.request);
        m_finished.reset();
        ServeInTurn(connection, std::move(errand.later));
    }
}

void Server::FinishWork() {
    while (!m_errandTickets.empty() || !m_uploads.empty()) {
        m_workers.AwaitIdle();
        AnswerFinishedWork();
    }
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

std::int64_t Server::RegistrationWait(ConnectionId connection) const {
    return m_registrations.SecondsLeft(ConnectionKey(connection), base::TickMilliseconds());
}

void Server::NoteRegistration(ConnectionId connection) {
    m_registrations.NoteTry(ConnectionKey(connection), base::TickMilliseconds());
}

void Server::TickThrottles() {
    const std::int64_t now = base::TickMilliseconds();
    if (now - m_lastPruneMs < kPruneEveryMs) return;
    m_lastPruneMs = now;
    m_guesses.Prune(now);
    m_registrations.Prune(now);
    std::erase_if(m_smsCodes, [now](const auto& entry) { return now - entry.second.sentMs >= kSmsCodeLastsMs; });
}

/// The stand-in has no gateway: it prints the message, one line, where whoever started it reads it.
void Server::OnSendSmsCode(const Call& call) {
    const std::string phone = call.body.ReadString();
    if (!IsPhoneNumber(phone)) return;
    constexpr std::size_t kDigits = 6;
    SmsCode& sent = m_smsCodes[phone] = {RandomDigits(kDigits), base::TickMilliseconds()};
    std::cerr << "landlord-standin: text message to " << phone << ": the code is " << sent.code << std::endl;
}

// A code is used up with the change that it allowed, and comes back if that change is taken back.
void Server::SpendSmsCode(const std::string& phone) {
    const auto sent = m_smsCodes.find(phone);
    if (sent == m_smsCodes.end()) return;
    m_work.spentCodes.try_emplace(phone, sent->second);
    m_smsCodes.erase(sent);
}

bool Server::IsSmsCode(const std::string& phone, const std::string& code) const {
    const auto sent = m_smsCodes.find(phone);
    return sent != m_smsCodes.end() && !code.empty() && sent->second.code == code &&
           base::TickMilliseconds() - sent->second.sentMs < kSmsCodeLastsMs;
}

std::string Server::SmsCodeFor(const std::string& phone) const {
    const auto sent = m_smsCodes.find(phone);
    return sent == m_smsCodes.end() ? "" : sent->second.code;
}

}  // namespace standin
