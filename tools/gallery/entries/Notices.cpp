// The notices and prompts of the lobby and the table: the match prize, the story, the update prompt, the quit question,
// the announcement and the activity notice.
#include <limits>

#include "app/VantaMain.h"
#include "foundation/UserDefault.h"
#include "gallery/Gallery.h"
#include "standin/Lobby.h"

using namespace gallery;

namespace {

// Raises each notice by the shortest road that leads to it. Prizes are pushed to the client as a
// finished message, the story and the update prompt follow from settings and lobby values put in
// place before the game starts or logs in, and the announcement and activity boards are opened by
// their lobby buttons. Anything set on the lobby therefore has to come before LogIn or Launch.
constexpr int kLargest = std::numeric_limits<int>::max();

// No match has to be played for this. The order of the fields is that of the message: rank is the
// third number and count the fifth, followed by the name in both scripts as JSON and the address
// of the picture.
void PushPrize(Scenario& game, int rank, int count, const standin::Bilingual& name, const std::string& picture) {
    game.Push(Message(Reply::kRoomMatchOver)
                  .Int(1)
                  .Int(1)
                  .Int(rank)
                  .Int(7)
                  .Int(count)
                  .Text(name.ToJson())
                  .Text(game.Server().Url("/pictures/" + picture)));
    game.Wait(2s);
}

// Stores the guest login and launches, instead of calling LogIn, and then waits for the story
// itself.
void ShowStory(Scenario& game) {
    game.Server().GetLobby().dailyReward = 0;
    game.SetSetting(setting::kIsFirstLogin, 0);
    game.SetSetting(setting::kLoginType, static_cast<int>(LoginType::kGuest));
    game.Launch();
    game.WaitFor("MainJuQing");
    game.Wait(2s);
}

void ShowUpdate(Scenario& game, bool forced) {
    game.Server().GetLobby().newVersion = standin::NewVersion::Sample(forced);
    game.LogIn();
    game.WaitFor("UpdateCenterNode");
    game.Wait(1s);
}

void OpenNotice(Scenario& game, std::string_view button) {
    game.Tap(button);
    game.Wait(1s);
}

}  // namespace

GALLERY(notices, match_prize) {
    game.SitDown(1);
    PushPrize(game, 3, 1, {"龙井茶礼盒", "龍井茶禮盒"}, "tea.png");
}

GALLERY(notices, match_prize_longest) {
    game.LogIn();
    // Rank and count both run to ten digits, 2147483647, beside the longest name.
    PushPrize(game, kLargest, kLargest,
              {"全新旗舰折叠屏智能手机至尊典藏版礼盒套装", "全新旗艦摺疊屏智能手機至尊典藏版禮盒套裝"}, "phone.png");
}

GALLERY(notices, match_prize_without_picture) {
    game.LogIn();
    PushPrize(game, 48, 1, {"1000金币", "1000金幣"}, "missing.png");
}

GALLERY(notices, story) {
    ShowStory(game);
}

GALLERY(notices, story_not_again) {
    ShowStory(game);
    game.Tap("BtnSelect");
    game.Wait(1s);
}

GALLERY(notices, update_optional) {
    ShowUpdate(game, false);
}

GALLERY(notices, update_forced) {
    ShowUpdate(game, true);
}

GALLERY(notices, quit_question) {
    game.Launch();
    game.WaitFor("ClientLoginBtn");
    // Back is pressed on the login scene, so no account is needed.
    game.PressBack();
    game.Wait(1s);
}

GALLERY(notices, announcement) {
    game.LogIn();
    OpenNotice(game, "GongGaoBtn");
}

GALLERY(notices, announcement_short) {
    game.Server().GetLobby().announcement = {"今晚21点限时赛开赛", "今晚21點限時賽開賽"};
    game.LogIn();
    OpenNotice(game, "GongGaoBtn");
}

GALLERY(notices, announcement_empty) {
    game.Server().GetLobby().announcement = {};
    game.LogIn();
    OpenNotice(game, "GongGaoBtn");
}

GALLERY(notices, announcement_longest) {
    game.Server().GetLobby().announcement = {
        "尊敬的玩家：为了给您带来更好的游戏体验，服务器将于本周三凌晨2点至6点停机维护，期间无法登录游戏。"
        "维护完成后，所有玩家均可领取3000金币补偿。新版本将增加夜场限时赛、一键整理手牌和断线自动重连等功能，"
        "敬请期待！如有疑问，请通过游戏内的帮助页面联系客服，我们会尽快为您处理。祝您游戏愉快，把把都是好牌！",
        "尊敬的玩家：為了給您帶來更好的遊戲體驗，服務器將於本週三凌晨2點至6點停機維護，期間無法登入遊戲。"
        "維護完成後，所有玩家均可領取3000金幣補償。新版本將增加夜場限時賽、一鍵整理手牌和斷線自動重連等功能，"
        "敬請期待！如有疑問，請通過遊戲內的幫助頁面聯繫客服，我們會盡快為您處理。祝您遊戲愉快，把把都是好牌！"};
    game.LogIn();
    OpenNotice(game, "GongGaoBtn");
}

GALLERY(notices, activity) {
    game.LogIn();
    OpenNotice(game, "ActionsBtn");
}
