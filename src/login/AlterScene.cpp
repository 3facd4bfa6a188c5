#include "login/AlterScene.h"

#include "app/LayoutBuilders.h"
#include "app/Model.h"
#include "app/Popups.h"
#include "app/VantaMain.h"
#include "app/platform/SysPublic.h"
#include "engine/TextureCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RadioButton.h"
#include "engine/ui/ScrollView.h"
#include "foundation/CirSprite.h"
#include "foundation/OnlineImageSprite.h"
#include "foundation/UserData.h"
#include "login/SureHeaderScene.h"
#include "protocol/NetSystem.h"
#include "rules/LandlordMain.h"
#include "widgets/ButtonFeedback.h"

using engine::RadioButton;
using engine::TouchPhase;
using engine::Widget;
using layout::kAlter;

namespace {

constexpr const char* kPacks[] = {"UserInfo", "SubPack/uploadIcon"};
constexpr char kSelectionFrame[] = "ZZHeader/icon_sel_touxiangkuang.png";

constexpr engine::Size kRowSize{2682, 322};
constexpr engine::Vec2 kFirstEntry{166, 166};
constexpr float kEntryPitch = 342;
constexpr float kEntryScale = 0.99F;
constexpr float kScrollLead = 120;

using model::HostPlayer;

}  // namespace

CAlterScene* CAlterScene::create() {
    return CreatePopup<CAlterScene>({});
}

bool CAlterScene::init() {
    if (!CPopuLayer::init()) return false;
    for (const char* pack : kPacks) CLandVantaMain::instance()->LoadPackTexture(pack);
    CLandVantaMain::instance()->LoadAlterSceneJsonPos();
    InitAlter();
    return true;
}

void CAlterScene::cleanup() {
    // The camera or the album may still answer.
    if (kfSysPublic* platform = kfSysPublic::existingInstance()) platform->DropImageCallBack();
    m_callBack = nullptr;
    for (const char* pack : kPacks) CLandVantaMain::instance()->UnLoadPackTexture(pack);
    CPopuLayer::cleanup();
}

void CAlterScene::onTouchEnded(const engine::Touch& touch) {
    if (IsTouchOutside(touch, m_background)) DismissIt(this);
}

void CAlterScene::OnCloseAlterButton(Widget* sender, TouchPhase phase) {
    if (ButtonReleased(sender, phase, Feedback::kFaint)) DismissIt(this);
}

void CAlterScene::InitAlter() {
    engine::Node* board = AddNodeCom(kAlter, "AlterNode", this);
    if (!board) return;
    m_background = AddImageViewCom(kAlter, "AlterBg", board);
    AddSpriteCom(kAlter, "AlterLabel", board);
    AddButtonCom(kAlter, "CameraBtn", std::bind_front(&CAlterScene::OnEnterPhotoButton, this), board);
    AddButtonCom(kAlter, "PhtotoBtn", std::bind_front(&CAlterScene::OnEnterImageButton, this), board);
    m_row = AddScrollViewCom(kAlter, "HeaderSelector", board);
    if (m_row) m_row->setBounceEnabled(true);
    UpdateUserHeaderSelect();
}

void CAlterScene::UpdateUserHeaderSelect() {
    if (!m_row) return;
    m_row->removeAllChildren();
    m_row->setInnerContainerSize(kRowSize);
    m_group = engine::RadioGroup::create();
    for (int id = kOwnPictureAvatar; id <= kBuiltInHeadCount; ++id) {
        m_group->addRadioButton(AddRadioButton(PictureOf(id), kFirstEntry + engine::Vec2(kEntryPitch * id, 0)));
    }
    m_group->setSelectionCallback(std::bind_front(&CAlterScene::PlayRadioCallBack, this));
    m_row->addChild(m_group);

    const int current = HostPlayer().m_headerId;
    m_muted = true;
    SelectEntry(current);
    m_muted = false;
    m_row->jumpToPercentHorizontal((kEntryPitch * current + kScrollLead) / kRowSize.width * 100);
}

std::string CAlterScene::PictureOf(int avatarId) const {
    if (avatarId != kOwnPictureAvatar) return "ZZHeader/touxiang_" + std::to_string(avatarId) + ".png";
    if (!m_photoPath.empty()) return m_photoPath;
    const OnlineImageSprite* downloaded = GetGlobalOnlineSprite();
    return downloaded ? downloaded->getImageName() : kDefaultHeadPicture;
}

RadioButton* CAlterScene::AddRadioButton(const std::string& picture, engine::Vec2 position) {
    RadioButton* entry = RadioButton::create(picture, kSelectionFrame);
    // An entry's index is its avatar id, so one whose picture cannot be read keeps its place.
    if (!entry) entry = RadioButton::create(kDefaultHeadPicture, kSelectionFrame);
    if (!entry) return nullptr;
    entry->setName("HeaderImg");
    entry->setZoomScale(0);
    entry->setScale(kEntryScale);
    entry->setContentSize(kOwnPictureSize);
    entry->setPosition(position);
    m_row->addChild(entry);
    return entry;
}

void CAlterScene::SelectEntry(int avatarId) {
    if (m_group->getButton(avatarId)) {
        m_group->setSelectedButton(avatarId);
    } else if (RadioButton* selected = m_group->getButton(m_group->getSelectedButtonIndex())) {
        selected->setSelected(false);
    }
}

void CAlterScene::PlayRadioCallBack(RadioButton*, int index) {
    if (!m_muted) PlayButtonClick();
    if (index == g_MyUserData->getHeaderID()) return;
    if (index != kOwnPictureAvatar) {
        ChooseBuiltInHead(index);
    } else if (!g_MyUserData->GetHeadUrl().empty()) {
        ChooseOwnPicture();
    } else {
        return SelectEntry(g_MyUserData->getHeaderID());
    }
    if (m_callBack) m_callBack();
}

void CAlterScene::ChooseBuiltInHead(int avatarId) {
    // A photo that still waits for its upload would take the avatar back.
    CLandVantaMain::instance()->m_avatarUpload.wanted = false;
    g_MyUserData->setHeaderID(avatarId);
    HostPlayer().m_headerId = avatarId;
    if (m_alterType == kOwnProfile) {
        CNetSystem::instance()->RequireChangeUserInfo(HostPlayer().m_sex, avatarId, HostPlayer().m_nickName);
    }
}

// The host player's record follows when the server confirms.
void CAlterScene::ChooseOwnPicture() {
    g_MyUserData->setHeaderID(kOwnPictureAvatar);
    CNetSystem::instance()->RequestUploadUserHeader(kOwnPictureAvatar, g_MyUserData->GetHeadUrl());
}

void CAlterScene::OnEnterPhotoButton(Widget* sender, TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kFaint)) return;
    kfSysPublic::instance()->openCamera(std::bind_front(&CAlterScene::ShowSelectImage, this));
}

void CAlterScene::OnEnterImageButton(Widget* sender, TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kFaint)) return;
    kfSysPublic::instance()->openPhoto(std::bind_front(&CAlterScene::ShowSelectImage, this));
}

void CAlterScene::ShowSelectImage(const std::string& path) {
    m_photoPath = path;
    if (path.empty()) return CLandVantaMain::instance()->AddTopTipMsg("Error In System", kTipSeconds);
    // The platform may save each photo under the same name.
    engine::textureCache().remove(path);
    CSureHeaderScene* confirmation = CSureHeaderScene::create();
    if (!confirmation) return;
    confirmation->SetUserHeader(path);
    confirmation->SetCallBack([self = engine::Ref<CAlterScene>(this)] { self->OnSelectUserHeader(); });
    OpenOnLadder(confirmation, popups::kAvatarConfirmation);
}

void CAlterScene::OnSelectUserHeader() {
    if (m_photoPath.empty()) return;
    g_MyUserData->SetLocalHeader(m_photoPath);
    g_MyUserData->setHeaderID(kOwnPictureAvatar);
    HostPlayer().m_headerId = kOwnPictureAvatar;
    UpdateUserHeaderSelect();
    CLandVantaMain::instance()->PushUserHeaderImg();
    if (m_callBack) m_callBack();
}
