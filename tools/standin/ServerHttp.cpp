// The web side: pictures, the avatar upload and the payment page.
#include <charconv>
#include <fstream>
#include <iterator>

#include "net/StringUtil.h"
#include "standin/Json.h"
#include "standin/Server.h"

namespace standin {
namespace {

constexpr std::string_view kPicturePath = "/pictures/";
constexpr std::string_view kAvatarPath = "/avatars/";
/// As much as the web side of the program takes of a request: a phone's photo as it was taken.
constexpr std::size_t kLargestPicture = 10 << 20;
/// The client's form names its account and session in its first few hundred bytes, before the picture.
constexpr std::size_t kFieldsWithin = 4096;

const HttpResponse kNotFound{404, "text/plain", "not found\n"};

/// A page in each script: simplified for language 1, as the client has it, and traditional for the others.
struct Page {
    std::string_view simplified;
    std::string_view traditional;
};
constexpr Page kUnpaidPage{
    "<!doctype html><title>支付失败</title><h1>支付失败</h1><p>订单未能保存，没有到账。请稍后再打开本页。</p>\n",
    "<!doctype html><title>支付失敗</title><h1>支付失敗</h1><p>訂單未能保存，沒有到賬。請稍後再打開本頁。</p>\n"};
constexpr Page kPaidPage{
    "<!doctype html><title>支付成功</title><h1>支付成功</h1><p>这是模拟支付，没有扣款。金币已到账，请回到游戏。</p>\n",
    "<!doctype html><title>支付成功</title><h1>支付成功</h1><p>這是模擬支付，沒有扣款。金幣已到賬，請回到遊戲。</p>\n"};

/// Whether the address's query names a language other than simplified Chinese.
bool ReadsTraditional(std::string_view target) {
    constexpr std::string_view kLanguage = "language=";
    const std::size_t query = target.find('?');
    if (query == std::string_view::npos) return false;
    const std::size_t at = target.find(kLanguage, query);
    if (at == std::string_view::npos) return false;
    const std::string_view code = target.substr(at + kLanguage.size(), target.find('&', at) - at - kLanguage.size());
    return code != "1";
}

std::string InScript(const Page& page, bool traditional) {
    return std::string(traditional ? page.traditional : page.simplified);
}

/// The content of the first whole part of a multipart form whose headers hold `marker`; none when there is none.
std::optional<std::string_view> WholePart(std::string_view form, std::string_view marker) {
    constexpr std::string_view kBlankLine = "\r\n\r\n";
    const std::string delimiter = "\r\n" + std::string(form.substr(0, form.find("\r\n")));
    for (std::size_t start = 0; start < form.size();) {
        const std::size_t end = form.find(delimiter, start + 1);
        if (end == std::string_view::npos) break;
        const std::string_view part = form.substr(start, end - start);
        const std::size_t blank = part.find(kBlankLine);
        if (blank != std::string_view::npos && part.substr(0, blank).find(marker) != std::string_view::npos) {
            return part.substr(blank + kBlankLine.size());
        }
        start = end;
    }
    return std::nullopt;
}

std::string_view FormPart(std::string_view form, std::string_view marker) {
    return WholePart(form, marker).value_or(std::string_view());
}

HttpResponse UploadAnswer(const Json::Value& answer) {
    return {200, "application/json", ToText(answer)};
}

HttpResponse UploadRefused(int failure) {
    Json::Value refusal;
    refusal["ret"] = failure;
    return UploadAnswer(refusal);
}

}  // namespace

std::filesystem::path DefaultPictureFolder() {
    return LANDLORD_STANDIN_PICTURES;
}

std::string Server::Url(std::string_view path) const {
    return "http://" + m_options.host + ":" + std::to_string(m_options.httpPort) + std::string(path);
}

std::string Server::PictureUrl(const std::string& picture) const {
    return picture.empty() ? "" : Url(kPicturePath) + picture;
}

HttpResponse Server::ServeHttp(std::string_view target, std::string_view body) {
    const std::string path(target.substr(0, target.find('?')));
    if (path.starts_with(kPicturePath)) return ServePicture(path.substr(kPicturePath.size()));
    if (path.starts_with(kAvatarPath)) return ServeAvatar(path);
    if (path == kUploadPath) {
        // All on this thread, as a scenario wants it; the program's loop uses `PostUpload`.
        const std::optional<Upload> upload = AdmitUpload(body);
        if (!upload) return UploadRefused(kFailure);
        return ConcludeUpload(*upload, KeepPicture(std::make_shared<const std::string>(body), *upload, m_store)());
    }
    Begin(WorkOf::kRequest);
    const bool traditional = ReadsTraditional(target);
    HttpResponse response = ServePayment(path, traditional);
    if (!Conclude()) {
        // An order that cannot be kept as paid waits to be paid again.
        response = HttpResponse{503, "text/html; charset=utf-8", InScript(kUnpaidPage, traditional)};
    }
    m_switchboard.Flush();
    return response;
}

HttpResponse Server::ServePicture(const std::string& name) const {
    if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos || !name.ends_with(".png")) {
        return kNotFound;
    }
    std::ifstream file(m_options.pictureFolder / name, std::ios::binary);
    if (!file) return kNotFound;
    return {200, "image/png", {std::istreambuf_iterator<char>(file), {}}};
}

HttpResponse Server::ServeAvatar(const std::string& path) const {
    std::optional<std::string> picture;
    try {
        picture = m_store->Avatar(path);
    } catch (const StoreError&) {
        return {503, "text/plain", "cannot be read now\n"};
    }
    if (!picture) return kNotFound;
    return {200, "image/jpeg", std::move(*picture)};
}

/// An upload is for the account of the session that it names. The signature's salt is public, so it tells nothing.
std::optional<Server::Upload> Server::AdmitUpload(std::string_view form) {
    // The fields come before the picture, which is not searched here.
    const std::string_view fields = form.substr(0, kFieldsWithin);
    const std::string userId(FormPart(fields, "name=\"uid\""));
    const Account* owner = Uploader(userId, FormPart(fields, "name=\"session\""));
    const bool signedRight =
        FormPart(fields, "name=\"md5\"") == net::StringUtil::md5FromPHP32Bit(userId + m_options.uploadSalt);
    if (!owner || !signedRight) return std::nullopt;
    // The client caches pictures by file name, so each upload gets a new one.
    // The picture's own transaction keeps the serial, so that no commit on the loop waits for its pages.
    const bool serialSaved = m_lastSerial == m_savedSerial;
    const int serial = ++m_lastSerial;
    if (serialSaved) m_savedSerial = serial;
    return Upload{owner->id, serial, Store::AvatarPath(owner->id, serial), AvatarPathOf(owner->avatarUrl)};
}

Workers::Job Server::KeepPicture(std::shared_ptr<const std::string> form, Upload upload, std::shared_ptr<Store> store) {
    return [form = std::move(form), upload = std::move(upload), store = std::move(store)] {
        const std::string_view picture = FormPart(*form, "filename=");
        if (picture.empty() || picture.size() > kLargestPicture) return std::string();
        try {
            store->PutAvatar(upload, picture);
        } catch (const StoreError&) {
            return std::string();  // The upload is refused, and the client may try again.
        }
        return upload.path;
    };
}

HttpResponse Server::ConcludeUpload(const Upload& upload, const Workers::Result& kept) const {
    if (!kept || kept->empty()) return UploadRefused(kFailure);
    Json::Value answer;
    answer["ret"] = kSuccess;
    answer["data"] = Url(upload.path);
    return UploadAnswer(answer);
}

std::variant<HttpResponse, Server::UploadTicket> Server::PostUpload(std::string form) {
    const std::optional<Upload> upload = AdmitUpload(form);
    if (!upload) return UploadRefused(kFailure);
    const Workers::Ticket ticket =
        m_workers.Post(KeepPicture(std::make_shared<const std::string>(std::move(form)), *upload, m_store));
    m_uploads.emplace(ticket, *upload);
    return ticket;
}

bool Server::FinishUpload(Workers::Ticket ticket, const Workers::Result& result) {
    const auto node = m_uploads.extract(ticket);
    if (node.empty()) return false;
    m_uploadAnswers.emplace_back(ticket, ConcludeUpload(node.mapped(), result));
    return true;
}

const Account* Server::Uploader(std::string_view userId, std::string_view session) const {
    int id = 0;
    const auto [end, error] = std::from_chars(userId.data(), userId.data() + userId.size(), id);
    const Account* owner = error == std::errc() && end == userId.data() + userId.size() ? ViewAccount(id) : nullptr;
    return owner && !owner->session.empty() && session == owner->session ? owner : nullptr;
}

UploadVerdict Server::ScreenUpload(std::string_view path, std::string_view bodySoFar) const {
    if (path != kUploadPath) return {};
    const std::string_view fields = bodySoFar.substr(0, kFieldsWithin);
    const auto userId = WholePart(fields, "name=\"uid\"");
    const auto session = WholePart(fields, "name=\"session\"");
    if (userId && session) {
        if (Uploader(*userId, *session)) return {.passed = true};
        return {.refusal = UploadRefused(kFailure)};
    }
    if (bodySoFar.size() >= kFieldsWithin) return {.refusal = UploadRefused(kFailure)};
    return {};
}

/// Opening an order's page pays for it.
HttpResponse Server::ServePayment(const std::string& path, bool traditional) {
    NoteOrder(path);
    const auto order = m_webOrders.extract(path);
    if (order.empty()) return kNotFound;
    Deliver(*Lookup(order.mapped().userId), order.mapped().productId, Reply::kRechargePushed);
    return {200, "text/html; charset=utf-8", InScript(kPaidPage, traditional)};
}

}  // namespace standin
