/*
 * Shows what a login earned and, on leaving, tells the current scene about it. InitView reads the
 * record into the labels and keeps the amount in m_rewardMoney, because the record is not at hand
 * when the popup closes. The end of a touch asks for the closing, and GoAway carries it out: it
 * dismisses the popup, then turns to the lobby or the game hall.
 */
#include "rewards/LoginReward.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "app/LayoutBuilders.h"
#include "app/VantaMain.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "foundation/GameEngine.h"
#include "foundation/SVar.h"
#include "halls/GameHall.h"
#include "halls/SumHall.h"

namespace {

constexpr const char* kPacks[] = {"UpLevel", "LevelIconLogo", "LevelIconFont"};
constexpr char kPackFolder[] = "Pack/";

std::string RewardText(int coins) {
    // Widened before abs, since the lowest int has no positive counterpart in an int. The sign is
    // set apart: 500 reads "+500", -500 reads "-500" and 0 has none.
    const std::string magnitude = std::to_string(std::abs(static_cast<long long>(coins)));
    const std::string sign = coins > 0 ? "+" : coins < 0 ? "-" : "";
    return sign + magnitude + ReaderText(" 金币", " 金幣");
}

void Write(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

/// The day lines stand on the board's sunburst, which is nearly as light as they are.
constexpr engine::Color4 kOutline{engine::Color3::hex(0x3a0d12), 255};
constexpr float kOutlineWidth = 3;

// Hands the label back, null included, so that the call can stand inside Write.
engine::Label* Outlined(engine::Label* label) {
    if (label) label->setOutline(kOutline, kOutlineWidth);
    return label;
}

}  // namespace

CLoginReward* CLoginReward::create(kfSVar& info) {
    return CreatePopup<CLoginReward>("", info);
}

bool CLoginReward::init(kfSVar& info) {
    if (!CPopuLayer::init()) return false;
    m_rewardMoney = 0;
    // Loaded before InitView, whose sprites may draw on these packs, and unloaded again in
    // cleanup.
    for (const char* pack : kPacks) CLandVantaMain::instance()->LoadPackTexture(pack, kPackFolder);
    InitView(info);
    return true;
}

void CLoginReward::cleanup() {
    for (const char* pack : kPacks) CLandVantaMain::instance()->UnLoadPackTexture(pack, kPackFolder);
    CLandVantaMain::instance()->RemoveSpriteTexture(m_bgSprite);
    CPopuLayer::cleanup();
}

void CLoginReward::InitView(kfSVar& info) {
    const std::string& file = layout::kRoomUpLevel;
    m_centerNode = AddNodeCom(file, "LevelUpNode", this);
    // On this early return m_rewardMoney is still 0, and that is what the lobby would be given.
    if (!m_centerNode) return;
    m_bgSprite = AddSpriteCom(file, "UpLevelBG", m_centerNode);
    AddSpriteCom(file, "UpLevelTitle", m_centerNode);

    const int reward = info["RewardMoney"].ToInt();
    Write(AddLabelCom(file, "RewardMoney", m_centerNode), RewardText(reward));
    m_rewardMoney = reward;
    Write(Outlined(AddLabelCom(file, "LoginConDesc", m_centerNode)),
          ReaderText("连续登录 ", "連續登入 ") + std::to_string(info["LoginDate"].ToInt()) + " 天");
    Outlined(AddLabelCom(file, "LoginConDescBottom", m_centerNode));
}

bool CLoginReward::onTouchBegan(const engine::Touch& /*touch*/) {
    return true;
}

void CLoginReward::onTouchMoved(const engine::Touch& /*touch*/) {}

void CLoginReward::onTouchEnded(const engine::Touch& /*touch*/) {
    // Where the touch ends does not matter here, on the board or beside it.
    Close();
}

void CLoginReward::GoAway() {
    // Only the first touch counts; the popup still takes touches while it zooms out.
    if (std::exchange(m_closing, true)) return;
    // The members are still read below, which relies on the popup outliving this call while it
    // zooms out.
    DismissIt(this);
    CLandVantaMain* controller = CLandVantaMain::instance();
    // The lobby is given the amount to add, the game hall is only told to update its money, and in
    // another scene the popup just closes.
    if (controller->GetSceneType() == SceneType::kSumHall) {
        if (CLandSumHall* lobby = controller->GetSumHallScene()) lobby->AddEveryDateMoney(m_rewardMoney);
    } else if (controller->GetSceneType() == SceneType::kGameHall) {
        if (CLandGameHall* hall = controller->GetGameHallScene()) hall->UpdateMoney();
    }
}

void CLoginReward::onTouchCancelled(const engine::Touch& /*touch*/) {}
