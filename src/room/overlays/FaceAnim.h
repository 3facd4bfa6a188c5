// The emotes: four that one player throws at another, and four faces of one's own. Each call loads its pack and adds
// one sprite to the parent, in whose space the positions are; the sprite removes itself and unloads the pack.
#pragma once

#include "engine/Geometry.h"

namespace engine {
class Node;
}

// The emotes' ids, as they travel on the wire.
inline constexpr int kFaceGate = 1;
inline constexpr int kFaceKiss = 2;
inline constexpr int kFaceMoney = 3;
inline constexpr int kFaceRose = 4;
inline constexpr int kFaceCool = 101;
inline constexpr int kFaceCrazy = 102;
inline constexpr int kFaceCry = 103;
inline constexpr int kFaceLaugh = 104;

/// The flight, which starts the landing when it arrives.
void Play_FaceAnim_MoneyFly(engine::Node* parent, engine::Vec2 from, engine::Vec2 to);
void Play_FaceAnim_MoneyFly2(engine::Node* parent, engine::Vec2 from, engine::Vec2 to);
void Play_FaceAnim_Kiss(engine::Node* parent, engine::Vec2 from, engine::Vec2 to);
void Play_FaceAnim_Rose(engine::Node* parent, engine::Vec2 from, engine::Vec2 to);
/// The flying lock, and the gate that it locks. The caller starts both together.
void Play_FaceAnim_Gate(engine::Node* parent, engine::Vec2 from, engine::Vec2 to);
void Play_FaceAnim_Gate2(engine::Node* parent, engine::Vec2 from, engine::Vec2 to);
/// Nothing for an id that is not one of the four own faces.
void Play_FaceAnim_FaceSelf(engine::Node* parent, engine::Vec2 position, int face);
