/*
 * Turns layout nodes into engine widgets. A builder finds its pictures, creates the widget with a
 * fallback to the placeholder, applies the settings special to its kind, and usually ends in
 * `PlaceAndAttach`, which places, names and adds it. Size is not part of that shared placement, so
 * builders that need the stored size set it themselves. Full-screen backgrounds go another way:
 * they take their size and position from the screen, and not from the node.
 */
#include "foundation/NodeBuilders.h"

#include <cmath>
#include <utility>

#include "engine/FrameCache.h"
#include "engine/Json.h"
#include "engine/Label.h"
#include "engine/NinePatch.h"
#include "engine/View.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/CheckButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RadioButton.h"
#include "engine/ui/Slider.h"
#include "foundation/IrregularButton.h"
#include "foundation/LayoutNodeMap.h"
#include "foundation/Resources.h"

namespace json = engine::json;
using engine::NinePatch;
using engine::Node;
using engine::PictureKind;
using engine::ScrollView;

namespace {

// Shared by the backgrounds of both `VantaScale9BG` overloads, whose names can differ.
constexpr int kBackgroundTag = 9527;
constexpr float kPageIndicatorY = 3;

constexpr char kRadioBackground[] = "ZZButton/btn_bg_round.png";
constexpr char kRadioDisabledBackground[] = "ZZButton/bg_hui_yuanniu.png";
constexpr char kRadioCross[] = "ZZButton/btn_icon_round.png";
constexpr char kCheckBackground[] = "ZZButton/btn_bg_circle.png";
constexpr char kCheckCross[] = "ZZButton/btn_icon_gouxuan.png";

// Reading a node

/// A picture, and for a pair the one shown while pressed, which is found the same way.
struct Picture {
    std::string name;
    // Holds for `name` and `pressed` together, since the widgets take one kind for the pair.
    PictureKind kind = PictureKind::kFile;
    std::string pressed;
};

// For "ui/a.png" it tries the frame "ui/a.png", then the frame "a.png", and else gives the file
// "ui/a.png". Only the normal picture is looked up; the pressed one takes the same form unchecked,
// so both of a pair must be frames, or both files.
Picture FindPicture(const std::string& path, const std::string& pressedPath = "") {
    if (engine::frameCache().contains(path)) return {path, PictureKind::kFrame, pressedPath};
    if (engine::frameCache().contains(GetFileName(path))) {
        return {GetFileName(path), PictureKind::kFrame, GetFileName(pressedPath)};
    }
    return {path, PictureKind::kFile, pressedPath};
}

std::string PathOf(const Json::Value& node, const char* key = "FileData") {
    return json::text(json::member(node, key), "Path");
}

// An empty object or array counts as absent, like a missing key, but an empty string counts as
// present.
bool Has(const Json::Value& node, const char* key) {
    return !json::member(node, key).empty();
}

// A missing channel counts as 255, so a node without the colour gives pure white.
engine::Color3 ColorOf(const Json::Value& node, const char* key) {
    const Json::Value& color = json::member(node, key);
    return {json::integer(color, "R", 255), json::integer(color, "G", 255), json::integer(color, "B", 255)};
}

// Since a missing colour reads as white, it too becomes the warm white. A text that must stay pure
// white has to use `ColorOf`, as the edit box does.
engine::Color3 TextColorOf(const Json::Value& node, const char* key) {
    const engine::Color3 color = ColorOf(node, key);
    return color == engine::color::kWhite ? g_defalutColor : color;
}

// Whole sizes only: 24.6 becomes 24.
float FontSizeOf(const Json::Value& node) {
    return std::trunc(json::number(node, "FontSize"));
}

bool IsScale9(const Json::Value& node) {
    // The setting is accepted as a flag or as the text "true".
    return json::flag(node, "Scale9Enable") || json::text(node, "Scale9Enable") == "true";
}

engine::Rect CapInsetsOf(const Json::Value& node) {
    return {json::number(node, "Scale9OriginX"), json::number(node, "Scale9OriginY"), json::number(node, "Scale9Width"),
            json::number(node, "Scale9Height")};
}

// The steps that the builders share

template <typename T>
T* Attach(T* widget, const Json::Value& node, Node* parent) {
    widget->setName(json::text(node, "Name"));
    if (parent) parent->addChild(widget);
    return widget;
}

// Overwrites position, scale, anchor point and any skews the node gives, so a builder that wants
// other values must set them after `SetVantaAutoLayout`, as `AddLableByJson` does.
template <typename T>
T* PlaceAndAttach(T* widget, const Json::Value& node, Node* parent) {
    SetVantaAutoLayout(node, widget);
    return Attach(widget, node, parent);
}

template <typename T>
void Flip(T* widget, const Json::Value& node) {
    widget->setFlippedX(json::flag(node, "FlipX"));
    widget->setFlippedY(json::flag(node, "FlipY"));
}

/// A sprite or nine-patch of the picture, else of the placeholder.
template <typename T>
T* MakeSprite(const Picture& picture) {
    auto* sprite = engine::make<T>();
    // The kind decides where the name is looked up; a frame name is not tried as a file, nor the
    // other way round.
    const bool found =
        picture.kind == PictureKind::kFrame ? sprite->setSpriteFrame(picture.name) : sprite->setTexture(picture.name);
    // The result is not checked, so callers get a sprite even when the placeholder does not load
    // either.
    if (!found) sprite->setTexture(g_defaultImage);
    return sprite;
}

// The part that plain and irregular buttons share; the caller still has to place and attach the
// result.
template <typename T>
T* MakeButton(const Json::Value& node, ButtonCallback callback) {
    const Picture picture = FindPicture(PathOf(node, "NormalFileData"), PathOf(node, "PressedFileData"));
    // Creation can give null, so it falls back in steps: the node's pictures, then the placeholder
    // for both states, then a button without pictures. The third picture is left empty.
    T* button = T::create(picture.name, picture.pressed, "", picture.kind);
    if (!button) button = T::create(g_defaultImage, g_defaultImage, "", PictureKind::kFile);
    if (!button) button = T::create();

    button->setTouchCallback(std::move(callback));
    // The size comes from the layout and not from the picture, so adaptation to the content is
    // switched off before the size is set.
    button->setContentAdaptation(false);
    button->setContentSize(StoredSize(node));
    Flip(button, node);
    // Font size, colour and bold are applied only along with a title; a button that gets its text
    // later has to set them itself.
    if (std::string title = json::text(node, "ButtonText"); !title.empty()) {
        button->setTitleText(std::move(title));
        button->setTitleFontSize(FontSizeOf(node));
        button->setTitleColor(TextColorOf(node, "TextColor"));
        button->getTitleLabel()->setBold();
    }
    return button;
}

// Radio buttons and check boxes differ only in type and pictures. The pictures are read as files,
// without a look in the frame cache.
template <typename T>
T* AddCheckButton(const engine::CheckButton::Pictures& pictures, const Json::Value& node, Node* parent) {
    auto* button = engine::make<T>();
    if (!button->init(pictures, PictureKind::kFile)) {
        // If the fixed pictures fail, the placeholder serves as background and cross, so the
        // widget is still placed and returned.
        button->init({.background = g_defaultImage, .cross = g_defaultImage}, PictureKind::kFile);
    }
    return PlaceAndAttach(button, node, parent);
}

void SetUpScrolling(ScrollView* view, const Json::Value& node, const Picture& background,
                    const std::string& direction) {
    view->setContentSize(StoredSize(node));
    // Having no background is normal here, so an empty path is skipped and does not bring up the
    // placeholder.
    if (!background.name.empty()) view->setBackgroundImage(background.name, background.kind);
    // Any other text leaves the view's own direction; "Both" is dealt with by
    // `AddScorllViewByJson` alone.
    if (direction == "Vertical") view->setDirection(ScrollView::Direction::kVertical);
    if (direction == "Horizontal") view->setDirection(ScrollView::Direction::kHorizontal);
    view->setBounceEnabled(true);
    view->setTouchEnabled(true);
}

// Only the listed values change anything; with any other, or none, the label keeps its own
// alignment.
void Align(engine::Label* label, const Json::Value& node) {
    const std::string horizontal = json::text(node, "HorizontalAlignmentType");
    if (horizontal == "HT_Center") label->setHorizontalAlignment(engine::HAlign::kCenter);
    if (horizontal == "HT_Right") label->setHorizontalAlignment(engine::HAlign::kRight);
    const std::string vertical = json::text(node, "VerticalAlignmentType");
    if (vertical == "VT_Center") label->setVerticalAlignment(engine::VAlign::kCenter);
    if (vertical == "VT_Bottom") label->setVerticalAlignment(engine::VAlign::kBottom);
}

NinePatch* MakeBackground(const Picture& picture, const std::string& name) {
    constexpr float kFixedEdge = 0.02F;
    auto* background = MakeSprite<NinePatch>(picture);
    // The picture's own size has to be read before `setContentSize` below replaces it with the
    // screen's, because the cap insets are measured on the picture. If the picture was not found,
    // this is the placeholder's size.
    const engine::Size source = background->getContentSize();
    background->setCapInsets({source.at({kFixedEdge, kFixedEdge}), source * (1 - kFixedEdge)});
    background->setContentSize(engine::visibleSize());
    background->setPosition(engine::visibleSize().center());
    background->setName(name);
    background->setTag(kBackgroundTag);
    return background;
}

}  // namespace

// The node's "Size" is not applied, only its placement and name.
Node* AddNodeByJson(const Json::Value& node, Node* parent) {
    return PlaceAndAttach(Node::create(), node, parent);
}

engine::Sprite* AddSpriteByJson(const Json::Value& node, Node* parent) {
    // This way out ignores the node's name, placement and flips: the result is called "Scale9BG",
    // so a search by the node's own name will not find it.
    if (LayoutTokens(node).isFullScreenBackground) return VantaScale9BG(PathOf(node), parent);
    auto* sprite = MakeSprite<engine::Sprite>(FindPicture(PathOf(node)));
    Flip(sprite, node);
    return PlaceAndAttach(sprite, node, parent);
}

NinePatch* AddS9SpriteByJson(engine::Size size, const Json::Value& node, Node* parent) {
    // The path is taken as a file, without a search among the frames. The size is the caller's,
    // and the one in the layout is not read.
    auto* sprite = MakeSprite<NinePatch>({PathOf(node)});
    sprite->setContentSize(size);
    Flip(sprite, node);
    return PlaceAndAttach(sprite, node, parent);
}

engine::ImageView* AddImageView(const Json::Value& node, Node* parent) {
    const Picture picture = FindPicture(PathOf(node));
    auto* view = engine::ImageView::create();
    if (!view->loadTexture(picture.name, picture.kind)) view->loadTexture(g_defaultImage);
    view->setContentSize(StoredSize(node));
    view->setContentAdaptation(true);
    view->setScale9Enabled(true);
    Flip(view, node);
    // Nine-patch drawing is on for every image view; this only decides whether the layout's insets
    // are used. They are cut to whole numbers, so an origin of 10.7 becomes 10.
    if (IsScale9(node)) {
        const engine::Rect insets = CapInsetsOf(node);
        view->setCapInsets({std::trunc(insets.origin.x), std::trunc(insets.origin.y), std::trunc(insets.size.width),
                            std::trunc(insets.size.height)});
    }
    return PlaceAndAttach(view, node, parent);
}

engine::Label* AddLableByJson(const Json::Value& node, Node* parent) {
    // A label fits the screen by its font size, which keeps it sharp, and not by its scale.
    const float fontSize = std::trunc(FontSizeOf(node) * LayoutTokens(node).fontFactor);
    // The size is truncated before and after the factor: 25.5 with a factor of 1.3 goes to 25,
    // then 32.5, then 32.
    auto* label = engine::Label::create(json::text(node, "LabelText"), engine::Font{.size = fontSize, .bold = true});
    SetVantaAutoLayout(node, label);
    // Must follow `SetVantaAutoLayout`, whose scale includes the "autoScaleX" and "autoScaleY"
    // factors. The font size already has them, and keeping both would enlarge the text twice.
    label->setScale(StoredScale(node).x, StoredScale(node).y);
    // Without a custom size no dimensions are set, and the stored "Size" is not used.
    if (json::flag(node, "IsCustomSize")) label->setDimensions(StoredSize(node));
    Align(label, node);
    label->setColor(TextColorOf(node, "CColor"));
    // `PlaceAndAttach` here would bring the stretched scale back.
    return Attach(label, node, parent);
}

engine::ParticleSystem* AddParticleByJson(const Json::Value& node, Node* parent) {
    engine::ParticleSystem* particles = CreateParticle(PathOf(node), 1);
    // When nothing loads, nothing is added to the parent, so callers must check for null before
    // using the result.
    return particles ? PlaceAndAttach(particles, node, parent) : nullptr;
}

engine::Button* AddButtonByJson(const Json::Value& node, ButtonCallback callback, Node* parent) {
    auto* button = MakeButton<engine::Button>(node, std::move(callback));
    // Unlike an image view, a button becomes a nine-patch only when the node asks for it, and its
    // insets are not truncated.
    if (IsScale9(node)) {
        button->setScale9Enabled(true);
        button->setCapInsets(CapInsetsOf(node));
    }
    return PlaceAndAttach(button, node, parent);
}

// Takes the same pictures, title and size as a plain button, but does not read the node's
// nine-patch settings.
IrregularButton* AddIrrButtonByJson(const Json::Value& node, ButtonCallback callback, Node* parent) {
    return PlaceAndAttach(MakeButton<IrregularButton>(node, std::move(callback)), node, parent);
}

engine::Slider* AddSliderByJson(const Json::Value& node, SliderCallback callback, Node* parent) {
    // Each picture is looked up separately, so the bar may be a frame while the ball is a file.
    // The ball's two states share one kind.
    const Picture bar = FindPicture(PathOf(node, "BackGroundData"));
    const Picture progress = FindPicture(PathOf(node, "ProgressBarData"));
    const Picture ball = FindPicture(PathOf(node, "BallNormalData"), PathOf(node, "BallPressedData"));

    auto* slider = engine::Slider::create();
    slider->setTouchEnabled(true);
    slider->loadBarTexture(bar.name, bar.kind);
    slider->loadProgressBarTexture(progress.name, progress.kind);
    slider->loadBallTextures(ball.name, ball.pressed, ball.kind);
    slider->setContentAdaptation(false);
    slider->setContentSize(StoredSize(node));
    Flip(slider, node);
    // Set while the callback is not yet in place, so that it is not told of the starting value as
    // if the player had moved the slider.
    slider->setPercent(json::integer(node, "PercentInfo"));
    slider->setValueChangedCallback(std::move(callback));
    return PlaceAndAttach(slider, node, parent);
}

engine::EditBox* AddEditBoxByJson(const Json::Value& node, Node* parent, const std::string& background) {
    // "#box.png" means the frame "box.png", and "box.png" the file. The mark has to be cut off, as
    // it is not part of the frame's name.
    const Picture picture =
        background.starts_with('#') ? Picture{background.substr(1), PictureKind::kFrame} : Picture{background};
    auto* box = engine::EditBox::create(StoredSize(node), picture.name, picture.kind);
    box->setPlaceholder(json::text(node, "PlaceHolderText"));
    box->setMaxLength(json::integer(node, "MaxLengthText"));
    box->setFontSize(FontSizeOf(node));
    // Typed text keeps the layout's colour as it is, pure white included.
    box->setFontColor(ColorOf(node, "CColor"));
    box->setTouchEnabled(true);
    return PlaceAndAttach(box, node, parent);
}

// The node gives only the name and the placement; pictures named in it are not read.
engine::RadioButton* AddRadioButtonByJson(const Json::Value& node, Node* parent) {
    return AddCheckButton<engine::RadioButton>({.background = kRadioBackground, .cross = kRadioCross}, node, parent);
}

engine::RadioButton* AddRadioButtonCreateRoomByJson(const Json::Value& node, Node* parent) {
    // Differs from the plain radio button in having pictures for the disabled state, and it keeps
    // the same background when selected.
    return AddCheckButton<engine::RadioButton>({.background = kRadioBackground,
                                                .selectedBackground = kRadioBackground,
                                                .cross = kRadioCross,
                                                .disabledBackground = kRadioDisabledBackground,
                                                .disabledCross = kRadioCross},
                                               node, parent);
}

engine::CheckBox* AddCheckBoxByJson(const Json::Value& node, Node* parent) {
    return AddCheckButton<engine::CheckBox>({.background = kCheckBackground, .cross = kCheckCross}, node, parent);
}

// Has no pictures of its own for the disabled state, unlike the radio button for the same use, so
// a change to `AddCheckBoxByJson` changes this one too.
engine::CheckBox* AddCheckBoxCreateRoomByJson(const Json::Value& node, Node* parent) {
    return AddCheckBoxByJson(node, parent);
}

engine::Panel* AddLayoutByJson(const Json::Value& node, Node* parent) {
    auto* panel = engine::Panel::create();
    panel->setContentSize(StoredSize(node));
    // `Attach` alone: the node's position, scale, anchor point and tokens have no effect, and
    // children are laid out in an unscaled panel.
    return Attach(panel, node, parent);
}

ScrollView* AddScorllViewByJson(const Json::Value& node, Node* parent) {
    const Json::Value& inner = json::member(node, "InnerNodeSize");
    const std::string direction = json::text(node, "ScrollDirectionType");
    auto* view = ScrollView::create();
    SetUpScrolling(view, node, FindPicture(PathOf(node)), direction);
    // Comes after `SetUpScrolling`, which leaves the direction alone for "Both".
    if (direction == "Both") view->setDirection(ScrollView::Direction::kBoth);
    // The scrolled area is the stored size, without any factor from the tokens; stretching comes
    // only through the scale of the view.
    view->setInnerContainerSize({json::number(inner, "Width"), json::number(inner, "Height")});
    return PlaceAndAttach(view, node, parent);
}

engine::ListView* AddListViewByJson(const Json::Value& node, Node* parent) {
    auto* view = engine::ListView::create();
    // The background is taken as a file only, while a scroll view's may be a frame. A list without
    // "DirectionType" is horizontal; the default must be given here because `SetUpScrolling` sets
    // no direction for an empty text.
    SetUpScrolling(view, node, {PathOf(node)},
                   Has(node, "DirectionType") ? json::text(node, "DirectionType") : "Horizontal");
    return PlaceAndAttach(view, node, parent);
}

engine::PageView* AddPageViewByJson(const Json::Value& node, Node* parent) {
    auto* view = engine::PageView::create();
    view->setTouchEnabled(true);
    view->setContentSize(StoredSize(node));
    view->setIndicatorEnabled(true);
    // Only the height is fixed; the indicator keeps the x that the view gave it.
    view->setIndicatorPosition({view->getIndicatorPosition().x, kPageIndicatorY});
    view->setIndicatorSelectedColor(engine::color::kGreen);
    return PlaceAndAttach(view, node, parent);
}

// The picture may be a frame or a file, as for other nodes.
NinePatch* VantaScale9BG(const std::string& picture, Node* parent, bool) {
    NinePatch* background = MakeBackground(FindPicture(picture), "Scale9BG");
    if (parent) parent->addChild(background);
    return background;
}

// Here the picture is a file only, with no search among the frames. The caller has to add the
// result to a parent.
NinePatch* VantaScale9BG(const std::string& picture, const std::string& name) {
    return MakeBackground({picture}, name);
}
