// Texture packs by name, and loading a screen's pictures in the background before switching to it.
#include "app/LayoutBuilders.h"
#include "app/PackTextureMgr.h"
#include "app/SceneBase.h"
#include "app/TexturePack.h"
#include "app/VantaMain.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "foundation/Display.h"
#include "foundation/GameEngine.h"
#include "foundation/Ladder.h"

namespace {

// Loads and frees texture packs by name, and runs two separate kinds of preload that end in a
// change of screen. PreLoadSceneResource lists the packs of m_nextSceneType, and PreLoadedCallBack
// counts them in and calls enterNextScene. PreLoadScreen works from a list of pictures kept for
// each screen, with a counter of its own, and ends in SwitchTo. The spinner belongs to the first
// kind, whose callback takes it down.
constexpr char kSpinnerCenter[] = "LoadCenter";
constexpr char kSpinnerRing[] = "LoadOutSide";
constexpr int kSpinnerBelowCenter = 88;
constexpr float kSpinnerTurnSeconds = 2;

std::vector<std::string> PacksOf(NextScene scene) {
    switch (scene) {
        case NextScene::kGameRoom:
            return {"GameRoomPack", "RoomRole", "SubPack/RoomNumber"};
        case NextScene::kBiSai:
            return {"BiSaiHall"};
        case NextScene::kGameHall:
            return {"GameHallPack"};
        case NextScene::kSumHall:
            // Simplified Chinese needs one language pack; every other language loads "ZW" on top
            // of it.
            if (IsSimplifiedChinese()) return {"Language/ZH"};
            return {"Language/ZH", "Language/ZW"};
        case NextScene::kVisitorLogin:
            return {"VisitorLogin"};
        case NextScene::kLogin:
            return {"LoadingScene"};
        case NextScene::kNone:
            break;
    }
    // With no packs, no load starts and no callback comes. For kNone that loses nothing, as
    // enterNextScene does nothing for it either.
    return {};
}

engine::Sprite* AddSpinnerPart(const char* name, engine::Node* parent) {
    engine::Sprite* part = AddSpriteLoginScene(name, parent);
    // The sprite may be null, and callers have to check the result as well.
    if (part) {
        part->setLocalZOrder(ZOrder(Ladder::kOverBoard));
        part->setPosition(engine::Vec2(g_display.centerX, g_display.centerY - kSpinnerBelowCenter));
    }
    return part;
}

}  // namespace

// m_packLoaded is the record shared with UnLoadPackTexture, so a pack has to be unloaded under the
// name and folder it was loaded with.
void CLandVantaMain::LoadPackTexture(const std::string& name, const std::string& folder, bool packed) {
    TexturePack{name, folder, packed}.Load(m_packLoaded);
}

void CLandVantaMain::UnLoadPackTexture(const std::string& name, const std::string& folder) {
    TexturePack{name, folder}.Unload(m_packLoaded);
}

void CLandVantaMain::RemoveSpriteTexture(engine::Sprite* sprite) {
    if (sprite) RemoveSpriteTexture(sprite->getTexture());
}

void CLandVantaMain::RemoveSpriteTexture(engine::Texture* texture) {
    if (texture) engine::textureCache().remove(texture);
}

// Asks the cache for the file behind the sprite's texture, the counterpart of RemoveSpriteTexture.
// A texture without a file name has nothing to load from and is passed over.
void CLandVantaMain::LoadSpriteTexture(engine::Sprite* sprite) {
    const engine::Texture* texture = sprite ? sprite->getTexture() : nullptr;
    if (texture && !texture->getFile().empty()) engine::textureCache().addImage(texture->getFile());
}

void CLandVantaMain::PreLoadSceneResource(bool switchWhenDone) {
    std::vector<loadResInfo_t> resources;
    for (const std::string& name : PacksOf(m_nextSceneType)) {
        resources.push_back({loadResInfo_t::Kind::kPack, name, "Pack/", true});
    }
    PreLoadResources(resources, switchWhenDone);
}

void CLandVantaMain::PreLoadResources(const std::vector<loadResInfo_t>& resources, bool switchWhenDone) {
    m_preloadSwitch = switchWhenDone;
    // The counters and the callback are set before the first request, so that a load which
    // finishes early is still counted against the right total.
    m_preloadDone = 0;
    m_preloadTotal = static_cast<int>(resources.size());
    CPackTextureMgr* packs = CPackTextureMgr::instance();
    packs->SetAsynCallBack([this] { PreLoadedCallBack(); });
    for (const loadResInfo_t& resource : resources) {
        switch (resource.kind) {
            case loadResInfo_t::Kind::kPlainPack:
                // A plain pack ignores the folder and packed fields of its entry.
                packs->LoadPackTextureAsyn(resource.name, "", false);
                break;
            case loadResInfo_t::Kind::kPicture:
                engine::textureCache().addImageAsync(
                    resource.name, [this](engine::Texture* texture) { PreLoadedCallBackDep(texture); });
                break;
            case loadResInfo_t::Kind::kPack:
                packs->LoadPackTextureAsyn(resource.name, resource.folder, resource.packed);
                break;
        }
    }
}

void CLandVantaMain::PreLoadedCallBack() {
    // The increment stands first so that it happens on every call, whether or not a switch is
    // wanted. With a total of 3, the calls that reach 1 and 2 return here and the third goes on.
    if (++m_preloadDone < m_preloadTotal || !m_preloadSwitch) return;
    // The spinner has to go before enterNextScene changes m_curScene. ShowLayer only hides the
    // screen that is left, so a spinner still on it would be there when the player comes back.
    if (m_curScene) {
        m_curScene->removeChildByName(kSpinnerCenter);
        m_curScene->removeChildByName(kSpinnerRing);
    }
    enterNextScene();
}

// The texture is not looked at, so a picture counts as done whatever the load delivered; waiting
// for a good one could hold up the switch for ever.
void CLandVantaMain::PreLoadedCallBackDep(engine::Texture*) {
    PreLoadedCallBack();
}

// Ends in SwitchTo rather than Enter, so it neither stops when the screen is already up nor queues
// the welcome broadcast.
void CLandVantaMain::PreLoadScreen(SceneType type) {
    const std::vector<std::string>& pictures = m_screenPreloads[type];
    m_screenPreloadsDone[type] = 0;
    // With no pictures there is no callback to make the switch, so it is made here.
    if (pictures.empty()) {
        SwitchTo(type);
        return;
    }
    for (const std::string& picture : pictures) {
        engine::textureCache().addImageAsync(picture, [this, type](engine::Texture*) {
            // Equality lets only the last picture switch: of three, the one that brings the
            // counter to 3.
            if (++m_screenPreloadsDone[type] == m_screenPreloads[type].size()) SwitchTo(type);
        });
    }
}

void CLandVantaMain::PreLoadBiSai() {
    PreLoadScreen(SceneType::kBiSai);
}

void CLandVantaMain::PreLoadGameHall() {
    PreLoadScreen(SceneType::kGameHall);
}

void CLandVantaMain::PreLoadGameRoom() {
    PreLoadScreen(SceneType::kGameRoom);
}

void CLandVantaMain::PreLoadSumHall() {
    PreLoadScreen(SceneType::kSumHall);
}

void CLandVantaMain::PreLoadLoading() {
    PreLoadScreen(SceneType::kLogin);
}

// With its list empty, PreLoadGameRoom switches to the table at once.
void CLandVantaMain::InitGameRoomPreLoad() {
    m_screenPreloads[SceneType::kGameRoom].clear();
}

void CLandVantaMain::PlayLoadingAnim() {
    using namespace engine::act;
    AddSpinnerPart(kSpinnerCenter, m_curScene);
    if (engine::Sprite* ring = AddSpinnerPart(kSpinnerRing, m_curScene)) {
        // A full turn every two seconds, repeated until the sprite is removed.
        ring->runAction(forever(rotateBy(kSpinnerTurnSeconds, 360)));
    }
}

void LoadingAnim(engine::Node*) {
    CLandVantaMain::instance()->PlayLoadingAnim();
}
