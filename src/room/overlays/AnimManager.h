// Skeletal animations: a node that loads one animation folder and shows one of its armatures, and the short ways to
// put such a node under a parent, which then owns it.
#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/effects/ArmatureFactory.h"

/// Play counts: the decorations and figures that loop say so themselves.
inline constexpr int kPlayOnce = 1;
inline constexpr int kOwnPlayCount = engine::ArmatureDisplay::kOwnPlayCount;

class CAnimManager : public engine::Node {
public:
    static CAnimManager* create();
    ~CAnimManager() override;

    void loadDragonAnim(const std::string& skeletonFile, const std::string& atlasFile);
    /// Shows the armature in place of the previous one. Null when it cannot be built.
    engine::ArmatureDisplay* playDragonAnim(const std::string& armature, engine::Vec2 position, float scale, int count,
                                            bool playAll);

    engine::Ref<engine::ArmatureDisplay> m_armatureDisplay;

private:
    engine::ArmatureFactory m_factory;
};

// Null is ignored.
void playDragonAll(engine::ArmatureDisplay* display, int count);
void removeDragonBorn(engine::ArmatureDisplay* display);

// These put the armature in the middle of the parent, inside a manager. A null parent gives null.

/// The manager is named by folder and armature run together.
engine::ArmatureDisplay* AddDragsAnim(engine::Node* parent, const std::string& folder, const std::string& armature,
                                      int count, float scale, bool playAll);
/// The manager is named by the armature alone.
CAnimManager* AddDragsAnimV2(engine::Node* parent, const std::string& folder, const std::string& armature, int count,
                             float scale, bool playAll);

engine::ArmatureDisplay* AddDragsCom(engine::Node* parent, const std::string& folder, const std::string& armature,
                                     int count, bool playAll);
CAnimManager* AddDragsComV2(engine::Node* parent, const std::string& folder, const std::string& armature, int count,
                            bool playAll);

// From fixed folders: card patterns, the blast, result banners, the lobby's mascot, sky lanterns, hanging lanterns.
engine::ArmatureDisplay* AddDragsPaiXing(engine::Node* parent, const std::string& armature, int count);
engine::ArmatureDisplay* AddDragsBomb(engine::Node* parent, const std::string& armature, int count);
engine::ArmatureDisplay* AddDragsJieSuan(engine::Node* parent, const std::string& armature, int count);
engine::ArmatureDisplay* AddDragsLumo(engine::Node* parent, const std::string& armature, int count);
engine::ArmatureDisplay* AddDragsKongMingDeng(engine::Node* parent, const std::string& armature, int count);
engine::ArmatureDisplay* AddDragsDengLong(engine::Node* parent, const std::string& armature, int count);
