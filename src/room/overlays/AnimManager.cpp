/*
 * Loads a skeletal animation and shows one armature of it inside a manager node. The short helpers
 * fix a folder or a scale and all end in AddDragsAnimV2, which creates the manager, puts it under
 * the parent, loads the skeleton and atlas and then plays. A manager holds one display at a time,
 * and playing another disposes of the one before.
 */
#include "room/overlays/AnimManager.h"

using engine::ArmatureDisplay;
using engine::Node;

namespace {

constexpr float kBlastScale = 2;

}  // namespace

CAnimManager* CAnimManager::create() {
    return engine::create<CAnimManager>();
}

CAnimManager::~CAnimManager() {
    // The reference can be empty, when nothing was played or the last build failed.
    if (m_armatureDisplay) m_armatureDisplay->dispose();
}

void CAnimManager::loadDragonAnim(const std::string& skeletonFile, const std::string& atlasFile) {
    m_factory.loadSkeleton(skeletonFile);
    m_factory.loadAtlas(atlasFile);
}

ArmatureDisplay* CAnimManager::playDragonAnim(const std::string& armature, engine::Vec2 position, float scale,
                                              int count, bool playAll) {
    // With nothing loaded the call ends before the old display is touched, so that one stays on
    // screen. If the build below fails, the old one is already gone and the member is null.
    if (m_factory.getArmatureNames().empty()) return nullptr;
    removeDragonBorn(m_armatureDisplay);
    m_armatureDisplay = m_factory.buildDisplay(armature);
    if (!m_armatureDisplay) return nullptr;
    m_armatureDisplay->setPosition(position);
    m_armatureDisplay->setScale(scale);
    addChild(m_armatureDisplay);
    // Without playAll the display is added but no animation is started here; that is left to the
    // caller.
    if (playAll) playDragonAll(m_armatureDisplay, count);
    return m_armatureDisplay;
}

void playDragonAll(ArmatureDisplay* display, int count) {
    if (!display) return;
    for (const std::string& animation : display->getAnimationNames()) display->play(animation, count);
}

void removeDragonBorn(ArmatureDisplay* display) {
    if (!display) return;
    // Disposal comes before removal, because leaving the parent may drop the last reference and
    // destroy the display.
    display->dispose();
    display->removeFromParent();
}

CAnimManager* AddDragsAnimV2(Node* parent, const std::string& folder, const std::string& armature, int count,
                             float scale, bool playAll) {
    if (!parent) return nullptr;
    CAnimManager* manager = CAnimManager::create();
    manager->setName(armature);
    parent->addChild(manager);

    // The folder name is also the stem of the files: fla_bomb gives
    // Anim/DragonAnim/fla_bomb/fla_bomb_ske.json, and the same with _tex.json for the atlas.
    const std::string files = "Anim/DragonAnim/" + folder + "/" + folder;
    manager->loadDragonAnim(files + "_ske.json", files + "_tex.json");
    const engine::Size room = parent->getContentSize();
    manager->playDragonAnim(armature, {room.width / 2, room.height / 2}, scale, count, playAll);
    // The manager is returned even when the armature could not be built, so callers that need the
    // display must check m_armatureDisplay.
    return manager;
}

ArmatureDisplay* AddDragsAnim(Node* parent, const std::string& folder, const std::string& armature, int count,
                              float scale, bool playAll) {
    CAnimManager* manager = AddDragsAnimV2(parent, folder, armature, count, scale, playAll);
    if (!manager) return nullptr;
    // Replaces the name that AddDragsAnimV2 gave. Code that finds or removes the manager by name
    // must know which of the two helpers made it.
    manager->setName(folder + armature);
    return manager->m_armatureDisplay;
}

ArmatureDisplay* AddDragsCom(Node* parent, const std::string& folder, const std::string& armature, int count,
                             bool playAll) {
    return AddDragsAnim(parent, folder, armature, count, 1, playAll);
}

CAnimManager* AddDragsComV2(Node* parent, const std::string& folder, const std::string& armature, int count,
                            bool playAll) {
    return AddDragsAnimV2(parent, folder, armature, count, 1, playAll);
}

ArmatureDisplay* AddDragsPaiXing(Node* parent, const std::string& armature, int count) {
    return AddDragsCom(parent, "fla_paixing15", armature, count, true);
}

ArmatureDisplay* AddDragsBomb(Node* parent, const std::string& armature, int count) {
    // The blast is shown at double size, while the other fixed folders go through AddDragsCom at
    // scale 1.
    return AddDragsAnim(parent, "fla_bomb", armature, count, kBlastScale, true);
}

ArmatureDisplay* AddDragsJieSuan(Node* parent, const std::string& armature, int count) {
    return AddDragsCom(parent, "fla_jiesuan9", armature, count, true);
}

ArmatureDisplay* AddDragsLumo(Node* parent, const std::string& armature, int count) {
    return AddDragsCom(parent, "fla_lumo8", armature, count, true);
}

ArmatureDisplay* AddDragsKongMingDeng(Node* parent, const std::string& armature, int count) {
    return AddDragsCom(parent, "fla_kongmingdeng2", armature, count, true);
}

ArmatureDisplay* AddDragsDengLong(Node* parent, const std::string& armature, int count) {
    return AddDragsCom(parent, "fla_denglong4", armature, count, true);
}
