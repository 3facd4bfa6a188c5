/*
 * Turns a file name and a node name into a widget. Apart from the on/off switch, each request ends
 * in Build, which finds the node's JSON and hands it to one of the foundation's builders. The
 * functions ending in Com fix the kind of widget and take any file; those named after a screen fix
 * the file too, and some add an index to the node's name. No widget is kept here, so a second call
 * with the same names searches the layout again and builds another.
 */
#include "app/LayoutBuilders.h"

#include "app/VantaMain.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Switch.h"
#include "foundation/GameEngine.h"
#include "foundation/LayoutNodeMap.h"

namespace {

constexpr float kSwitchFontSize = 26;
constexpr engine::Color3 kSwitchTextColor{249, 243, 236};

// The one place where a missing node becomes null. The result type comes from the builder passed
// in, which must return a pointer to share the conditional with nullptr. The builder is called
// through a function pointer, where default arguments do not apply, so callers spell out each
// argument after the node, in the builder's own order.
template <typename Builder, typename... Arguments>
auto Build(Builder build, const std::string& file, const std::string& name, const Arguments&... arguments) {
    // The main controller supplies the file's JSON, so the file has to be loaded before a widget
    // is asked for. The null test must stay ahead of the call, since it is what keeps a builder
    // from being handed a node that was not found.
    const Json::Value& node = FindJsonFromMap(name, CLandVantaMain::instance()->GetJsonValueByName(file));
    return node.isNull() ? nullptr : build(node, arguments...);
}

// Makes the name of one node in a numbered family: ("head", 2) gives "head2", ("head", 0) gives
// "head0", and ("head", kNoIndex) stays "head". The number is not padded, so the layout must name
// its nodes the same way.
std::string Indexed(const std::string& name, int index) {
    return index == kNoIndex ? name : name + std::to_string(index);
}

// A picture that cannot be created is replaced by an empty sprite, so that the switch still gets
// all its parts and AddControlSwitch can place the backing without a null test.
engine::Sprite* SwitchPicture(const std::string& name) {
    engine::Sprite* picture = engine::Sprite::create("Image/GameSetting/" + name + ".png");
    return picture ? picture : engine::Sprite::create();
}

// Both captions are made here, so that on and off keep the same size, colour and weight.
engine::Label* SwitchLabel(const std::string& text) {
    engine::Label* label = engine::Label::create(text, kSwitchFontSize);
    label->setColor(kSwitchTextColor);
    label->setBold();
    return label;
}

}  // namespace

// The lobby, room and other node functions below come through here, so a change to this call
// reaches all of those screens.
engine::Node* AddNodeCom(const std::string& file, const std::string& name, engine::Node* parent) {
    return Build(AddNodeByJson, file, name, parent);
}

engine::Sprite* AddSpriteCom(const std::string& file, const std::string& name, engine::Node* parent) {
    return Build(AddSpriteByJson, file, name, parent);
}

engine::Label* AddLabelCom(const std::string& file, const std::string& name, engine::Node* parent) {
    return Build(AddLableByJson, file, name, parent);
}

engine::ImageView* AddImageViewCom(const std::string& file, const std::string& name, engine::Node* parent) {
    return Build(AddImageView, file, name, parent);
}

engine::ScrollView* AddScrollViewCom(const std::string& file, const std::string& name, engine::Node* parent) {
    return Build(AddScorllViewByJson, file, name, parent);
}

engine::ListView* AddListViewCom(const std::string& file, const std::string& name, engine::Node* parent) {
    return Build(AddListViewByJson, file, name, parent);
}

engine::Panel* AddLayoutCom(const std::string& file, const std::string& name, engine::Node* parent) {
    return Build(AddLayoutByJson, file, name, parent);
}

// The callback stands before the parent here and in the foundation's builder; Build passes the two
// on in that order.
engine::Button* AddButtonCom(const std::string& file, const std::string& name, const ButtonCallback& callback,
                             engine::Node* parent) {
    return Build(AddButtonByJson, file, name, callback, parent);
}

IrregularButton* AddIrrButtonCom(const std::string& file, const std::string& name, const ButtonCallback& callback,
                                 engine::Node* parent) {
    return Build(AddIrrButtonByJson, file, name, callback, parent);
}

// The default background is declared in the header. By the time Build is called it is an ordinary
// argument, which is why it can be passed on explicitly.
engine::EditBox* AddEditBoxCom(const std::string& file, const std::string& name, engine::Node* parent,
                               const std::string& background) {
    return Build(AddEditBoxByJson, file, name, parent, background);
}

engine::ParticleSystem* CreateParticleCom(const std::string& file, const std::string& name, engine::Node* parent) {
    return Build(AddParticleByJson, file, name, parent);
}

// From here on the file is fixed, and a name is searched for in that file alone: a node of the
// same name in another layout is not a fallback.
engine::Node* AddNodeSumHall(const std::string& name, engine::Node* parent) {
    return AddNodeCom(layout::kSumHall, name, parent);
}

engine::Sprite* AddSpriteSumHall(const std::string& name, engine::Node* parent) {
    return AddSpriteCom(layout::kSumHall, name, parent);
}

engine::Button* AddButtonSumHall(const std::string& name, const ButtonCallback& callback, engine::Node* parent) {
    return AddButtonCom(layout::kSumHall, name, callback, parent);
}

engine::Label* AddLabelSumHall(const std::string& name, engine::Node* parent) {
    return AddLabelCom(layout::kSumHall, name, parent);
}

engine::Node* AddNodeGameRoom(const std::string& name, engine::Node* parent) {
    return AddNodeCom(layout::kGameRoom, name, parent);
}

engine::Sprite* AddSpriteGameRoom(const std::string& name, engine::Node* parent) {
    return AddSpriteCom(layout::kGameRoom, name, parent);
}

engine::Button* AddButtonGameRoom(const std::string& name, const ButtonCallback& callback, engine::Node* parent) {
    return AddButtonCom(layout::kGameRoom, name, callback, parent);
}

// The seat functions read the same file as the game room's functions above. With kNoIndex this one
// does just what AddNodeGameRoom does; with index 1 and the name "seat" it looks for "seat1".
engine::Node* AddNodeRoom(int index, const std::string& name, engine::Node* parent) {
    return AddNodeCom(layout::kGameRoom, Indexed(name, index), parent);
}

engine::Sprite* AddSpriteRoom(int index, const std::string& name, engine::Node* parent) {
    return AddSpriteCom(layout::kGameRoom, Indexed(name, index), parent);
}

engine::Button* AddButtonRoom(int index, const std::string& name, const ButtonCallback& callback,
                              engine::Node* parent) {
    return AddButtonCom(layout::kGameRoom, Indexed(name, index), callback, parent);
}

// The game room's labels have only this form, so a label without a seat is asked for with
// kNoIndex.
engine::Label* AddLabelRoom(int index, const std::string& name, engine::Node* parent) {
    return AddLabelCom(layout::kGameRoom, Indexed(name, index), parent);
}

engine::Node* AddNodeGameResult(const std::string& name, engine::Node* parent) {
    return AddNodeCom(layout::kGameResult, name, parent);
}

// On the result board sprites and labels take an index, while nodes and buttons go by their plain
// names. A single sprite therefore needs kNoIndex, because 0 would add a "0" to its name.
engine::Sprite* AddSpriteGameResult(int index, const std::string& name, engine::Node* parent) {
    return AddSpriteCom(layout::kGameResult, Indexed(name, index), parent);
}

engine::Button* AddButtonGameResult(const std::string& name, const ButtonCallback& callback, engine::Node* parent) {
    return AddButtonCom(layout::kGameResult, name, callback, parent);
}

engine::Label* AddLabelGameResult(int index, const std::string& name, engine::Node* parent) {
    return AddLabelCom(layout::kGameResult, Indexed(name, index), parent);
}

engine::Node* AddNodeGameHall(const std::string& name, engine::Node* parent) {
    return AddNodeCom(layout::kGameHall, name, parent);
}

engine::Sprite* AddSpriteGameHall(const std::string& name, engine::Node* parent) {
    return AddSpriteCom(layout::kGameHall, name, parent);
}

engine::Button* AddButtonGameHall(const std::string& name, const ButtonCallback& callback, engine::Node* parent) {
    return AddButtonCom(layout::kGameHall, name, callback, parent);
}

engine::Label* AddLabelGameHall(const std::string& name, engine::Node* parent) {
    return AddLabelCom(layout::kGameHall, name, parent);
}

// As with the other functions, null means that the node was not found, so a caller that fills the
// list has to test the result first.
engine::ScrollView* AddScrollViewGameHall(const std::string& name, engine::Node* parent) {
    return AddScrollViewCom(layout::kGameHall, name, parent);
}

engine::Node* AddNodeBiSai(const std::string& name, engine::Node* parent) {
    return AddNodeCom(layout::kBiSai, name, parent);
}

engine::Sprite* AddSpriteBiSai(const std::string& name, engine::Node* parent) {
    return AddSpriteCom(layout::kBiSai, name, parent);
}

engine::Button* AddButtonBiSai(const std::string& name, const ButtonCallback& callback, engine::Node* parent) {
    return AddButtonCom(layout::kBiSai, name, callback, parent);
}

engine::Label* AddLabelBiSai(const std::string& name, engine::Node* parent) {
    return AddLabelCom(layout::kBiSai, name, parent);
}

engine::ScrollView* AddScrollViewBiSai(const std::string& name, engine::Node* parent) {
    return AddScrollViewCom(layout::kBiSai, name, parent);
}

engine::Node* AddNodeRoomSetting(const std::string& name, engine::Node* parent) {
    return AddNodeCom(layout::kRoomSetting, name, parent);
}

engine::Sprite* AddSpriteRoomSetting(const std::string& name, engine::Node* parent) {
    return AddSpriteCom(layout::kRoomSetting, name, parent);
}

engine::Button* AddButtonRoomSetting(const std::string& name, const ButtonCallback& callback, engine::Node* parent) {
    return AddButtonCom(layout::kRoomSetting, name, callback, parent);
}

engine::ScrollView* AddScrollViewRoomSetting(const std::string& name, engine::Node* parent) {
    return AddScrollViewCom(layout::kRoomSetting, name, parent);
}

// Page views have no function that takes any file, so this one calls Build itself and gives null
// for a missing node in the same way.
engine::PageView* AddPageViewRoomSetting(const std::string& name, engine::Node* parent) {
    return Build(AddPageViewByJson, layout::kRoomSetting, name, parent);
}

engine::Node* AddNodeRoomPlayerInfo(const std::string& name, engine::Node* parent) {
    return AddNodeCom(layout::kRoomPlayerInfo, name, parent);
}

engine::Sprite* AddSpriteRoomPlayerInfo(const std::string& name, engine::Node* parent) {
    return AddSpriteCom(layout::kRoomPlayerInfo, name, parent);
}

engine::Button* AddButtonRoomPlayerInfo(const std::string& name, const ButtonCallback& callback, engine::Node* parent) {
    return AddButtonCom(layout::kRoomPlayerInfo, name, callback, parent);
}

engine::Label* AddLabelRoomPlayerInfo(const std::string& name, engine::Node* parent) {
    return AddLabelCom(layout::kRoomPlayerInfo, name, parent);
}

engine::ScrollView* AddScrollViewRoomPlayerInfo(const std::string& name, engine::Node* parent) {
    return AddScrollViewCom(layout::kRoomPlayerInfo, name, parent);
}

// The login scene, the top tip and the loading spinner share this file, so renaming a node in it
// can affect more than the login scene.
engine::Node* AddNodeLoginScene(const std::string& name, engine::Node* parent) {
    return AddNodeCom(layout::kLoginBoard, name, parent);
}

engine::Sprite* AddSpriteLoginScene(const std::string& name, engine::Node* parent) {
    return AddSpriteCom(layout::kLoginBoard, name, parent);
}

engine::Button* AddButtonLoginScene(const std::string& name, const ButtonCallback& callback, engine::Node* parent) {
    return AddButtonCom(layout::kLoginBoard, name, callback, parent);
}

engine::Label* AddLabelLoginScene(const std::string& name, engine::Node* parent) {
    return AddLabelCom(layout::kLoginBoard, name, parent);
}

// The backing and the control are two separate nodes at one position, and only the control is
// returned. Moving or hiding it later leaves the backing as it was; to treat them as one, give
// them a parent of their own.
engine::Switch* AddControlSwitch(engine::Vec2 position, engine::Node* parent) {
    engine::Sprite* backing = SwitchPicture("bg_mb");
    // The captions are on, then off, each given in simplified and in traditional characters.
    engine::Switch* control = engine::Switch::create(
        SwitchPicture("bg_contron"), SwitchPicture("bg_kai"), SwitchPicture("bg_guan"), SwitchPicture("btn_yuan"),
        SwitchLabel(ReaderText("开", "開")), SwitchLabel(ReaderText("关", "關")));
    backing->setPosition(position);
    control->setPosition(position);
    // The backing is added first so that it lies under the control. With a null parent neither is
    // added.
    if (parent) {
        parent->addChild(backing);
        parent->addChild(control);
    }
    return control;
}

// Takes only a position from the layout and does not go through Build. A missing node therefore
// still gives a switch, and the caller cannot detect it by testing for null.
engine::Switch* AddControlSwitchSetting(const std::string& name, engine::Node* parent) {
    return AddControlSwitch(GetSpritePos(name, CLandVantaMain::instance()->GetRoomSettingJsonValue()), parent);
}
