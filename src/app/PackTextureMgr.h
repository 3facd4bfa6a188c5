// A second loader of texture packs, beside the main controller's and with flags of its own, which can also load in the
// background. Process-wide; engine thread only.
#pragma once

#include <functional>
#include <string>

#include "app/TexturePack.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

class CPackTextureMgr {
public:
    static CPackTextureMgr* instance();
    virtual ~CPackTextureMgr() = default;

    /// Forgets the flags and the callback, when the application shuts down.
    void Reset();

    // As the main controller's operations of these names.
    void LoadPackTexture(const std::string& name, const std::string& folder = "", bool packed = true);
    void UnLoadPackTexture(const std::string& name, const std::string& folder = "");
    void RemoveSpriteTexture(engine::Sprite* sprite);

    /// Called once for every pack that arrives, also one that could not be loaded.
    void SetAsynCallBack(const std::function<void()>& callback) { m_asynCallBack = callback; }
    /// Asks again even for a pack that is loaded.
    void LoadPackTextureAsyn(const std::string& name, const std::string& folder = "", bool packed = true);
    /// `sheet` is null when it could not be loaded.
    void LoadingTextureCallBack(engine::Texture* sheet, const std::string& frameListPath);

private:
    TexturePack::Flags m_packState;
    std::function<void()> m_asynCallBack;
};
