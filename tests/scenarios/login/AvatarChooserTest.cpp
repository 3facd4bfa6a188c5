/*
 * Drives the avatar chooser with taps and dropped pictures, then checks which head is marked and
 * what the server's player record holds. It is reached from the guest board before a login, where
 * the choice has to wait for that login, or opened directly for a logged-in player, where a
 * callback counts the changes. The helpers wait for boards to come and go, so a test can chain
 * them.
 */
#include "app/Popups.h"
#include "engine/ui/RadioButton.h"
#include "engine/ui/ScrollView.h"
#include "foundation/UserData.h"
#include "login/AlterScene.h"
#include "scenarios/login/LoginTest.h"
#include "support/SamplePhoto.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

class AvatarChooser : public LoginTest {
protected:
    void OpenFromGuestBoard() {
        Launch();
        Tap("ClientLoginBtn");
        Tap("ChangeHeaderBtn");
        Wait(0.5s);
    }

    void OpenAsProfile() {
        CAlterScene* chooser = CAlterScene::create();
        chooser->SetCallBack([this] { ++changes; });
        OpenOnLadder(chooser, popups::kAvatarChooser);
        Wait(0.5s);
    }

    void Choose(int avatarId) {
        auto* row = Get<engine::ScrollView>("HeaderSelector");
        // Brings the head within reach before the tap: id 3 scrolls to 50 percent, id 5 to about
        // 83.
        row->jumpToPercentHorizontal(avatarId * 100.0F / 6);
        Tap(FindAll("HeaderImg").at(avatarId));
    }

    // A list rather than one id, so that a test can tell no mark from several. An entry's place in
    // the row serves as its avatar id.
    std::vector<int> Selected() const {
        std::vector<int> selected;
        const auto entries = FindAll("HeaderImg");
        for (int id = 0; id < std::ssize(entries); ++id) {
            if (static_cast<engine::RadioButton*>(entries[id])->isSelected()) selected.push_back(id);
        }
        return selected;
    }

    void PickPhoto(const char* answer) {
        Tap("PhtotoBtn");
        // The drop has to follow the tap that asks for a picture.
        Desktop().Pictures().Drop(WriteSamplePhoto(DataFolder()));
        WaitFor("SureBoardBG");
        Tap(answer);
        WaitUntilGone("SureBoardBG");
    }

    void Close() {
        Tap(engine::Vec2(20, 20));
        WaitUntilGone("AlterBg");
    }

    void EnterAsGuest() {
        Close();
        Tap("VisitorBoard/SureBtn");
        WaitUntilLoggedIn();
        Wait(1s);
    }

    int changes = 0;
};

TEST_F(AvatarChooser, ANewGuestsPhotoIsUploadedAfterTheLogin) {
    OpenFromGuestBoard();
    PickPhoto("CancleBtn");
    EXPECT_THAT(Selected(), ElementsAre(3));
    PickPhoto("AlterNode/SureBtn");
    EXPECT_THAT(Selected(), ElementsAre(0));

    EnterAsGuest();
    // The upload follows the login, so the address may still be empty when EnterAsGuest returns.
    WaitUntil([&] { return !Server().Player()->avatarUrl.empty(); }, "the upload");
    EXPECT_EQ(Server().Player()->avatarId, kOwnPictureAvatar);
}

TEST_F(AvatarChooser, ABuiltInHeadCancelsTheUploadAndGoesWithTheLogin) {
    OpenFromGuestBoard();
    PickPhoto("AlterNode/SureBtn");
    Choose(5);
    EnterAsGuest();
    EXPECT_EQ(Server().Player()->avatarId, 5);
    EXPECT_EQ(Server().Player()->avatarUrl, "");
    EXPECT_THAT(Requests(Request::kChangeUserInfo), IsEmpty());
}

TEST_F(AvatarChooser, FromTheProfileEachChangeGoesToTheServer) {
    LogIn();
    OpenAsProfile();
    Choose(kOwnPictureAvatar);  // There is none yet.
    // Without a picture the tap is refused: head 4 keeps its mark and the callback stays silent.
    EXPECT_THAT(Selected(), ElementsAre(4));
    EXPECT_EQ(changes, 0);

    PickPhoto("AlterNode/SureBtn");
    WaitUntil([&] { return Server().Player()->avatarId == kOwnPictureAvatar; }, "the upload");
    for (const int avatarId : {2, kOwnPictureAvatar}) {
        Choose(avatarId);
        Settle();
        EXPECT_EQ(Server().Player()->avatarId, avatarId);
        EXPECT_EQ(Host().m_headerId, avatarId);
    }
    // The upload, head 2 and the return to the own picture make three; the refused first tap adds
    // none.
    EXPECT_EQ(changes, 3);
}

TEST_F(AvatarChooser, AnUnknownAvatarSelectsNothing) {
    LogIn();
    Host().m_headerId = 7;
    // Both records get the unknown id before the chooser opens.
    g_MyUserData->setHeaderID(7);
    OpenAsProfile();
    EXPECT_THAT(Selected(), IsEmpty());
    Choose(kOwnPictureAvatar);
    EXPECT_THAT(Selected(), IsEmpty());
    Choose(1);
    EXPECT_THAT(Selected(), ElementsAre(1));
}

TEST_F(AvatarChooser, ABadPictureIsReportedAndALateOneIgnored) {
    OpenFromGuestBoard();
    Tap("CameraBtn");
    Desktop().Pictures().Drop(DataFolder() / "nothing.jpg");
    WaitForText("Error In System");

    Tap("CameraBtn");
    // Closing comes before the drop, so the picture arrives with no chooser left to ask about it.
    Close();
    Desktop().Pictures().Drop(WriteSamplePhoto(DataFolder()));
    Wait(1s);
    EXPECT_FALSE(IsShown("SureBoardBG"));
}

}  // namespace
