/*
 * Drives the upload of a player's own picture from the request sent to the address adopted and
 * reported to the hall. A loopback server plays the upload service, so the tests can read the raw
 * request, choose the reply and hold it back. `m_avatarUpload` carries the state between steps:
 * `wanted` while the upload waits for a login, `inFlight` once it has started. The later tests cut
 * the hall connection before or during the upload.
 */
#include "engine/FileUtils.h"
#include "foundation/UserData.h"
#include "rules/LandlordMain.h"
#include "support/ScenarioTest.h"
#include "support/http/LoopbackHttpServer.h"

namespace {

using namespace support;
using namespace std::string_literals;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class AvatarUploads : public ScenarioTest {
protected:
    AvatarUploads() {
        LogIn();
        // The suffix makes a `std::string` of the full length; as a plain literal the picture
        // would end at its zero byte. That byte and the line break show whether the form is sent
        // unchanged.
        engine::FileUtils::writeFile(picture, "\xFF\xD8\0\r\nphoto"s);
        AllowMiss(picture);
        g_MyUserData->SetLocalHeader(picture);
        // Set after `LogIn`, because a login names an upload address of its own and would replace
        // this one.
        Controller().m_avatarUpload.url = web.url("/upload");
        // Drops the requests and tips of the login, so that the tests count only their own.
        ForgetHistory();
    }

    // The reply has to be in place before the upload starts. A failed `ASSERT_TRUE` leaves only
    // this helper, not the test that called it.
    void Upload(const std::string& reply) {
        web.serve("/upload", reply);
        Controller().PushUserHeaderImg();
        ASSERT_TRUE(FinishHttpRequests());
        Step();
    }

    LoopbackHttpServer web;
    const std::string picture = DataFolder() / "photo.jpg";
};

TEST_F(AvatarUploads, SendsTheFormByteForByteAndAdoptsTheAddress) {
    g_MyUserData->SetID(1234567);
    const std::string address = web.url("/heads/me.jpg");
    Upload(R"({"ret": 0, "data": ")" + address + "\"}");

    const std::string boundary = "----------------VqlrfuHeowgcxlVl9ASi1bVfOBZjhq";
    // Each part opens with two dashes before the boundary; the last line of the body adds two more
    // after it, which ends the form.
    const std::string part = "--" + boundary + "\r\nContent-Disposition: form-data; ";
    const std::string plain = "\r\nContent-Type: text/plain; charset=\"utf-8\"\r\n\r\n";
    const auto request = web.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_THAT(request.headers,
                HasSubstr("Content-Type:multipart/form-data;charset=utf-8;boundary=" + boundary + "\r\n"));
    // The field `avatar` occurs twice, first as plain text and then as the file itself. The last
    // literal needs the `s` suffix for the same zero byte as in the fixture.
    EXPECT_EQ(request.body, part + "name=\"avatar\"" + plain + "aaaccc.jpg\r\n" +                          //
                                part + "name=\"uid\"" + plain + "1234567\r\n" +                            //
                                part + "name=\"session\"" + plain + Server().Player()->session + "\r\n" +  //
                                part + "name=\"md5\"" + plain + "e28fa64a9014c5f2eb924beabd0773f3\r\n" +   //
                                part + "name=\"avatar\"; filename=\"fileuserrealheader_1_Landlord_1234567\"\r\n" +
                                "Content-Type: image/jpeg\r\n\r\n\xFF\xD8\0\r\nphoto\r\n--"s + boundary + "--\r\n");

    EXPECT_EQ(g_MyUserData->GetHeadUrl(), address);
    EXPECT_EQ(CLandlordMain::instance()->GetHostPlayer()->m_headerId, 0);
    EXPECT_FALSE(Controller().m_avatarUpload.inFlight);
    EXPECT_THAT(Tips(), Contains("上传成功"));
    EXPECT_THAT(LastRequest(Request::kReportAvatar).Body(), HasSubstr(address));
}

TEST_F(AvatarUploads, AReplyWithoutSuccessAndAWebAddressChangesNothing) {
    const std::string before = g_MyUserData->GetHeadUrl();
    // Success takes the number 0 in `ret` and a web address in `data`. The text "0" is not enough,
    // nor is a missing `ret`, and a relative path is refused even with `ret` 0.
    for (const char* reply :
         {R"({"ret": 1, "data": "http://host/a.jpg"})", R"({"data": "http://host/a.jpg"})",
          R"({"ret": "failed", "data": "http://host/a.jpg"})", R"({"ret": "0", "data": "http://host/a.jpg"})",
          R"({"ret": 0})", R"({"ret": 0, "data": "../TQUserDefault.xml"})", "[0]", "not JSON"}) {
        Upload(reply);
        EXPECT_EQ(g_MyUserData->GetHeadUrl(), before) << reply;
        EXPECT_TRUE(Controller().m_avatarUpload.inFlight) << reply;
    }
    // Checked after the loop, so it covers all the replies together.
    EXPECT_THAT(Tips(), IsEmpty());
    EXPECT_THAT(Requests(Request::kReportAvatar), IsEmpty());
}

TEST_F(AvatarUploads, AReplyCannotDeleteAFileOutsideTheCache) {
    // The picture lies directly in the data folder, so a cache name built from `/../photo.jpg` in
    // a folder one level below would point at it.
    Upload(R"({"ret": 0, "data": ")" + web.url("/../photo.jpg") + "\"}");
    Upload(R"({"ret": 0, "data": ")" + web.url("/..") + "\"}");
    EXPECT_TRUE(std::filesystem::exists(picture));
}

TEST_F(AvatarUploads, AnUnreadablePictureIsNotSent) {
    std::filesystem::remove(picture);
    Upload("{}");
    // The file is read before anything is sent, so the prepared reply is never fetched and the
    // upload does not count as started.
    EXPECT_THAT(web.requests(), IsEmpty());
    EXPECT_FALSE(Controller().m_avatarUpload.inFlight);
}

TEST_F(AvatarUploads, WithoutTheHallItWaitsForTheNextLogin) {
    // Replaces the few bytes of the fixture by a real picture, as this upload goes to the game
    // server's own endpoint.
    std::filesystem::copy_file(engine::FileUtils::getInstance()->fullPathForFilename("Common/backdrop.jpg"), picture,
                               std::filesystem::copy_options::overwrite_existing);
    Server().Cut(Channel::kHall);
    // Without this wait the upload could start while the client still believes it is logged in,
    // and `wanted` would not be set.
    WaitUntil([] { return Controller().GetHallLoginStatus() == HallStatus::kLost; });
    Controller().PushUserHeaderImg();
    EXPECT_TRUE(Controller().m_avatarUpload.wanted);

    WaitForText("上传成功");
    EXPECT_FALSE(Controller().m_avatarUpload.wanted);
    EXPECT_THAT(web.requests(), IsEmpty());  // The new login has named the stand-in's own endpoint.
    // Which takes a picture only under the session of its account.
    WaitUntil([this] { return Server().Player()->HasOwnPicture(); });
    // `avatarUrl` is a full address; cutting off the server's base leaves the path that
    // `ServeHttp` takes.
    EXPECT_EQ(Server().ServeHttp(Server().Player()->avatarUrl.substr(Server().Url("").size())).body,
              engine::asText(*engine::FileUtils::getInstance()->readFile(picture)));
}

TEST_F(AvatarUploads, AnUploadThatEndsWhileTheHallIsAwayIsReportedOnceAfterTheLogin) {
    const std::string address = web.url("/heads/me.jpg");
    // The reply is withheld until `release`, which fixes the order: the request arrives, the hall
    // is lost, and only then does the upload end.
    web.serveReply("/upload", {.body = R"({"ret": 0, "data": ")" + address + "\"}", .withheld = true});
    Controller().PushUserHeaderImg();
    WaitUntil([&] { return !web.requests().empty(); }, "the upload");
    Server().Cut(Channel::kHall);
    WaitUntil([] { return Controller().GetHallLoginStatus() == HallStatus::kLost; });
    web.release();
    ASSERT_TRUE(FinishHttpRequests());
    Step();
    // The upload itself has succeeded, so the player is told at once; only the report to the hall
    // has to wait for the login.
    EXPECT_THAT(Tips(), Contains("上传成功"));

    const int userId = g_MyUserData->GetID();
    WaitUntil([&] { return Server().ViewAccount(userId)->avatarUrl == address; }, "the report of the address");
    // Leaves time for a second report or a late network tip to appear before both are ruled out.
    Settle();
    EXPECT_THAT(Tips(), Not(Contains("网络无法连接, 请检查网络")));
    EXPECT_THAT(Requests(Request::kReportAvatar), SizeIs(1));
    EXPECT_EQ(g_MyUserData->GetHeadUrl(), address);
    EXPECT_EQ(CLandlordMain::instance()->GetHostPlayer()->m_headerId, 0);
}

}  // namespace
