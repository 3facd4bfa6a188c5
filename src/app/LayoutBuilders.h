// The one road from a screen to a widget. Each builder finds a node by name in a layout file that the main controller
// has loaded, builds one widget from it, and adds that to the parent unless the parent is null. A missing node gives
// null. A button's callback hears every phase of a touch; the builders add no feedback of their own.
#pragma once

#include <string>

#include "app/LayoutFiles.h"
#include "foundation/NodeBuilders.h"

namespace engine {
class Switch;
}

/// An index is appended to the node's name in decimal, except this one.
inline constexpr int kNoIndex = -1;

// From any file (see `layout::`).
engine::Node* AddNodeCom(const std::string& file, const std::string& name, engine::Node* parent);
engine::Sprite* AddSpriteCom(const std::string& file, const std::string& name, engine::Node* parent);
engine::Label* AddLabelCom(const std::string& file, const std::string& name, engine::Node* parent);
engine::ImageView* AddImageViewCom(const std::string& file, const std::string& name, engine::Node* parent);
engine::ScrollView* AddScrollViewCom(const std::string& file, const std::string& name, engine::Node* parent);
engine::ListView* AddListViewCom(const std::string& file, const std::string& name, engine::Node* parent);
engine::Panel* AddLayoutCom(const std::string& file, const std::string& name, engine::Node* parent);
engine::Button* AddButtonCom(const std::string& file, const std::string& name, const ButtonCallback& callback,
                             engine::Node* parent);
IrregularButton* AddIrrButtonCom(const std::string& file, const std::string& name, const ButtonCallback& callback,
                                 engine::Node* parent);
/// A background that begins with '#' names a sprite frame.
engine::EditBox* AddEditBoxCom(const std::string& file, const std::string& name, engine::Node* parent,
                               const std::string& background = kBlankImage);
/// The particles remove themselves when they have finished.
engine::ParticleSystem* CreateParticleCom(const std::string& file, const std::string& name, engine::Node* parent);

// The lobby.
engine::Node* AddNodeSumHall(const std::string& name, engine::Node* parent);
engine::Sprite* AddSpriteSumHall(const std::string& name, engine::Node* parent);
engine::Button* AddButtonSumHall(const std::string& name, const ButtonCallback& callback, engine::Node* parent);
engine::Label* AddLabelSumHall(const std::string& name, engine::Node* parent);

// The game room.
engine::Node* AddNodeGameRoom(const std::string& name, engine::Node* parent);
engine::Sprite* AddSpriteGameRoom(const std::string& name, engine::Node* parent);
engine::Button* AddButtonGameRoom(const std::string& name, const ButtonCallback& callback, engine::Node* parent);

// The game room's nodes of one seat.
engine::Node* AddNodeRoom(int index, const std::string& name, engine::Node* parent);
engine::Sprite* AddSpriteRoom(int index, const std::string& name, engine::Node* parent);
engine::Button* AddButtonRoom(int index, const std::string& name, const ButtonCallback& callback, engine::Node* parent);
engine::Label* AddLabelRoom(int index, const std::string& name, engine::Node* parent);

// The result board.
engine::Node* AddNodeGameResult(const std::string& name, engine::Node* parent);
engine::Sprite* AddSpriteGameResult(int index, const std::string& name, engine::Node* parent);
engine::Button* AddButtonGameResult(const std::string& name, const ButtonCallback& callback, engine::Node* parent);
engine::Label* AddLabelGameResult(int index, const std::string& name, engine::Node* parent);

// The room-level hall.
engine::Node* AddNodeGameHall(const std::string& name, engine::Node* parent);
engine::Sprite* AddSpriteGameHall(const std::string& name, engine::Node* parent);
engine::Button* AddButtonGameHall(const std::string& name, const ButtonCallback& callback, engine::Node* parent);
engine::Label* AddLabelGameHall(const std::string& name, engine::Node* parent);
engine::ScrollView* AddScrollViewGameHall(const std::string& name, engine::Node* parent);

// The match hall.
engine::Node* AddNodeBiSai(const std::string& name, engine::Node* parent);
engine::Sprite* AddSpriteBiSai(const std::string& name, engine::Node* parent);
engine::Button* AddButtonBiSai(const std::string& name, const ButtonCallback& callback, engine::Node* parent);
engine::Label* AddLabelBiSai(const std::string& name, engine::Node* parent);
engine::ScrollView* AddScrollViewBiSai(const std::string& name, engine::Node* parent);

// The settings popup and the prize list.
engine::Node* AddNodeRoomSetting(const std::string& name, engine::Node* parent);
engine::Sprite* AddSpriteRoomSetting(const std::string& name, engine::Node* parent);
engine::Button* AddButtonRoomSetting(const std::string& name, const ButtonCallback& callback, engine::Node* parent);
engine::ScrollView* AddScrollViewRoomSetting(const std::string& name, engine::Node* parent);
engine::PageView* AddPageViewRoomSetting(const std::string& name, engine::Node* parent);

// The player card.
engine::Node* AddNodeRoomPlayerInfo(const std::string& name, engine::Node* parent);
engine::Sprite* AddSpriteRoomPlayerInfo(const std::string& name, engine::Node* parent);
engine::Button* AddButtonRoomPlayerInfo(const std::string& name, const ButtonCallback& callback, engine::Node* parent);
engine::Label* AddLabelRoomPlayerInfo(const std::string& name, engine::Node* parent);
engine::ScrollView* AddScrollViewRoomPlayerInfo(const std::string& name, engine::Node* parent);

// The login scene, the top tip and the loading spinner.
engine::Node* AddNodeLoginScene(const std::string& name, engine::Node* parent);
engine::Sprite* AddSpriteLoginScene(const std::string& name, engine::Node* parent);
engine::Button* AddButtonLoginScene(const std::string& name, const ButtonCallback& callback, engine::Node* parent);
engine::Label* AddLabelLoginScene(const std::string& name, engine::Node* parent);

/// The settings popup's on/off switch over its backing. It starts on.
engine::Switch* AddControlSwitch(engine::Vec2 position, engine::Node* parent);
/// At that node's place, or at (0, 0) when the node is missing.
engine::Switch* AddControlSwitchSetting(const std::string& name, engine::Node* parent);
