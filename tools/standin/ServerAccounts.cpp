// Logins and the account's own data.
#include <algorithm>
#include <iostream>

#include "base/Clock.h"
#include "standin/Json.h"
#include "standin/Password.h"
#include "standin/ProfileFields.h"
#include "standin/Secret.h"
#include "standin/Server.h"

namespace standin {
namespace {

constexpr int kFirstUserId = 100'001;
constexpr int kLoggedInElsewhere = 800;

/// Keeps every packet that carries a profile far below the packet size.
constexpr std::size_t kLongestText = 512;

std::string Bounded(std::string text) {
    if (text.size() > kLongestText) text.clear();
    return text;
}

std::string ReadText(kfBnetPacket& body) {
    return Bounded(body.ReadString());
}

/// The name of somebody who has not chosen one: short enough for the narrowest name box, and told apart by the last
/// digits of the id.
std::string NameOfOwn(int userId) {
    constexpr int kDigits = 4;
    const std::string id = std::to_string(userId);
    return "牌友" + id.substr(id.size() > kDigits ? id.size() - kDigits : 0);
}

Message Status(Reply reply, int status, std::string_view text) {
    return Message(reply).Int(status).Text(text);
}

constexpr std::string_view kWrongCode = "验证码错误";
constexpr std::string_view kTooManyTries = "尝试次数过多";
constexpr std::string_view kTooManyAccounts = "新建账号过于频繁";

Message AccountData(const Account& who) {
    Message message(Reply::kAccountData);
    message.Int(who.avatarId).Int(who.id).Int(who.coins).Text(who.nickname).Text(who.session).Int(who.sex);
    message.Text(who.avatarUrl).Int64(0).Int64(0).Byte(0).Short(who.age).Short(who.countryId).Int(who.onlineSeconds);
    WriteSocialAccounts(message, who);
    return message;
}

}  // namespace

Account& Server::CreateAccount() {
    Account& account = NewAccount();
    m_watched.insert(account.id);
    return account;
}

Account& Server::NewAccount() {
    const int id = kFirstUserId + static_cast<int>(m_accounts.size());
    Account& account = m_accounts[id] = m_lobby.newAccount;
    account.id = id;
    constexpr std::size_t kSessionDigits = 20;
    account.session = RandomDigits(kSessionDigits);
    if (account.nickname.empty()) account.nickname = NameOfOwn(id);
    Touch(account);
    return account;
}

void Server::CreateSampleAccount() {
    Account& account = NewAccount();
    account.phone = kSamplePhone;
    // Every new store has the sample account, and a test makes many: its hash is made once a process.
    static const std::string kSampleHash = HashPassword(kSamplePassword);
    account.passwordHash = kSampleHash;
    account.nickname = "茶亭主人";
    account.coins = 288'000;
    account.points = 6'600;
    account.experience = 2'600;
    account.level = LevelFor(account.experience);
    account.wins = 212;
    account.losses = 160;
    for (const PrizeRow& row : m_lobby.matches.front().prizes) {
        account.prizes.push_back({++m_lastSerial, row.firstPlace, row.item});
    }
}

Account* Server::FindAccount(int userId) {
    Account* account = Lookup(userId);
    if (account) m_watched.insert(userId);
    return account;
}

const Account* Server::ViewAccount(int userId) const {
    const auto found = m_accounts.find(userId);
    return found == m_accounts.end() ? nullptr : &found->second;
}

Account* Server::FindAccountBy(std::string Account::*field, const std::string& value) {
    if (value.empty()) return nullptr;
    const auto matches = [&](int id) {
        const auto found = m_accounts.find(id);
        return found != m_accounts.end() && found->second.*field == value ? &found->second : nullptr;
    };
    // The index has the accounts as they were committed; one that changed since is touched or watched.
    const auto index = std::ranges::find(m_indexes, field, &Index::field);
    if (const auto filed = index->ids.find(value); filed != index->ids.end()) {
        for (const int id : filed->second) {
            if (Account* account = matches(id)) return Lookup(account->id);
        }
    }
    for (const std::set<int>* pending : {&m_touched, &m_watched}) {
        for (const int id : *pending) {
            if (Account* account = matches(id)) return Lookup(account->id);
        }
    }
    return nullptr;
}

void Server::LogIn(ConnectionId connection, Account& account, Reply result) {
    const ConnectionId former = m_switchboard.ConnectionOf(account.id, Channel::kHall);
    if (former != kNoConnection && former != connection) {
        m_switchboard.Send(former, Status(Reply::kKick, kLoggedInElsewhere, "账号已在别处登录"));
        CountPlayTime(former);
        ChangePeer(former)->userId = 0;
    }
    CountPlayTime(connection);
    Peer& peer = *ChangePeer(connection);
    peer.userId = m_lastUserId = account.id;
    peer.playedUntilMs = base::TickMilliseconds();
    account.ranking = MasterPlace(account);

    m_switchboard.Send(connection, Status(result, kSuccess, "登录成功"));
    m_switchboard.Send(connection, AccountData(account));
    if (account.mustBind && account.phone.empty()) m_switchboard.Send(connection, Message(Reply::kNeedBind));
    Welcome(connection, account);
}

void Server::OnGuestLogin(const Call& call) {
    call.body.ReadByte();
    const std::string deviceId = ReadText(call.body);
    const std::string nickname = ReadText(call.body);
    call.body.ReadInt();
    call.body.ReadInt();

    // The client sends the name that the player chose only with a device's first login, and the device's own name
    // with every later one. A device's name is nobody's choice, and the client would show it as a mere "guest" in
    // the lobby while the table showed it as it is; such a guest gets a name of their own, the same on every screen.
    Account* account = FindAccountBy(&Account::deviceId, deviceId);
    if (!account) {
        if (const std::int64_t wait = NewAccountWait(call.connection); wait > 0) {
            return Answer(call, Status(Reply::kLoginResult, kFailure, AfterWait(kTooManyAccounts, wait)));
        }
        NoteNewAccount(call.connection);
        account = &NewAccount();
        account->deviceId = deviceId;
        if (!nickname.empty() && !FindAccountBy(&Account::deviceName, nickname)) account->nickname = nickname;
        account->avatarId = call.body.ReadInt();
        account->sex = call.body.ReadInt();
    } else {
        account->deviceName = nickname;
        if (account->nickname == nickname) account->nickname = NameOfOwn(account->id);
    }
    LogIn(call.connection, *account, Reply::kLoginResult);
}

void Server::OnFacebookLogin(const Call& call) {
    const std::string facebookId = ReadText(call.body);
    if (facebookId.empty()) return Answer(call, Status(Reply::kLoginResult, kFailure, "授权失败"));

    Account* account = FindAccountBy(&Account::facebookId, facebookId);
    if (!account) {
        if (const std::int64_t wait = NewAccountWait(call.connection); wait > 0) {
            return Answer(call, Status(Reply::kLoginResult, kFailure, AfterWait(kTooManyAccounts, wait)));
        }
        NoteNewAccount(call.connection);
        account = &NewAccount();
        account->facebookId = facebookId;
        account->nickname = account->facebook = ReadText(call.body);
        account->sex = ReadText(call.body) == "female" ? Profile::kFemale : Profile::kMale;
    }
    LogIn(call.connection, *account, Reply::kLoginResult);
}

void Server::OnPhoneLogin(const Call& call) {
    const std::string phone = ReadText(call.body);
    const std::string password = ReadText(call.body);
    if (const std::int64_t wait = GuessWait(call.connection, phone); wait > 0) {
        return Answer(call, Status(Reply::kLoginResult, kFailure, AfterWait(kTooManyTries, wait)));
    }
    // A phone that nobody has is checked against a decoy, so that the answer takes as long as for one that somebody
    // has, and says the same.
    Account* account = FindAccountBy(&Account::phone, phone);
    const std::optional<bool> matches = CheckPassword(call, account ? account->passwordHash : std::string(), password);
    if (!matches) return;
    if (!*matches) {
        if (account && !account->passwordHash.empty() && !IsSoundHash(account->passwordHash)) {
            std::cerr << "landlord-standin: the password hash of account " << account->id
                      << " is damaged, and its phone login is refused" << std::endl;
        }
        NoteWrongGuess(call.connection, phone);
        return Answer(call, Status(Reply::kLoginResult, kFailure, "账号或密码错误"));
    }
    ForgetWrongGuesses(phone);
    LogIn(call.connection, *account, Reply::kLoginResult);
}

void Server::OnRegister(const Call& call) {
    AttachPhone(call, nullptr);
}

void Server::OnBind(const Call& call) {
    if (!call.account) return Answer(call, Status(Reply::kRegisterOrBind, kFailure, "请先登录"));
    AttachPhone(call, call.account);
}

/// Gives the phone number to the account, or to a new one. Until the code proves the phone, the answer is the same
/// whether somebody has it or not; a code that proves it and changes nothing stays good.
void Server::AttachPhone(const Call& call, Account* account) {
    const std::string phone = ReadText(call.body);
    const std::string code = ReadText(call.body);
    const std::string nickname = ReadText(call.body);
    const int avatarId = call.body.ReadInt();
    const int sex = call.body.ReadInt();
    const std::string password = ReadText(call.body);
    const auto refuse = [&](std::string_view why) { Answer(call, Status(Reply::kRegisterOrBind, kFailure, why)); };
    if (const std::int64_t wait = account ? 0 : NewAccountWait(call.connection); wait > 0) {
        return refuse(AfterWait(kTooManyAccounts, wait));
    }
    if (phone.empty() || password.empty()) return refuse(kWrongCode);
    if (const std::optional<std::string> refusal = CodeRefusal(call, phone, code)) return refuse(*refusal);
    if (FindAccountBy(&Account::phone, phone)) return refuse("该手机号已被注册");
    const std::optional<std::string> hash = MakeHash(call, password);
    if (!hash) return;
    if (hash->empty()) return refuse(kWrongCode);

    SpendSmsCode(phone);
    if (!account) {
        NoteNewAccount(call.connection);
        account = &NewAccount();
        if (!nickname.empty()) account->nickname = nickname;
        account->avatarId = avatarId;
        account->sex = sex;
    }
    account->phone = phone;
    account->passwordHash = *hash;
    LogIn(call.connection, *account, Reply::kRegisterOrBind);
    // The client asks for this only after a login result.
    OnPersonalInfo({call.connection, call.body, account});
}

/// A code sent to the phone proves the phone: the password guesses made at it do not hold up its owner's reset, and
/// until the code is right, the answer is the same whether somebody has the phone or not.
void Server::OnResetPassword(const Call& call) {
    const std::string phone = ReadText(call.body);
    const std::string code = ReadText(call.body);
    const std::string password = ReadText(call.body);
    const auto refuse = [&](std::string_view why) { Answer(call, Status(Reply::kResetPassword, kFailure, why)); };
    if (phone.empty() || password.empty()) return refuse(kWrongCode);
    if (const std::optional<std::string> refusal = CodeRefusal(call, phone, code)) return refuse(*refusal);
    Account* account = FindAccountBy(&Account::phone, phone);
    if (!account) return refuse("该手机号尚未注册");
    const std::optional<std::string> hash = MakeHash(call, password);
    if (!hash) return;
    if (hash->empty()) return refuse(kWrongCode);
    SpendSmsCode(phone);
    ForgetWrongGuesses(phone);
    account->passwordHash = *hash;
    Answer(call, Status(Reply::kResetPassword, kSuccess, "密码修改成功"));
}

void Server::OnChangeUserInfo(const Call& call) {
    Account& account = *call.account;
    account.avatarId = call.body.ReadInt();
    account.sex = call.body.ReadInt();
    if (std::string nickname = ReadText(call.body); !nickname.empty()) account.nickname = std::move(nickname);
    Answer(call, Status(Reply::kChangeUserInfo, kSuccess, ""));
}

void Server::OnChangeUserInfoJson(const Call& call) {
    const Json::Value changes = ParseObject(call.body.ReadString());
    Account& account = *call.account;
    ReadMember(changes, "countryid", account.countryId);
    ReadMember(changes, "age", account.age);
    ReadMember(changes, "sex", account.sex);
    for (const auto& [key, text] : {std::pair{"nickname", &account.nickname},
                                    {"facebook", &account.facebook},
                                    {"lineaccount", &account.line},
                                    {"wechat", &account.wechat},
                                    {"momo", &account.momo}}) {
        // A text too long for the packets, or an empty name, leaves what there was.
        std::string value = *text;
        ReadMember(changes, key, value);
        const bool refused = value.size() > kLongestText || (value.empty() && text == &account.nickname);
        if (!refused) *text = std::move(value);
    }
    // The client corrects the country unasked after a login, and any reply would show "changed" on the screen.
    if (changes.size() == 1 && changes.isMember("countryid")) return;
    Answer(call, Status(Reply::kChangeUserInfoJson, changes.empty() ? kFailure : kSuccess, ""));
}

void Server::OnPersonalInfo(const Call& call) {
    const Account& who = *call.account;
    Message message(Reply::kPersonalInfo);
    message.Int(who.wins).Int(who.losses).Int(who.points).Int(who.experience).Int(who.level).Int(who.iq);
    WritePersonalDetails(message.Int(who.bestMultiple).Int(who.bestWin).Int(MasterPlace(who)), who);
    Answer(call, message);
}

void Server::OnReportAvatar(const Call& call) {
    call.body.ReadByte();
    const std::string url = ReadText(call.body);
    if (!url.empty()) {
        call.account->avatarId = 0;
        call.account->avatarUrl = url;
        // The picture shown before, and any uploaded since and not shown, go with the next commit.
        KeepOnlyAvatarsInUse(*call.account, {});
    }
    Answer(call, Message(Reply::kReportAvatar).Byte(url.empty() ? kFailure : kSuccess));
}

void Server::OnBindAgent(const Call& call) {
    const int agentId = call.body.ReadInt();
    const bool known = std::ranges::count(m_lobby.agentIds, agentId) > 0;
    if (known) call.account->agentId = agentId;
    Answer(call, Message(Reply::kBindAgent).Int(known ? agentId : 0));
}

}  // namespace standin
