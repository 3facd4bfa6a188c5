/*
 * Loads and unloads texture packs at once through `TexturePack`, or fetches a sheet in the
 * background and registers its frames when it arrives. Both ways share one table of flags, keyed
 * by the pack's name without its folder.
 */
#include "app/PackTextureMgr.h"

#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "foundation/Resources.h"

CPackTextureMgr* CPackTextureMgr::instance() {
    static CPackTextureMgr manager;
    return &manager;
}

void CPackTextureMgr::Reset() {
    m_packState.clear();
    m_asynCallBack = nullptr;
}

void CPackTextureMgr::LoadPackTexture(const std::string& name, const std::string& folder, bool packed) {
    TexturePack{name, folder, packed}.Load(m_packState);
}

void CPackTextureMgr::UnLoadPackTexture(const std::string& name, const std::string& folder) {
    TexturePack{name, folder}.Unload(m_packState);
}

void CPackTextureMgr::RemoveSpriteTexture(engine::Sprite* sprite) {
    if (sprite) engine::textureCache().remove(sprite->getTexture());
}

void CPackTextureMgr::LoadPackTextureAsyn(const std::string& name, const std::string& folder, bool packed) {
    const TexturePack pack{name, folder, packed};
    // Set at the request, so the flag does not prove that the sheet has arrived.
    m_packState[name] = 1;
    // The pack is captured by value, because the callback can run after this function has
    // returned.
    engine::textureCache().addImageAsync(pack.SheetPath(), [this, pack](engine::Texture* sheet) {
        LoadingTextureCallBack(sheet, pack.FrameListPath());
    });
}

void CPackTextureMgr::LoadingTextureCallBack(engine::Texture* sheet, const std::string& frameListPath) {
    // The frames are registered before the callback runs, so it can already use them.
    if (sheet) LoadTexturePlist(frameListPath, sheet);
    // A copy, since the callback may replace itself.
    if (const auto callback = m_asynCallBack) callback();
}
