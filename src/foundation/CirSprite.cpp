#include "foundation/CirSprite.h"

#include <cmath>
#include <vector>

#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "foundation/OnlineImageSprite.h"
#include "foundation/UserData.h"

using engine::BlendFactor;
using engine::Node;
using engine::Size;
using engine::Sprite;
using engine::Vec2;

namespace {

constexpr char kRoundMask[] = "ZZHeader/circle.png";
constexpr char kSquareMask[] = "ZZHeader/circle_sq.png";
constexpr int kBackgroundHeadCount = 21;

constexpr int kMaskZOrder = 1;
constexpr int kPictureZOrder = 2;
constexpr int kAvatarZOrder = 10;

constexpr engine::BlendFunc kCutHole{BlendFactor::kOneMinusSrcAlpha, BlendFactor::kOneMinusSrcColor};
constexpr engine::BlendFunc kFillHole{BlendFactor::kOneMinusDstAlpha, BlendFactor::kDstAlpha};
constexpr engine::BlendFunc kKeepInsideMask{BlendFactor::kDstAlpha, BlendFactor::kZero};

engine::Ref<OnlineImageSprite> g_pOnlineSprite;

Node* CircleStencil(float radius) {
    constexpr int kPoints = 720;
    constexpr float kRadiansPerPoint = 2 * 3.14F / kPoints;
    std::vector<Vec2> outline;
    for (int i = 0; i < kPoints; ++i) {
        outline.emplace_back(radius * std::cos(i * kRadiansPerPoint), radius * std::sin(i * kRadiansPerPoint));
    }
    auto* stencil = engine::DrawNode::create();
    stencil->drawPolygon(outline, engine::color::kWhite);
    return stencil;
}

CCirSprite* AddAvatar(const std::string& picture, const char* mask, Vec2 position, Size size, Node* parent) {
    auto* avatar = CCirSprite::create(picture, mask);
    if (!avatar) return nullptr;
    avatar->setPosition(position);
    if (size.width != 0) avatar->setScale(size.width / avatar->getContentSize().width);
    avatar->setName("UserHeaderIcon");
    if (parent) parent->addChild(avatar);
    return avatar;
}

}  // namespace

CCirSprite* CCirSprite::create(const std::string& picture, const std::string& mask, const std::string& frame, float) {
    auto* avatar = engine::make<CCirSprite>();
    avatar->setAnchorPoint(engine::anchor::kCenter);
    return avatar->InitCirSpriteBend(picture, mask, frame) ? avatar : nullptr;
}

CCirSprite::~CCirSprite() {
    DetachHttpInfo();
}

bool CCirSprite::InitCirSpriteBend(const std::string& picture, const std::string& mask, const std::string&) {
    Sprite* maskSprite = MakeSprites(picture, mask);
    if (!maskSprite) return false;
    maskSprite->setBlendFunc(kCutHole);
    m_picture->setBlendFunc(kFillHole);
    addChild(maskSprite, kMaskZOrder);
    addChild(m_picture, kPictureZOrder);
    return true;
}

bool CCirSprite::InitCirSpriteClip(const std::string& picture, const std::string& mask, const std::string&) {
    constexpr float kRadiusOverMaskWidth = 0.475F;
    if (!MakeSprites(picture, mask)) return false;
    const float radius = m_maskSize.width * kRadiusOverMaskWidth;
    FitPicture(2 * radius);
    auto* clip = engine::ClippingNode::create(CircleStencil(radius));
    clip->setAnchorPoint(engine::anchor::kCenter);
    clip->addChild(m_picture);
    addChild(clip);
    return true;
}

bool CCirSprite::InitCirSprite(const std::string& picture, const std::string& mask, const std::string& frame) {
    constexpr float kCanvasScale = 0.97F;
    auto* pair = engine::make<CCirSprite>();
    if (!pair->InitCirSpriteSprite(picture, mask, frame)) return false;
    m_maskSize = pair->getContentSize();
    pair->setPosition(m_maskSize.center());

    auto* canvas = engine::RenderTexture::create(m_maskSize);
    canvas->render({pair});
    canvas->getTexture()->setSmooth(false);
    canvas->setScale(kCanvasScale);
    addChild(canvas, kPictureZOrder);
    return true;
}

bool CCirSprite::InitCirSpriteSprite(const std::string& picture, const std::string& mask, const std::string&) {
    Sprite* maskSprite = MakeSprites(picture, mask);
    if (!maskSprite) return false;
    maskSprite->setBlendFunc(engine::blend::kReplace);
    m_picture->setBlendFunc(kKeepInsideMask);
    addChild(maskSprite, kMaskZOrder);
    addChild(m_picture, kPictureZOrder);
    return true;
}

void CCirSprite::SetSprite(Sprite* sprite) {
    if (!sprite) return;
    if (sprite != m_onlineSprite) DetachHttpInfo();
    if (m_picture) m_picture->removeFromParent();
    m_picture = sprite;
    addChild(sprite, kPictureZOrder, "TextureSprite");
    UpdateSprite();
}

void CCirSprite::SetTexture(engine::Texture* texture) {
    if (m_picture && m_picture->setTexture(texture)) UpdateSprite();
}

void CCirSprite::UpdateSprite() {
    if (!m_picture) return;
    FitPicture(m_maskSize.width);
    m_picture->setBlendFunc(kFillHole);
}

void CCirSprite::SetHttpSprite(OnlineImageSprite* sprite) {
    if (sprite != m_onlineSprite) DetachHttpInfo();
    m_onlineSprite = sprite;
}

void CCirSprite::DetachHttpInfo() {
    if (!m_onlineSprite) return;
    m_onlineSprite->SetCallBack(nullptr);
    m_onlineSprite->setUserData(nullptr);
    m_onlineSprite.reset();
}

void CCirSprite::setColor(engine::Color3 color) {
    Node::setColor(color);
    if (m_picture) m_picture->setColor(color);
}

Sprite* CCirSprite::MakeSprites(const std::string& picture, const std::string& mask) {
    Sprite* maskSprite = Sprite::create(mask);
    if (!maskSprite) return nullptr;
    maskSprite->setName("MaskSprite");
    m_maskSize = maskSprite->getContentSize();

    m_picture = Sprite::create();
    if (!m_picture->setTexture(picture)) m_picture->setTexture(kDefaultHeadPicture);
    m_picture->setName("TextureSprite");
    FitPicture(m_maskSize.width);
    return maskSprite;
}

void CCirSprite::FitPicture(float width) {
    // Heads and photos are several times the size at which most avatars show them.
    if (engine::Texture* texture = m_picture->getTexture()) texture->enableMipmaps();
    const float ownWidth = m_picture->getContentSize().width;
    if (ownWidth > 0) m_picture->setScale(width / ownWidth);
}

int GetInitUserHeaderID() {
    return 4;
}

CCirSprite* AddCirUserHeader(int id, Vec2 position, Size size, Node* parent, bool square) {
    const std::string picture = "ZZHeader/touxiang_" + std::to_string(id) + ".png";
    return AddAvatar(picture, square ? kSquareMask : kRoundMask, position, size, parent);
}

CCirSprite* AddCirUserHeaderJpg(int id, Vec2 position, Size size, Node* parent) {
    const bool known = id >= 1 && id <= kBackgroundHeadCount;
    const std::string picture = known ? "ZZHeader/bg_h" + std::to_string(id) + ".jpg" : kDefaultHeadPicture;
    return AddAvatar(picture, kRoundMask, position, size, parent);
}

CCirSprite* CreateUserHeader(const CUserData& user, Vec2 position, Size size, Node* parent, bool square) {
    const int id = user.getHeaderID();
    const bool builtIn = id >= 1 && id <= kBuiltInHeadCount;
    CCirSprite* avatar = AddCirUserHeader(builtIn ? id : kBuiltInHeadCount, position, size, parent, square);
    if (!avatar) return nullptr;
    avatar->setLocalZOrder(kAvatarZOrder);
    if (id > 0) return avatar;

    if (const std::string file = user.GetLocalHeadUrl(); !file.empty()) {
        avatar->SetSprite(Sprite::create(file));
    } else {
        UpdateUserHeaderUrl(avatar, user.GetHeadUrl());
    }
    return avatar;
}

CCirSprite* PlaceUserHeader(Node* placeholder, const std::string& headUrl, int headerID, int zOrder, bool square) {
    if (!placeholder) return nullptr;
    placeholder->setVisible(false);
    CUserData user;
    user.SetHeadUrl(headUrl);
    user.setHeaderID(headerID);
    CCirSprite* avatar = CreateUserHeader(user, placeholder->getPosition(), placeholder->getBoundingBox().size,
                                          placeholder->getParent(), square);
    if (avatar) avatar->setLocalZOrder(zOrder);
    return avatar;
}

void UpdateUserHeaderUrl(CCirSprite* avatar, const std::string& url) {
    if (!avatar || url.empty()) return;
    auto* sprite = OnlineImageSprite::create(kDefaultHeadPicture, url);
    if (!sprite) return;
    avatar->SetSprite(sprite);
    avatar->SetHttpSprite(sprite);
    sprite->setUserData(avatar);
    sprite->SetCallBack(StaticUrlHeaderCallBack);
}

void StaticUrlHeaderCallBack(Sprite* sprite) {
    if (auto* avatar = static_cast<CCirSprite*>(sprite->getUserData())) avatar->UpdateSprite();
}

void UpdateGlobalOnlineSprite(const std::string& url) {
    g_pOnlineSprite = OnlineImageSprite::create(kDefaultHeadPicture, url);
    if (g_pOnlineSprite) g_pOnlineSprite->setContentSize(kOwnPictureSize);
}

OnlineImageSprite* GetGlobalOnlineSprite() {
    return g_pOnlineSprite;
}

void ReleaseGlobalOnlineSprite() {
    g_pOnlineSprite.reset();
}
