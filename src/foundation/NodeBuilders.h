// Each builder makes one widget from one node of a layout file, names and places it, adds it to the parent unless that
// is null, and returns it. A missing picture becomes the placeholder, and a miss.
//
// A node's picture is the frame named by its path, else the frame named by the path's last part, else the file.
#pragma once

#include <json/forwards.h>

#include <functional>
#include <string>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Touch.h"

namespace engine {
class Button;
class CheckBox;
class EditBox;
class ImageView;
class Label;
class ListView;
class NinePatch;
class Node;
class PageView;
class Panel;
class ParticleSystem;
class RadioButton;
class ScrollView;
class Slider;
class Sprite;
class Widget;
}  // namespace engine

class IrregularButton;

using ButtonCallback = std::function<void(engine::Widget* sender, engine::TouchPhase phase)>;
using SliderCallback = std::function<void(engine::Slider* sender)>;

inline constexpr char g_defaultImage[] = "Default/Sprite.png";
inline constexpr char kBlankImage[] = "Image/blank.png";

/// The warm white that replaces pure white in labels and button titles.
inline constexpr engine::Color3 g_defalutColor{255, 252, 219};

engine::Node* AddNodeByJson(const Json::Value& node, engine::Node* parent);
/// A node with the token "scale9BG" becomes `VantaScale9BG` of its picture.
engine::Sprite* AddSpriteByJson(const Json::Value& node, engine::Node* parent);
engine::NinePatch* AddS9SpriteByJson(engine::Size size, const Json::Value& node, engine::Node* parent);
engine::ImageView* AddImageView(const Json::Value& node, engine::Node* parent);
/// The layout's colour is the node's colour: `setColor` replaces it.
engine::Label* AddLableByJson(const Json::Value& node, engine::Node* parent);
/// The only builder that can give null: when the particle file does not load.
engine::ParticleSystem* AddParticleByJson(const Json::Value& node, engine::Node* parent);

engine::Button* AddButtonByJson(const Json::Value& node, ButtonCallback callback, engine::Node* parent);
IrregularButton* AddIrrButtonByJson(const Json::Value& node, ButtonCallback callback, engine::Node* parent);
engine::Slider* AddSliderByJson(const Json::Value& node, SliderCallback callback, engine::Node* parent);
/// The background is a file, or a frame when its name starts with "#".
engine::EditBox* AddEditBoxByJson(const Json::Value& node, engine::Node* parent, const std::string& background);

/// These four have fixed pictures.
engine::RadioButton* AddRadioButtonByJson(const Json::Value& node, engine::Node* parent);
engine::RadioButton* AddRadioButtonCreateRoomByJson(const Json::Value& node, engine::Node* parent);
engine::CheckBox* AddCheckBoxByJson(const Json::Value& node, engine::Node* parent);
engine::CheckBox* AddCheckBoxCreateRoomByJson(const Json::Value& node, engine::Node* parent);

/// The panel is sized and named, but stays at the origin.
engine::Panel* AddLayoutByJson(const Json::Value& node, engine::Node* parent);
engine::ScrollView* AddScorllViewByJson(const Json::Value& node, engine::Node* parent);
engine::ListView* AddListViewByJson(const Json::Value& node, engine::Node* parent);
engine::PageView* AddPageViewByJson(const Json::Value& node, engine::Node* parent);

/// A nine-patch over the whole screen, named "Scale9BG". The flag has no effect.
engine::NinePatch* VantaScale9BG(const std::string& picture, engine::Node* parent, bool = false);
/// The same from a file, under another name and without a parent.
engine::NinePatch* VantaScale9BG(const std::string& picture, const std::string& name);
