// Uploads the player's own picture, and makes the address it gets the avatar.
#include <sstream>
#include <string_view>
#include <utility>

#include "app/Localized.h"
#include "app/OperatorValues.h"
#include "app/VantaMain.h"
#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "engine/http/HttpClient.h"
#include "engine/platform/OpenUrl.h"
#include "foundation/CirSprite.h"
#include "foundation/JsonFields.h"
#include "foundation/OnlineImageSprite.h"
#include "foundation/UserData.h"
#include "halls/SumHall.h"
#include "net/StringUtil.h"
#include "protocol/NetSystem.h"
#include "rules/LandlordMain.h"

namespace {

// The header of the request names this text as it is. In the body each delimiter puts two more
// dashes before it, and the last one also has two after it; a mismatch would keep the receiver
// from splitting the form.
constexpr std::string_view kBoundary = "----------------VqlrfuHeowgcxlVl9ASi1bVfOBZjhq";

// The endpoint expects two parts named "avatar", and calls every picture a JPEG. It takes the picture only for the
// account whose session the form names.
std::string UploadForm(const std::string& userId, const std::string& fileName, const engine::Bytes& picture) {
    // The digest covers the decimal user id followed directly by the salt, with no separator. The
    // id must be the same text that goes into the "uid" part.
    const std::string digest = net::StringUtil::md5FromPHP32Bit(userId + GetOperatorValues().uploadSalt);
    const std::pair<std::string_view, std::string_view> textParts[] = {
        {"avatar", "aaaccc.jpg"}, {"uid", userId}, {"session", CNetSystem::instance()->Session()}, {"md5", digest}};
    std::ostringstream form;
    for (const auto& [name, text] : textParts) {
        form << "--" << kBoundary << "\r\n"
             << "Content-Disposition: form-data; name=\"" << name << "\"\r\n"
             << "Content-Type: text/plain; charset=\"utf-8\"\r\n\r\n"
             << text << "\r\n";
    }
    // The picture comes last, and its part differs from the text parts by having a file name and
    // an image type. The empty line after the headers and the line break before the closing
    // delimiter belong to the multipart format, not to the picture.
    form << "--" << kBoundary << "\r\n"
         << "Content-Disposition: form-data; name=\"avatar\"; filename=\"" << fileName << "\"\r\n"
         << "Content-Type: image/jpeg\r\n\r\n"
         << engine::asText(picture) << "\r\n--" << kBoundary << "--\r\n";
    return form.str();
}

void AdoptAvatar(const std::string& url) {
    // The endpoint gives a player the same address every time, so the cache may hold the picture before this one.
    OnlineImageSprite::DeleteImage(url);
    UpdateGlobalOnlineSprite(url);
    // The account and the host player's record at the table each keep the avatar id and address,
    // so both are changed together; otherwise the table and the other screens could show different
    // pictures.
    g_MyUserData->SetHeadUrl(url);
    g_MyUserData->setHeaderID(kOwnPictureAvatar);
    CLandlordPlayer* host = CLandlordMain::instance()->GetHostPlayer();
    host->m_headerId = kOwnPictureAvatar;
    host->m_headUrl = url;
}

}  // namespace

// An upload needs a local picture, the endpoint's address, a positive user id and a hall
// connection that is not lost. Without a picture nothing is noted; if one of the others is
// missing, the wish is remembered in the wanted flag for a later call.
void CLandVantaMain::PushUserHeaderImg() {
    const std::string path = g_MyUserData->GetLocalHeadUrl();
    if (path.empty()) return;
    if (m_avatarUpload.url.empty() || g_MyUserData->GetID() <= 0 || m_hallLoginStatus == HallStatus::kLost) {
        m_avatarUpload.wanted = true;
        return;
    }
    // The wish is dropped before the file is read, so a picture that is missing or empty does not
    // leave a request standing.
    m_avatarUpload.wanted = false;
    const auto picture = engine::FileUtils::getInstance()->readFile(path);
    if (!picture || picture->empty()) return;

    const std::string userId = std::to_string(g_MyUserData->GetID());
    // For game type 3 and user 1001 this is "fileuserrealheader_3_Landlord_1001". Nothing in it
    // changes from one upload to the next, and it has no extension.
    const std::string fileName =
        "fileuserrealheader_" + std::to_string(m_platInfo.gameType) + "_" + GetGameName() + "_" + userId;
    const std::string form = UploadForm(userId, fileName, *picture);
    engine::HttpClient* client = engine::HttpClient::getInstance();
    client->send({.url = m_avatarUpload.url,
                  .method = engine::HttpRequest::Method::kPost,
                  .headers = {"Content-Type:multipart/form-data;charset=utf-8;boundary=" + std::string(kBoundary)},
                  .body = engine::Bytes(form.begin(), form.end())},
                 [this, client](const engine::HttpResponse& response) { onPostCompleted(client, &response); });
    m_avatarUpload.inFlight = true;
}

// Each early return comes before AdoptAvatar, so a failed request or a refused picture leaves the
// present avatar in place.
void CLandVantaMain::onPostCompleted(engine::HttpClient*, const engine::HttpResponse* response) {
    if (!response || !response->succeeded) return;
    const Json::Value reply = engine::json::parse(engine::asText(response->body));
    const std::string url = JsonToString(reply, "data");
    // Only the number 0 is success: a text, such as "failed", is not.
    const bool succeeded = !engine::json::member(reply, "ret").isString() && JsonToInt(reply, "ret") == 0;
    // A reply such as {"ret":0,"data":"..."} passes only if its data is a web address. The text
    // "0" as ret is refused like any other text.
    if (!succeeded || !engine::isWebUrl(url)) return;

    AdoptAvatar(url);
    // Only the lobby is redrawn directly, and this must follow AdoptAvatar, which stores the new
    // address.
    if (CLandSumHall* lobby = GetSumHallScene()) lobby->UpdateUserHeader();
    m_avatarUpload.inFlight = false;
    AddTopTipMsg(LocalizedIt("str_upload_success"), kTipSeconds);
    // The upload went to a separate HTTP endpoint, so the game's own server still has to be told
    // the avatar id and the address.
    CNetSystem::instance()->RequestUploadUserHeader(kOwnPictureAvatar, url);
}
