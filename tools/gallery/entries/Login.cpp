// The login scene and the account popups.
#include "app/Popups.h"
#include "foundation/SVar.h"
#include "foundation/ServerWords.h"
#include "foundation/UserDefault.h"
#include "gallery/Gallery.h"
#include "login/BindAgenScene.h"
#include "login/PhoneLogin.h"
#include "login/RegisterScene.h"
#include "standin/Lobby.h"
#include "support/SamplePhoto.h"

using namespace gallery;

namespace {

// Brings the login scene or one of the account popups to the state to be pictured. The helpers
// build on each other: OpenChoices launches the game and waits for the login button,
// OpenPhoneLogin puts its popup over that, and OpenChooser goes through the guest board. Stored
// settings and withheld replies are arranged before the launch that they affect. A refusal is
// either the answer to a wrong password or, in ShowRefusal, a message pushed by hand.
void OpenChoices(support::Scenario& game) {
    game.Launch();
    game.WaitFor("ClientLoginBtn");
    game.Wait(0.6s);
}

void OpenGuestBoard(support::Scenario& game) {
    game.Launch();
    game.Tap("ClientLoginBtn");
}

void OpenChooser(support::Scenario& game) {
    OpenGuestBoard(game);
    game.Tap("ChangeHeaderBtn");
    game.Wait(0.5s);
}

// Not by its button, which only the mainland has.
void OpenPhoneLogin(support::Scenario& game) {
    OpenChoices(game);
    OpenOnLadder(CPhoneLogin::create(), popups::kPhoneLogin);
    game.Wait(0.5s);
}

// The agent number reaches the popup directly through the AgenID key, so nothing is arranged on
// the server for it. The entries pass 0 for a player without an agent and 8888 for a bound one.
void OpenAgentBinding(support::Scenario& game, int agentId) {
    game.LogIn();
    kfSVar data;
    data["AgenID"] = agentId;
    OpenOnLadder(CBindAgenScene::create(data), popups::kBindAgent);
    game.Wait(0.5s);
}

}  // namespace

GALLERY(login, flight) {
    game.Launch();
    game.Wait(1.6s);
}

GALLERY(login, loading) {
    // This must come before the launch: with the switches reply held back, the loading text stays
    // up long enough to be found.
    game.Server().Wire().Withhold(support::Reply::kSwitches);
    game.Launch();
    game.WaitFor("LoadText");
}

GALLERY(login, choices) {
    OpenChoices(game);
}

GALLERY(login, guest) {
    OpenGuestBoard(game);
    game.Tap("ShaiZi");
    game.Wait(0.5s);
}

/// The longest name the box takes, which must keep clear of the die.
GALLERY(login, guest_longest_name) {
    OpenGuestBoard(game);
    game.Type("NickNameInput", kLongestNickName);
    game.Wait(0.5s);
}

GALLERY(login, avatars) {
    OpenChooser(game);
}

GALLERY(login, photo) {
    OpenChooser(game);
    game.Tap("PhtotoBtn");
    // The picture is dropped only after the photo button has been tapped. The sample is written
    // into the game's data folder first, and the result of that call is what gets dropped.
    game.Desktop().Pictures().Drop(support::WriteSamplePhoto(game.DataFolder()));
    game.WaitFor("SureBoardBG");
    // Waits for the status tip to go, so that it does not lie over the board in the picture.
    game.WaitUntilGone(kStatusTipName);
}

GALLERY(login, phone) {
    OpenPhoneLogin(game);
    game.Type("AccountField", standin::kSamplePhone);
    game.Type("PasswordField", standin::kSamplePassword);
}

GALLERY(login, phone_without_number) {
    OpenPhoneLogin(game);
    game.Tap("Login");
    game.WaitFor(kStatusTipName);
    game.Wait(0.3s);
}

GALLERY(login, phone_refused) {
    OpenPhoneLogin(game);
    game.Type("AccountField", standin::kSamplePhone);
    game.Type("PasswordField", "wrong-password");
    game.Tap("Login");
    game.WaitForText(ServerWordsForReader("账号或密码错误"));  // The server's words, in the reader's script.
    game.Wait(0.3s);
}

// A returning player whose stored password the server refuses: the login waits behind its spinner for the guest.
GALLERY(login, stored_login_refused) {
    // The first login and quit make this a returning player. The settings are replaced while the
    // game is down, so that the next launch starts from the phone login with the wrong password.
    game.LogIn();
    game.Quit();
    game.SetSetting(setting::kLoginType, static_cast<int>(LoginType::kPhone));
    game.SetSetting(setting::kAccountName, standin::kSamplePhone);
    game.SetSetting(setting::kPassword, "wrong-password");
    game.Launch();
    game.WaitForText(ServerWordsForReader("账号或密码错误"));
    game.Wait(0.3s);
}

GALLERY(login, registration) {
    OpenPhoneLogin(game);
    game.Tap("Register");
    game.Wait(0.5s);
}

// The server's reason over the form, which keeps what was typed, and the code button counting down.
void ShowRefusal(support::Scenario& game, Request request, const char* reason) {
    // Intercept before the tap on Ensure, so that the request is already covered when the form
    // sends it.
    game.Server().Intercept(request);
    game.Type("AccountField", "13912345678");
    game.Tap("GetCode");
    game.Type("AuthCodeField", "123456");
    game.Type("PassWordField", "secret");
    game.Wait(2s);
    game.Tap("Ensure");
    // The refusal is pushed only once the request has arrived; sent sooner, it would answer
    // nothing.
    game.WaitUntil([&] { return !game.Requests(request).empty(); }, "the request");
    game.Push(Message(Reply::kRegisterOrBind).Int(1).Text(reason));
    game.WaitForText(ServerWordsForReader(reason));
    game.Wait(0.3s);
}

GALLERY(login, registration_code_sent) {
    OpenPhoneLogin(game);
    game.Tap("Register");
    game.Wait(0.5s);
    game.Type("AccountField", "13912345678");
    game.Tap("GetCode");
    game.Wait(1s);
}

GALLERY(login, registration_refused) {
    OpenPhoneLogin(game);
    game.Tap("Register");
    game.Wait(0.5s);
    ShowRefusal(game, Request::kRegisterAccount, "该手机号已被注册");
}

GALLERY(login, reset) {
    OpenPhoneLogin(game);
    game.Tap("ForgetPassWord");
    game.Type("AccountField", standin::kSamplePhone);
}

GALLERY(login, bind_phone) {
    game.LogIn();
    OpenOnLadder(CRegisterScene::create(CRegisterScene::kBind), popups::kRegister);
    game.Wait(0.5s);
}

GALLERY(login, bind_phone_refused) {
    game.LogIn();
    // Opens the player's profile board first, so that the binding form lies over it, unlike in
    // bind_phone.
    game.Tap("HeaderBtn");
    game.Wait(0.5s);
    OpenOnLadder(CRegisterScene::create(CRegisterScene::kBind), popups::kRegister);
    game.Wait(0.5s);
    ShowRefusal(game, Request::kBindAccount, "尝试次数过多，请30秒后再试");
}

GALLERY(login, agent) {
    OpenAgentBinding(game, 0);
}

GALLERY(login, agent_without_number) {
    OpenAgentBinding(game, 0);
    game.Tap("BindAgenBtn");
    game.WaitFor(kStatusTipName);
    game.Wait(0.3s);
}

GALLERY(login, agent_bound) {
    OpenAgentBinding(game, 8888);
}
