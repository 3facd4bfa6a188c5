/*
 * Builds the sign-up board for a new guest and writes the choices made on it straight into the
 * host player's record. `init` loads the picture pack before `InitView` lays out the controls,
 * wipes what the previous account left and gives a first name. After that the touch handlers
 * change the record and redraw their part of the board. The confirm button reads the name box once
 * more and starts the guest login if a name is there. The die and the name box share the nickname,
 * and `m_rolling` keeps a tap from starting a second roll during the first.
 */
#include "login/VisitorFirstLogin.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "app/Model.h"
#include "app/Popups.h"
#include "app/VantaMain.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "foundation/CirSprite.h"
#include "foundation/GameEngine.h"
#include "foundation/UserData.h"
#include "login/AlterScene.h"
#include "rules/GameLogic.h"
#include "rules/LandlordMain.h"
#include "widgets/ButtonFeedback.h"

using engine::EditBox;
using engine::TouchPhase;
using engine::Widget;
using layout::kVisitorLogin;

namespace {

constexpr char kPack[] = "VisitorLogin";
// `UpdateUserHeaderImg` finds the previous avatar by this name when it replaces it.
constexpr char kAvatarName[] = "VisitorCirHeader";

constexpr int kAvatarZOrder = 100;
// Above the avatar, so that the transparent change button gets the touch.
constexpr int kAvatarButtonZOrder = 200;

constexpr int kFirstAvatar = 3;
constexpr int kLongestNickName = 40;
constexpr engine::Color3 kNickNameColor{231, 223, 235};

struct BuiltInName {
    const char* simplified;
    const char* traditional;
};

// One number ties together the faces, the `dice_N.png` pictures and the names: face N stands for
// `kNames[N - 1]`. A further face needs both a picture and a name.
constexpr int kDieFaces = 6;
constexpr BuiltInName kNames[kDieFaces] = {
    {"西门吹雪", "西門吹雪"}, {"叶孤城", "葉孤城"},     {"天山雪莲", "天山雪蓮"},
    {"天外飞仙", "天外飛仙"}, {"华府书童", "華府書童"}, {"斗地主英雄", "鬥地主英雄"},
};
// The six faces together take 6/30, or 0.2 seconds.
constexpr float kSecondsPerFace = 1.0F / 30;

using model::HostPlayer;

int RandomFace() {
    CGameLogic::GetInstance();  // Seeds the generator, which a new player's first roll may be the first to use.
    // The remainder is 0 to 5, so the face is 1 to 6: a random 13 leaves 1 and gives face 2.
    return std::rand() % kDieFaces + 1;
}

std::string DieFrame(int face) {
    return "VisitorLogin/dice_" + std::to_string(face) + ".png";
}

std::vector<engine::SpriteFrame> RollFrames() {
    std::vector<engine::SpriteFrame> frames;
    for (int face = 1; face <= kDieFaces; ++face) {
        // A face whose picture cannot be loaded is left out, which makes the roll shorter but does
        // not stop it.
        if (const auto frame = loadPicture(DieFrame(face), engine::PictureKind::kFrame)) frames.push_back(*frame);
    }
    return frames;
}

/// Without the spaces around it: a name of spaces alone is no name.
std::string TypedName(const EditBox& box) {
    const std::string text = box.getText();
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // Must come before the `substr` below, which throws when its start is `npos`.
    if (first == std::string::npos) return {};
    // For two spaces, "Li" and two more spaces, the first letter is at 2 and the last at 3, so 3 -
    // 2 + 1 = 2 characters are kept. Spaces inside a name stay.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Skips a missing button, so callers need not test what the layout gave them.
void SetFrame(engine::Button* button, const std::string& frame) {
    if (button) button->loadTextures(frame, frame, {}, engine::PictureKind::kFrame);
}

}  // namespace

CVisitorFirstLogin* CVisitorFirstLogin::create() {
    return CreatePopup<CVisitorFirstLogin>({});
}

bool CVisitorFirstLogin::init() {
    if (!CPopuLayer::init()) return false;
    // Before `InitView`, whose die and sex buttons take their pictures from this pack. `cleanup`
    // unloads it under the same name.
    CLandVantaMain::instance()->LoadPackTexture(kPack);
    InitView();
    return true;
}

void CVisitorFirstLogin::cleanup() {
    CLandVantaMain::instance()->UnLoadPackTexture(kPack);
    CLandVantaMain::instance()->RemoveSpriteTexture(m_background);
    CPopuLayer::cleanup();
}

void CVisitorFirstLogin::InitView() {
    m_board = AddNodeCom(kVisitorLogin, "VisitorLoginNode", this);
    // Without the board nothing else is built, and the record keeps its old values.
    if (!m_board) return;
    m_background = AddSpriteCom(kVisitorLogin, "VisitorBG", m_board);

    m_avatarTemplate = AddSpriteCom(kVisitorLogin, "UserHeader", m_board);
    if (m_avatarTemplate) m_avatarTemplate->setVisible(false);
    // The account to be made starts with nothing of the one before, whose name and photo are still in the records.
    HostPlayer().SetNickName("");
    HostPlayer().m_headerId = kFirstAvatar;
    g_MyUserData->setHeaderID(kFirstAvatar);
    g_MyUserData->SetLocalHeader("");
    // Draws from `g_MyUserData`, so it has to follow the resets above.
    UpdateUserHeaderImg();
    const auto changeAvatar = std::bind_front(&CVisitorFirstLogin::OnChangeHeaderCallBack, this);
    if (engine::Button* button = AddButtonCom(kVisitorLogin, "ChangeHeaderBtn", changeAvatar, m_board)) {
        button->setLocalZOrder(kAvatarButtonZOrder);
        // Invisible but still there to be touched: the player sees the avatar beneath it and taps
        // this.
        button->setOpacity(0);
    }

    m_female = AddSexOption(kFemale, "FemaleBtn", "FemaleCheck");
    m_male = AddSexOption(kMale, "MaleBtn", "MaleCheck");
    AddNickNameBox();
    AddButtonCom(kVisitorLogin, "SureBtn", std::bind_front(&CVisitorFirstLogin::OnBtnCallBack, this), m_board);
    // Needs both options in place. It also puts the default sex into the record, in case the
    // player never touches the buttons.
    UpdateUserSex();
    // A name to start from, one that the die gives too, so that a player in a hurry has one of their own.
    OnDieLanded(RandomFace());
}

CVisitorFirstLogin::SexOption CVisitorFirstLogin::AddSexOption(Sex sex, const char* button, const char* mark) {
    const auto choose = std::bind_front(&CVisitorFirstLogin::OnChangeSexCallBack, this);
    const SexOption option{AddButtonCom(kVisitorLogin, button, choose, m_board),
                           AddSpriteCom(kVisitorLogin, mark, m_board)};
    // `OnChangeSexCallBack` serves both buttons and learns from this tag which one was tapped.
    if (option.button) option.button->setTag(sex);
    return option;
}

void CVisitorFirstLogin::AddNickNameBox() {
    engine::Sprite* ground = AddSpriteCom(kVisitorLogin, "NickNameBG", m_board);
    m_nickNameBox = AddEditBoxCom(kVisitorLogin, "NickNameInput", m_board);
    if (m_nickNameBox) {
        m_nickNameBox->setDelegate(this);
        m_nickNameBox->setFontColor(kNickNameColor);
        m_nickNameBox->setInputMode(EditBox::InputMode::kSingleLine);
        m_nickNameBox->setInputFlag(EditBox::InputFlag::kInitialCapsWord);
        m_nickNameBox->setReturnKey(EditBox::ReturnKey::kDone);
        m_nickNameBox->setMaxLength(kLongestNickName);
    }
    // The die sits on the name's background, so without that there is no die and `m_die` stays
    // null.
    if (!ground) return;
    const auto roll = std::bind_front(&CVisitorFirstLogin::OnNameRandSelectCallBack, this);
    m_die = AddButtonCom(kVisitorLogin, "ShaiZi", roll, ground);
}

void CVisitorFirstLogin::UpdateUserHeaderImg() {
    // The template is made only when the board exists, so this check covers `m_board` too.
    if (!m_avatarTemplate) return;
    // The old avatar goes first; otherwise each change would leave one more picture on the board.
    m_board->removeChildByName(kAvatarName);
    m_avatar = CreateUserHeader(*g_MyUserData, m_avatarTemplate->getPosition(), m_avatarTemplate->getBoundingBox().size,
                                m_board);
    if (!m_avatar) return;
    m_avatar->setName(kAvatarName);
    m_avatar->setLocalZOrder(kAvatarZOrder);
}

void CVisitorFirstLogin::UpdateUserSex() {
    HostPlayer().m_sex = m_sex;
    const auto show = [](const SexOption& option, const std::string& name, bool chosen) {
        if (option.mark) option.mark->setVisible(chosen);
        // With the male option chosen, its button asks for "VisitorLogin/male_check.png" and the
        // female one for "VisitorLogin/female_uncheck.png".
        SetFrame(option.button, ReaderPicture("VisitorLogin/" + name + (chosen ? "_check.png" : "_uncheck.png")));
    };
    show(m_female, "female", m_sex == kFemale);
    show(m_male, "male", m_sex == kMale);
}

void CVisitorFirstLogin::AnimDiceOne(int face) {
    using namespace engine::act;
    // The face later indexes `kNames`, where 0 or 7 would fall outside the table.
    if (face < 1 || face > kDieFaces) return;
    engine::Sprite* rolling = engine::Sprite::createFromFrame(DieFrame(face));
    // With nothing to animate the result counts at once, which also clears `m_rolling`.
    if (!rolling || !m_die) return OnDieLanded(face);
    rolling->setPosition(m_die->getPosition());
    rolling->setScale(m_die->getScale());
    // Same parent as the die, so the copied position means the same place.
    m_die->getParent()->addChild(rolling);
    m_die->setVisible(false);
    // The die lands before the rolling sprite is removed, so there is no moment with neither on
    // the board.
    rolling->runAction(sequence(
        animate(RollFrames(), kSecondsPerFace), [this, face] { OnDieLanded(face); }, removeSelf()));
}

// Expects a face from 1 to 6; it does not check. `InitView` calls it directly to set the first
// name without a roll.
void CVisitorFirstLogin::OnDieLanded(int face) {
    m_rolling = false;
    if (m_die) m_die->setVisible(true);
    SetFrame(m_die, DieFrame(face));
    const BuiltInName& name = kNames[face - 1];
    HostPlayer().SetNickName(IsSimplifiedChinese() ? name.simplified : name.traditional);
    if (m_nickNameBox) m_nickNameBox->setText(HostPlayer().m_nickName);
}

void CVisitorFirstLogin::editBoxEditingDidEnd(EditBox* box) {
    // Stores the trimmed name but leaves the text in the box as it was typed.
    HostPlayer().SetNickName(TypedName(*box));
}

void CVisitorFirstLogin::OnChangeHeaderCallBack(Widget*, TouchPhase phase) {
    // The feedback goes to the avatar because the button itself is transparent.
    if (!ButtonReleased(m_avatar, phase, Feedback::kGrey)) return;
    CAlterScene* chooser = CAlterScene::create();
    if (!chooser) return;
    chooser->SetAlterType(CAlterScene::kGuestBoard);
    // The chooser's callback holds a reference to this board, so the board still exists when the
    // callback runs.
    chooser->SetCallBack([self = engine::Ref<CVisitorFirstLogin>(this)] { self->UpdateUserHeaderImg(); });
    OpenOnLadder(chooser, popups::kAvatarChooser);
}

void CVisitorFirstLogin::OnChangeSexCallBack(Widget* sender, TouchPhase phase) {
    // A tap on the sex already chosen gets its feedback but changes nothing.
    if (!ButtonReleased(sender, phase, Feedback::kGrey) || sender->getTag() == m_sex) return;
    m_sex = static_cast<Sex>(sender->getTag());
    UpdateUserSex();
}

void CVisitorFirstLogin::OnNameRandSelectCallBack(Widget* sender, TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kGrey) || m_rolling) return;
    // Set before the call, since `AnimDiceOne` may land at once and clear it. Set afterwards, it
    // would stay true and block later rolls.
    m_rolling = true;
    AnimDiceOne(RandomFace());
}

void CVisitorFirstLogin::OnBtnCallBack(Widget* sender, TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kGrey)) return;
    CLandVantaMain* controller = CLandVantaMain::instance();
    // The box has the last word: the die writes in it too, and a name can be wiped after it was given.
    if (m_nickNameBox) HostPlayer().SetNickName(TypedName(*m_nickNameBox));
    // Catches a name of spaces as well, since `TypedName` has turned it into an empty one.
    if (HostPlayer().m_nickName.empty())
        return controller->AddTipMsg(LocalizedIt("str_input_user_namt_tip"), kTipSeconds);
    // The lobby comes once the server has kept the account; until then the board stays, and a refusal leaves the
    // choices on it for the next tap.
    controller->AddTipMsgInprocess(LocalizedIt("str_anim_loging_tip"), kTipSeconds);
    controller->LoginGameByType(LoginType::kGuest);
}
