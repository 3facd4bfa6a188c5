// The round avatar, and the functions that build one for a built-in head or a player. Its parent owns it.
#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

class CUserData;
class OnlineImageSprite;

/// A picture seen through a mask, centred on the node's position. The mask cuts a hole into the frame's alpha and the
/// picture fills that hole, so no stencil is needed.
class CCirSprite : public engine::Node {
public:
    /// Null when the mask is missing. The last two arguments have no effect.
    static CCirSprite* create(const std::string& picture, const std::string& mask, const std::string& frame = "",
                              float = 0);
    ~CCirSprite() override;

    /// Four ways to the same look, of which `create` takes the first: blending against the frame's alpha, a stencil,
    /// a render texture, and blending that overwrites the mask's corners.
    bool InitCirSpriteBend(const std::string& picture, const std::string& mask, const std::string& frame);
    bool InitCirSpriteClip(const std::string& picture, const std::string& mask, const std::string& frame);
    bool InitCirSprite(const std::string& picture, const std::string& mask, const std::string& frame);
    bool InitCirSpriteSprite(const std::string& picture, const std::string& mask, const std::string& frame);

    /// Replaces the picture. Null keeps the one there is.
    void SetSprite(engine::Sprite* sprite);
    void SetTexture(engine::Texture* texture);
    /// Fits the picture to the mask again, after it has changed.
    void UpdateSprite();

    /// Notes the sprite whose download points back at this avatar, so that `DetachHttpInfo` can cut it loose.
    void SetHttpSprite(OnlineImageSprite* sprite);
    void DetachHttpInfo();

    /// The mask's size.
    engine::Size getContentSize() const override { return m_maskSize; }
    /// Tints the picture.
    void setColor(engine::Color3 color) override;

private:
    /// Makes `m_picture`, as wide as the mask, and gives the mask; null when that is missing.
    engine::Sprite* MakeSprites(const std::string& picture, const std::string& mask);
    void FitPicture(float width);

    engine::Size m_maskSize;
    engine::Ref<engine::Sprite> m_picture;
    engine::Ref<OnlineImageSprite> m_onlineSprite;
};

inline constexpr int kBuiltInHeadCount = 6;
inline constexpr engine::Size kOwnPictureSize{312, 312};
inline constexpr char kDefaultHeadPicture[] = "ZZHeader/default_head.jpg";

/// The head of a new account.
int GetInitUserHeaderID();

// These name the avatar "UserHeaderIcon", scale it to the size's width unless that is 0, and add it to the parent
// unless that is null. `square` takes the mask with rounded corners.

CCirSprite* AddCirUserHeader(int id, engine::Vec2 position, engine::Size size, engine::Node* parent,
                             bool square = false);
CCirSprite* AddCirUserHeaderJpg(int id, engine::Vec2 position, engine::Size size, engine::Node* parent);
/// The player's built-in head, picture on the device, or picture at a URL, at z order 10.
CCirSprite* CreateUserHeader(const CUserData& user, engine::Vec2 position, engine::Size size, engine::Node* parent,
                             bool square = false);

/// The avatar of the player with that head, built in (`headerID` 1 and up) or at the URL, put where the placeholder
/// stands in its parent, as wide as the placeholder's bounding box, at that z order. The placeholder is hidden. Null
/// when there is no placeholder, or no avatar could be made.
CCirSprite* PlaceUserHeader(engine::Node* placeholder, const std::string& headUrl, int headerID, int zOrder,
                            bool square = false);

/// Shows the picture at the URL in the avatar; an empty URL changes nothing.
void UpdateUserHeaderUrl(CCirSprite* avatar, const std::string& url);

/// Tells the avatar in the sprite's user data, if any, that the sprite's picture has arrived.
void StaticUrlHeaderCallBack(engine::Sprite* sprite);

// The local player's own picture, fetched ahead for the avatar chooser. It is in no scene.
void UpdateGlobalOnlineSprite(const std::string& url);
OnlineImageSprite* GetGlobalOnlineSprite();
void ReleaseGlobalOnlineSprite();
