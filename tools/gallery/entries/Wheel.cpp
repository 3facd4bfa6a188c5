// The lobby's rewards: the lucky wheel, the daily login reward and the anniversary letter.
#include "gallery/Gallery.h"
#include "protocol/Commands.h"

using namespace gallery;

namespace {

/// The wheel as the server describes it, with eight gifts of the counts given.
Message WheelInfo(std::int16_t freeSpins, std::initializer_list<int> counts) {
    // The fields are positional, so their order must stay as it is. Counts {200, 8} give a gift
    // count of 2, then 1, 1, 200, "" and 2, 1, 8, "". An empty list gives a count of 0 and no
    // gifts after it.
    Message info(Reply::kWheelInfo);
    info.Short(3).Short(freeSpins).Short(static_cast<std::int16_t>(counts.size()));
    int segment = 0;
    for (const int count : counts) info.Int(++segment).Short(1).Int(count).Text("");
    return info;
}

void OpenWheel(Scenario& game) {
    game.Tap("ZhuanPanBtn");
    game.Wait(1s);
}

}  // namespace

GALLERY(rewards, wheel) {
    game.LogIn();
    OpenWheel(game);
}

GALLERY(rewards, wheel_largest_gifts) {
    game.LogIn();
    // Pushed before the wheel is opened, so that it opens on these gifts.
    game.Push(WheelInfo(99, {99'999'999, 8'888'888, 500'000, 99'999, 12'345, 6'000, 200, 8}));
    OpenWheel(game);
}

GALLERY(rewards, wheel_without_gifts) {
    game.LogIn();
    game.Push(WheelInfo(0, {}));
    OpenWheel(game);
}

GALLERY(rewards, wheel_won) {
    game.LogIn();
    // Fixes the outcome of the spin, so the picture does not depend on a draw. It must be in place
    // before FreeBtn is tapped.
    game.Server().Intercept(
        Request::kWheelSpin,
        Message(Reply::kWheelSpin).Short(2).Byte(1).Int(1).Short(1).Int(8'888).Text("").Int64(18'888));
    OpenWheel(game);
    game.Tap("FreeBtn");
    game.Wait(4.3s);
}

GALLERY(rewards, wheel_turning) {
    game.LogIn();
    // Unlike in wheel_won, no reply is supplied here, so the picture shows the wheel still
    // turning.
    game.Server().Intercept(Request::kWheelSpin);
    OpenWheel(game);
    game.Tap("FreeBtn");
    game.Wait(1.5s);
}

GALLERY(rewards, daily_reward) {
    game.LogIn();
    game.Push(Message(Reply::kDailyReward).Int(7).Int(7'000).Int(17'000));
    game.Wait(1s);
}

GALLERY(rewards, anniversary) {
    game.LogIn();
    game.Tap("ZhouNianQingBtn");
    game.Wait(1s);
}

GALLERY(rewards, anniversary_claimed) {
    game.LogIn();
    game.Tap("ZhouNianQingBtn");
    game.Tap("GetCoinBtn");
    game.Wait(1s);
}
