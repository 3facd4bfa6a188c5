// The slot machine at rest, turning, paying out and explaining itself. No screen opens it, so the gallery is its
// owner: it plays the game server's part and answers every bet a moment later.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "app/Popups.h"
#include "engine/Actions.h"
#include "foundation/GameEngine.h"
#include "foundation/PopuLayer.h"
#include "foundation/SVar.h"
#include "foundation/UserData.h"
#include "foundation/UserDefault.h"
#include "gallery/Gallery.h"
#include "slot/SlotPopu.h"

using namespace gallery;
using namespace engine::act;

namespace {

using Symbols = std::array<int, 3>;

/// Under the machine, which stands over a dimming layer, and under its help.
constexpr int kStageZOrder = 10000;
/// How long the pretended server takes to answer a bet.
constexpr float kAnswerSeconds = 0.4F;
/// A popup takes this long to zoom in.
constexpr Seconds kOpening = 0.5s;
/// From a result to the right reel's rest.
constexpr Seconds kReelsTurn = 5.5s;

/// From paytable id to multiplier.
std::map<int, int> Multipliers(int top = 1000) {
    std::map<int, int> multipliers{{1, top}, {2, 100}, {3, 50}, {4, 20}, {5, 10},
                                   {6, 8},   {7, 8},   {8, 5},  {9, 5},  {10, 5}};
    for (int id = 11; id <= 19; ++id) multipliers[id] = 3;
    for (int id = 20; id <= 22; ++id) multipliers[id] = 2;
    return multipliers;
}

/// The paytable's row that three symbols win, or nothing. Only A, B and C pay with a stranger among them.
std::optional<int> WinningRow(const Symbols& s) {
    if (s[0] == s[1] && s[1] == s[2]) return 1 + s[0];
    if (s[0] == s[1] && s[0] <= 2) return 11 + s[0];
    if (s[1] == s[2] && s[1] <= 2) return 14 + s[1];
    if (s[0] == s[2] && s[0] <= 2) return 17 + s[0];
    if (s[0] == s[1]) return 20;
    if (s[1] == s[2]) return 21;
    if (s[0] == s[2]) return 22;
    return std::nullopt;
}

const char* InScript(const char* simplified, const char* traditional) {
    return IsSimplifiedChinese() ? simplified : traditional;
}

/// The server's side of the machine: the coins, the draw and the payout.
struct Host {
    long coins = 0;
    std::map<int, int> multipliers = Multipliers();
    /// Results to give first, in order; then the draw.
    std::vector<Symbols> script;
    std::minstd_rand draw{20'250'101};
    engine::Ref<engine::Node> clock;

    Symbols Next() {
        if (!script.empty()) {
            const Symbols next = script.front();
            script.erase(script.begin());
            return next;
        }
        std::uniform_int_distribution<int> symbol(0, 9);
        return {symbol(draw), symbol(draw), symbol(draw)};
    }

    kfSVar Answer(int bet) {
        const Symbols symbols = Next();
        const std::optional<int> row = WinningRow(symbols);
        const long reward = row ? static_cast<long>(bet) * multipliers[*row] : 0;
        coins += reward - bet;
        kfSVar result;
        result["RewardMoney"] = reward;
        result["UserMoney"] = coins;
        result["IsShot"] = row ? 1 : 0;
        for (int reel = 0; reel < 3; ++reel) result["Value" + std::to_string(reel + 1)] = symbols[reel];
        return result;
    }
};

struct Opening {
    long coins = 50'000;
    int storedBet = 1000;
    int topMultiplier = 1000;
    std::vector<Symbols> script;
};

CSlotPopu* OpenMachine(Scenario& game, const Opening& opening) {
    game.LogIn();  // The machine belongs to the lobby.
    engine::Node* stage = OpenStage(game);
    // The machine's help has a z order of its own, which the stage must not cover.
    game.Get("GalleryStage")->setLocalZOrder(kStageZOrder);
    TQUserDefault::getInstance()->setIntegerForKey(setting::kSlotBet, opening.storedBet);

    auto host = std::make_shared<Host>();
    host->coins = opening.coins;
    host->multipliers = Multipliers(opening.topMultiplier);
    host->script = opening.script;
    host->clock = stage;
    g_MyUserData->SetMoney(opening.coins);

    CSlotPopu* machine = CSlotPopu::create();
    machine->setSpinCallback([host](int bet) {
        host->clock->runAction(sequence(delay(kAnswerSeconds), [host, bet] {
            // A machine that was closed meanwhile gets no answer.
            kfSVar result = host->Answer(bet);
            if (auto* open = GetChildFromRoot<CSlotPopu>(CSlotPopu::kName)) open->playSlotSuccess(result);
        }));
    });
    machine->setRewardMap(host->multipliers);
    machine->setHelpTitle(InScript("玩法说明", "玩法說明"));
    machine->setHelpContent1(InScript("三个图案停在中线上，与下表相符即中奖，奖金为下注乘以倍数。",
                                      "三個圖案停在中線上，與下表相符即中獎，獎金為下注乘以倍數。"));
    machine->setHelpContent2(InScript("当前头奖：%s 金币", "當前頭獎：%s 金幣"));
    machine->SetTouJiangFormat(InScript("头奖最高可赢 %d 金币", "頭獎最高可贏 %d 金幣"));
    machine->setUserMoney(opening.coins);
    OpenOnLadder(machine, popups::kSlotMachine);
    game.Wait(kOpening);
    return machine;
}

}  // namespace

GALLERY(slot, machine) {
    OpenMachine(game, {});
}

GALLERY(slot, machine_too_poor) {
    OpenMachine(game, {.coins = 100});
}

GALLERY(slot, machine_longest) {
    OpenMachine(game, {.coins = 2'147'483'647, .storedBet = 1'000'000, .topMultiplier = 999'999});
}

GALLERY(slot, spinning) {
    OpenMachine(game, {.script = {{0, 4, 9}}});
    game.Tap("SlotSpinBtn");
    game.Wait(2.6s);
}

/// The first bet of a series leaves the lit auto button usable, so that the series can be stopped at once.
GALLERY(slot, auto_spinning) {
    OpenMachine(game, {.script = {{3, 3, 5}, {6, 1, 8}}});
    game.Tap("SlotAutoBtn");
    game.Wait(2.6s);
}

GALLERY(slot, win) {
    OpenMachine(game, {.script = {{2, 2, 2}}});
    game.Tap("SlotSpinBtn");
    game.Wait(Seconds(kAnswerSeconds) + kReelsTurn + 0.6s);
}

GALLERY(slot, help) {
    OpenMachine(game, {});
    game.Tap("SlotHelp");
    game.Wait(kOpening);
}

GALLERY(slot, help_longest) {
    OpenMachine(game, {.coins = 2'147'483'647, .storedBet = 1'000'000, .topMultiplier = 999'999});
    game.Tap("SlotHelp");
    game.Wait(kOpening);
}
