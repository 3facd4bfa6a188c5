/*
 * Builds the settlement board over the game room and carries out the player's choice of what to do
 * next. The order matters: `init` only loads textures and the layout, then the rows and
 * multipliers are filled in, and `LoadResultBoard` turns them into nodes once. Later changes to
 * the stored values do not reach labels already built. The button handlers reach the table through
 * `Room`, which relies on the board still being attached, so they look it up before removing the
 * board.
 */
#include "room/overlays/ResultBoard.h"

#include <functional>
#include <string>

#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "app/VantaMain.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "foundation/CirSprite.h"
#include "foundation/Format.h"
#include "foundation/GameEngine.h"
#include "foundation/UserData.h"
#include "protocol/NetSystem.h"
#include "room/LandlordGameRoom.h"
#include "room/overlays/AnimManager.h"
#include "room/overlays/LandlordAudioMusic.h"
#include "room/overlays/OverlayTexts.h"
#include "rules/LandlordMain.h"
#include "rules/RoomConfig.h"
#include "widgets/ButtonFeedback.h"

namespace {

// Avatar and frame are siblings in the container, so these orders put the avatar beneath its
// frame.
constexpr int kAvatarZOrder = 900;
constexpr int kAvatarFrameZOrder = 1000;
constexpr float kAvatarShareOfFrame = 0.88F;
constexpr int kNickNameLength = 12;
/// Between the start of the nickname and the role's icon.
constexpr float kNickNameWidth = 262;
constexpr int kRoleBannerPlays = 3;
// A spring multiplier of 0 or 1 is written as the "nothing" text, and 2 or more as a number.
constexpr int kLeastSpring = 2;
constexpr engine::Color3 kGainColor{248, 249, 17};
constexpr engine::Color3 kLossColor{39, 244, 71};

struct Banner {
    const char* titleFrame;
    const char* backArmature;
    const char* roleArmature;  // Without the script's suffix.
};

/// Breaking even counts as losing.
bool IsWin(int moneyChange) {
    return moneyChange > 0;
}

// Chosen by the row's own role and money: a landlord at -2000 gets `fla_lose` with `fla_dz_lose`,
// a farmer at 1000 gets `fla_win` with `fla_nm_win`.
Banner BannerOf(const playerResult_t& row) {
    const bool landlord = row.role == PlayerRole::kLandlord;
    if (IsWin(row.moneyChange)) {
        return landlord ? Banner{"GameResult/icon_dizhushengli_f.png", "fla_win", "fla_dz_win"}
                        : Banner{"GameResult/icon_nongminshengli_f.png", "fla_win", "fla_nm_win"};
    }
    return landlord ? Banner{"GameResult/icon_dizhushibai_f.png", "fla_lose", "fla_dz_lose"}
                    : Banner{"GameResult/icon_nongminshibai_f.png", "fla_lose", "fla_nm_lose"};
}

engine::Label* AddText(const std::string& name, std::string text, engine::Node* parent) {
    return Write(AddLabelGameResult(kNoIndex, name, parent), std::move(text));
}

void AddScore(int moneyChange, engine::Node* parent) {
    engine::Sprite* plate = AddSpriteGameResult(kNoIndex, "UserLostLabel", parent);
    AddText("IdenDesc", LocalizedIt("str_game_result_winlost"), plate);
    // The figure carries a minus sign for a loss but no plus for a gain: 1000 reads "1000" in the
    // gain colour, and 0 takes the loss colour.
    if (engine::Label* score = AddText("UserScore", std::to_string(moneyChange), plate)) {
        score->setColor(IsWin(moneyChange) ? kGainColor : kLossColor);
    }
}

}  // namespace

CResultBoard* CResultBoard::create(engine::Color4 /*color*/) {
    return CreatePopup<CResultBoard>("");
}

bool CResultBoard::init() {
    auto* controller = CLandVantaMain::instance();
    controller->LoadPackTexture("GameResult");
    controller->LoadPackTexture("bg_window", "Image/");
    controller->LoadGameReslutJsonPos();
    return true;
}

// Each unload here matches a load in `init`, with the same pack name and path; a pack added there
// needs its counterpart here.
void CResultBoard::cleanup() {
    CLandVantaMain::instance()->UnLoadPackTexture("GameResult");
    CLandVantaMain::instance()->UnLoadPackTexture("bg_window", "Image/");
    CPopuLayer::cleanup();
}

void CResultBoard::AddInfo(const playerResult_t& row) {
    // The predefined index is the array position, so a second row for the same index replaces the
    // first.
    if (row.preSeatId >= 0 && row.preSeatId < std::ssize(m_rows)) m_rows.at(row.preSeatId) = row;
}

void CResultBoard::SetResultInfo(int total, int bid, int bomb, int spring) {
    m_totalMultiple = total;
    m_bidMultiple = bid;
    m_bombMultiple = bomb;
    m_springMultiple = spring;
}

void CResultBoard::LoadResultBoard() {
    addChild(engine::ColorLayer::create({engine::color::kBlack, kDimAlpha}));
    m_container = AddNodeGameResult("NewResultNode", this);
    AddSpriteGameResult(kNoIndex, "ResultBG", m_container);
    AddButtons();
    AddBanner();
    AddMultipliers();
    for (int slot = 0; slot < std::ssize(m_rows); ++slot) AddRow(slot);

    // The music goes by the `m_lastWinMoney` of the player at predefined index 0, while the banner
    // goes by the row stored at that index. The two agree only if both hold the same hand's result
    // by now.
    const bool won = IsWin(CLandlordMain::instance()->GetPlayerbyPredefine(0)->m_lastWinMoney);
    CLandlordAudioMusic::instance()->PlayResultMusic(won ? ResultMusic::kWin : ResultMusic::kLose);
}

void CResultBoard::AddButtons() {
    AddButtonGameResult("CloseBtn", std::bind_front(&CResultBoard::OnQuitResult, this), m_container);
    engine::Node* corner = AddNodeGameResult("BtnExitNode", this);
    // The way back to the hall is offered only when `m_directPlayMode` is 0.
    if (CLandVantaMain::instance()->m_directPlayMode == 0) {
        AddButtonGameResult("ExitBtn", std::bind_front(&CResultBoard::OnReturnHall, this), corner);
    }
    // A viewer has no hand to continue, so the button and its lettering are left out.
    if (!g_MyUserData->getIsViewer()) {
        engine::Button* next =
            AddButtonGameResult("ContinueGameBtn", std::bind_front(&CResultBoard::OnContinueGame, this), m_container);
        AddSpriteGameResult(kNoIndex, "ContinueBtnFont", next);
    }
}

void CResultBoard::AddBanner() {
    engine::Sprite* title = AddSpriteGameResult(kNoIndex, "ResultTitle", m_container);
    if (!title) return;
    // The front row is predefined index 0, so the banner tells that player's result and not the
    // landlord's side in general.
    const Banner banner = BannerOf(m_rows.front());
    title->setSpriteFrame(banner.titleFrame);
    AddDragsJieSuan(title, banner.backArmature, kOwnPlayCount);
    // The script's suffix completes the name: `fla_dz_win` becomes `fla_dz_win_j` for simplified
    // characters and `fla_dz_win_f` otherwise.
    AddDragsJieSuan(title, std::string(banner.roleArmature).append(IsSimplifiedChinese() ? "_j" : "_f"),
                    kRoleBannerPlays);
    // The title sprite serves as the parent of the two armatures; its own picture is made
    // transparent.
    title->setOpacity(0);
}

void CResultBoard::AddMultipliers() {
    const auto add = [this](const char* name, const char* captionKey, const std::string& value) {
        AddText(name, LocalizedIt(captionKey) + value, m_container);
    };
    add("ZongBeiShuLabel", "str_game_result_zongbeishu", std::to_string(m_totalMultiple));
    add("BombBeiShuLabel", "str_game_result_zhadanbeishu", std::to_string(m_bombMultiple));
    add("JiaoFenBeiShuLabel", "str_game_result_jiaofenbeishu", std::to_string(m_bidMultiple));
    add("ChunTianBeiShuLabel", "str_game_result_chuntianbeishu",
        m_springMultiple < kLeastSpring ? LocalizedIt("str_game_result_nothing") : std::to_string(m_springMultiple));
}

void CResultBoard::AddRow(int slot) {
    const playerResult_t& row = m_rows.at(slot);
    // Layout entries for the rows count from 1 while slots count from 0, so slot 0 uses entry 1.
    // The avatar's node name below keeps the slot's number, giving "GameUserHeader0".
    engine::Sprite* frame = AddSpriteGameResult(slot + 1, "GameUserHeader", m_container);
    // Everything else in the row is placed by or attached to the frame, so without it the row is
    // skipped.
    if (!frame) return;
    frame->setLocalZOrder(kAvatarFrameZOrder);

    // A temporary user that carries just the two picture fields, because `CreateUserHeader` takes
    // user data and not a result row.
    CUserData user;
    user.SetHeadUrl(row.headUrl);
    user.setHeaderID(row.headerId);
    const engine::Size size = frame->getContentSize() * kAvatarShareOfFrame;
    if (CCirSprite* avatar = CreateUserHeader(user, frame->getPosition(), size, m_container)) {
        avatar->setLocalZOrder(kAvatarZOrder);
        avatar->setName("GameUserHeader" + std::to_string(slot));
    }

    if (engine::Sprite* role = AddSpriteGameResult(kNoIndex, "UserRoleLogo", frame)) {
        role->setSpriteFrame(row.role == PlayerRole::kLandlord ? "GameRoomPack/icon_dizhu.png"
                                                               : "GameRoomPack/icon_nongmin.png");
    }
    AddScore(row.moneyChange, frame);
    AddText("UserLevelName", row.levelName, frame);
    WriteWithin(AddLabelGameResult(kNoIndex, "UserNickName", frame), getSubNameZE(row.nickName, kNickNameLength),
                kNickNameWidth);
}

CLandlordGameRoom* CResultBoard::Room() const {
    // Null when the board has no parent or its parent is not the game room; callers check for
    // that.
    return dynamic_cast<CLandlordGameRoom*>(getParent());
}

void CResultBoard::OnContinueGame(engine::Widget* sender, engine::TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kScale)) return;
    // Fetched before `removeFromParent`, after which the parent is gone. Removal may also release
    // the board, so what follows it uses only locals and global objects, no members.
    CLandlordGameRoom* room = Room();
    if (room) {
        room->resetGameTableAll();
        room->ClearUserCard();
    }
    removeFromParent();

    auto* controller = CLandVantaMain::instance();
    // The exchange stands first so that the kicked flag is cleared whatever the mode is. A kicked
    // player in mode 1 asks for a quick start; in any other mode the flag is used up and the ready
    // branch is tried instead.
    if (std::exchange(controller->m_kickedFromRoom, false) && controller->m_directPlayMode == 1) {
        // Set first: a request refused on the spot clears it again.
        g_RoomConfig.setQuickStart(true);
        CNetSystem::instance()->RequireLandlordQuickStart();
    } else if (!room || room->ReachesServer()) {
        CNetSystem::instance()->UserReady();
    }
}

void CResultBoard::OnQuitResult(engine::Widget* sender, engine::TouchPhase phase) {
    if (ButtonReleased(sender, phase, Feedback::kScale)) Close();
}

// Unlike continuing, this sends nothing from here: a player gets the ready button to press later,
// while a viewer just has the cards cleared.
void CResultBoard::GoAway() {
    if (CLandlordGameRoom* room = Room()) {
        room->resetGameTable();
        if (g_MyUserData->getIsViewer()) {
            room->ClearUserCard();
        } else {
            room->AddReadyBtn();
        }
    }
    removeFromParent();
}

void CResultBoard::OnReturnHall(engine::Widget* sender, engine::TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kScale)) return;
    // The room connection is closed before the hall is entered. The table is not reset on this
    // path.
    CNetSystem::instance()->CloseRoomConnection();
    CLandVantaMain::instance()->JugleEnterSumHall(true);
    removeFromParent();
}

void CResultBoard::OnChangeTable(engine::Widget* sender, engine::TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kScale)) return;
    // The same steps as `GoAway`, but without the distinction for viewers: the ready button is
    // added for whoever presses.
    if (CLandlordGameRoom* room = Room()) {
        room->resetGameTable();
        room->AddReadyBtn();
    }
    removeFromParent();
}
