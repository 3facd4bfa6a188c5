// The player's own profile board: a seasoned player's, a newcomer's, and one with every field as long as it gets.
#include <limits>
#include <string>

#include "app/VantaMain.h"
#include "foundation/UserData.h"
#include "foundation/UserDefault.h"
#include "gallery/Gallery.h"
#include "halls/SumHall.h"
#include "rules/LandlordMain.h"

using namespace gallery;

namespace {

constexpr int kLargest = std::numeric_limits<int>::max();
/// The backdrop takes this long to fade in.
constexpr Seconds kFadeIn = 3.2s;

// Expects a player who is already logged in and in the lobby.
void Open(Scenario& game) {
    game.Tap("HeaderBtn");
    game.Wait(kFadeIn);
}

}  // namespace

GALLERY(profile, own) {
    standin::Account& account = game.Server().GetLobby().newAccount;
    account.sex = standin::Profile::kFemale;
    account.avatarId = 2;
    account.coins = 286'400;
    account.experience = 5'320;
    account.level = 9;
    account.wins = 128;
    account.losses = 93;
    account.age = 28;
    // This is 26 hours, 3 minutes and 4 seconds, so every part of the time has a value.
    account.onlineSeconds = 93'784;
    account.facebook = "lin.meiyu";
    account.line = "meiyu_88";
    account.wechat = "lin-meiyu";
    account.momo = "牌品如人品";
    account.mustBind = true;
    game.LogIn();
    RenameHost(game, "林美玉");
    Open(game);
}

GALLERY(profile, own_empty) {
    game.LogIn();
    Open(game);
}

GALLERY(profile, own_longest) {
    standin::Account& account = game.Server().GetLobby().newAccount;
    account.coins = kLargest;
    account.experience = kLargest;
    account.level = 23;
    account.wins = kLargest;
    account.losses = kLargest;
    account.age = 120;
    account.onlineSeconds = kLargest;
    account.facebook = "Alexandra.Montgomery-Fitzwilliam.1988";
    account.line = "alexandra_montgomery_fitzwilliam";
    account.wechat = "wx_alexandra_montgomery_1988";
    account.momo = "人生如牌局，起手无好坏，全凭打得精";
    game.LogIn();
    // Set only after the login, which therefore still runs as usual, and before the board is
    // opened.
    game.SetSetting(setting::kLoginType, static_cast<int>(LoginType::kFacebook));
    RenameHost(game, "欧阳诸葛司马上官慕容东方");
    Open(game);
}

GALLERY(profile, own_longest_name) {
    game.LogIn();
    RenameHost(game, kLongestNickName);
    Open(game);
}

GALLERY(profile, own_editing) {
    game.LogIn();
    CLandlordMain::instance()->GetHostPlayer()->m_sex = standin::Profile::kMale;
    Open(game);
    // Typed into the open board and never submitted here, so the picture shows the edits still in
    // the fields.
    game.Type("NameTextField", "茶馆常客");
    game.Type("AgeTextField", "36");
    game.Type("WeChatTextField", "chaguan_changke");
    game.Tap("XingBieNvSel");
    game.Wait(1s);
}
