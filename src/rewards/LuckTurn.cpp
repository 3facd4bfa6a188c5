// The wheel's board: what it shows and how it is built. The spin is in LuckTurnSpin.cpp.
#include "rewards/LuckTurn.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "app/VantaMain.h"
#include "app/platform/SysPublic.h"
#include "engine/Actions.h"
#include "engine/BitmapLabel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/ui/Button.h"
#include "foundation/LayoutNodeMap.h"
#include "foundation/OnlineImageSprite.h"
#include "room/overlays/LandlordAudioMusic.h"
#include "widgets/ButtonFeedback.h"

namespace {

using namespace engine::act;

constexpr char kPack[] = "dialog_luckturn_texture";
constexpr char kTimeFont[] = "Fonts/luckturn_time.fnt";
constexpr char kFreeFont[] = "Fonts/luckturn_free.fnt";
/// The picture of list places 1 and 5 when gift pictures are not fetched.
constexpr char kBigGiftPicture[] = "Image/LuckTurnReward/landreward4.png";
constexpr int kSegments = 8;
constexpr float kSegmentDegrees = 45;
constexpr float kGiftNumberScale = 0.5F;
// The rule text is cut at 2047 bytes, since snprintf keeps the last one for the terminator.
constexpr std::size_t kRuleBufferSize = 2048;

constexpr float kArrowSwing = 5;
constexpr float kArrowSeconds = 0.5F;

constexpr Feedback kWheelButton = Feedback::kClick.Scaled(1.05F, 0.15F, 0.1F, 0.1F);

const LayoutNodeMap& WheelLayout() {
    return CLandVantaMain::instance()->GetJsonValueByName(layout::kLuckTurn);
}

/// A label of a picture font at the place of a layout node, which is itself not built.
engine::BitmapLabel* AddFontLabel(const char* font, std::string text, const std::string& place, engine::Node* parent) {
    engine::BitmapLabel* label = engine::BitmapLabel::create(font, std::move(text));
    // Without a parent the label comes back unattached, neither placed nor drawn.
    if (!label || !parent) return label;
    label->setPosition(GetSpritePos(place, WheelLayout()));
    parent->addChild(label);
    return label;
}

// The two moves cancel out, so the arrow does not drift however long it runs. With `first` = 5 it
// goes 5 to the right in half a second and back in the next; a negative value starts to the left.
void Swing(engine::Node* arrow, float first) {
    if (!arrow) return;
    arrow->runAction(forever(
        sequence(moveBy(kArrowSeconds, engine::Vec2(first, 0)), moveBy(kArrowSeconds, engine::Vec2(-first, 0)))));
}

void SetShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

CLuckTurn* CLuckTurn::create() {
    return CreatePopup<CLuckTurn>("");
}

// `m_soundId` is the latest sound of the wheel, whether of its start or its stop; 0 means that
// none was played.
CLuckTurn::~CLuckTurn() {
    unscheduleUpdate();
    if (m_soundId != 0) CLandlordAudioMusic::instance()->StopOneEffect(m_soundId);
}

// The pack and the layout positions must be loaded before `InitView`, which builds its nodes from
// them.
bool CLuckTurn::init() {
    if (!CPopuLayer::init()) return false;
    m_soundId = 0;
    CLandVantaMain* controller = CLandVantaMain::instance();
    controller->LoadPackTexture(kPack, "", false);
    controller->LoadPosMapFile(layout::kLuckTurn);
    InitView();
    return true;
}

void CLuckTurn::cleanup() {
    // Closed before the wheel came to rest: what the server did is told all the same, on the screen beneath. Not
    // when that screen goes too: the figures show the server's balance already.
    const bool screenStays = getParent() && getParent()->isRunning();
    // The exchange clears the mark, so a result is told at most once, here or at the end of the
    // final turn.
    if (std::exchange(m_answerUntold, false) && screenStays) {
        if (m_spinOk) {
            TellWin(m_rewardNums);
        } else {
            TellRefusal();
        }
    }
    CLandVantaMain::instance()->UnLoadPackTexture(kPack, "");
    CLandVantaMain::instance()->RemoveSpriteTexture(m_rotatoFrame1);
    CPopuLayer::cleanup();
}

bool CLuckTurn::onTouchBegan(const engine::Touch& /*touch*/) {
    return true;
}

void CLuckTurn::onTouchMoved(const engine::Touch& /*touch*/) {}

void CLuckTurn::onTouchEnded(const engine::Touch& /*touch*/) {}

void CLuckTurn::onTouchCancelled(const engine::Touch& /*touch*/) {}

// Builds what does not depend on the record given to `updateUI`: the texts, the wheel's pieces,
// the lights and the close button. The free button and the gifts wait for that record.
void CLuckTurn::InitView() {
    const std::string& file = layout::kLuckTurn;
    m_maxSpeed = 30;
    m_stateAccel = 1;
    m_stateDecel = 2;
    m_stateIdle = 0;
    m_speedStep = 0.05F;
    m_budgetStart = 0.2F;
    m_rewardNums = 0;
    m_state = m_stateIdle;
    m_freeBtn = nullptr;
    m_freeBtnNode = nullptr;

    m_contentNode = AddNodeCom(file, "CenterView", this);
    m_contentNode = AddNodeCom(file, "CenterViewLuck", m_contentNode);
    if (!m_contentNode) return;
    AddSpriteCom(file, "LuckTurnBg", m_contentNode);

    const CLandVantaMain& controller = *CLandVantaMain::instance();
    if ((m_ruleLabel = AddLabelCom(file, "RuleFont", m_contentNode))) {
        std::array<char, kRuleBufferSize> rule{};
        // The localized text is itself the format, so a translation may hold no placeholder but
        // one for an int; the cast makes the argument match it.
        std::snprintf(rule.data(), rule.size(), LocalizedIt("str_sumhall_luck_rule").c_str(),
                      static_cast<int>(controller.m_luckTurn.dailySpins));
        m_ruleLabel->setString(rule.data());
    }
    m_tipLabel1 = AddLabelCom(file, "LuckTip1", m_contentNode);
    m_tipLabel2 = AddLabelCom(file, "LuckTip2", m_contentNode);
    SetShown(m_tipLabel2, false);
    // Read from the controller because `m_freeTimes` is not filled until `updateUI` runs
    // `init_var`.
    LocalizedIt(m_tipLabel1,
                controller.m_luckTurn.freeSpins != 0 ? "str_sumhall_luck_tip1_1" : "str_sumhall_luck_tip1_3");

    if (engine::BitmapLabel* left =
            AddFontLabel(kTimeFont, kfSysPublic::instance()->GetTomorrowTime(), "LeftTimeLabel", m_contentNode)) {
        // Sets the text again at once and starts the label's refresh, which then repeats every
        // second.
        OnSysTimeUpdate(left);
    }
    AddButtonCom(file, "BtnClose", std::bind_front(&CLuckTurn::CloseCallBack, this), m_contentNode);

    m_turnNode = AddNodeCom(file, "TurnNode", m_contentNode);
    // The pieces and the selected frame are children of `m_turnNode` and turn with it; the two
    // selected lights hang from `m_contentNode` and stay still.
    for (int piece = 1; piece <= 4; ++piece) AddSpriteCom(file, "LuckBoard" + std::to_string(piece), m_turnNode);
    m_selectedFrame = AddSpriteCom(file, "SelectedFrame", m_turnNode);
    SetShown(m_selectedFrame, false);
    m_selectedLight1 = AddSpriteCom(file, "SelectedLight_1", m_contentNode);
    m_selectedLight2 = AddSpriteCom(file, "SelectedLight_2", m_contentNode);
    SetShown(m_selectedLight1, false);
    SetShown(m_selectedLight2, false);
    m_rotatoFrame1 = AddSpriteCom(file, "RotatoFrame1", m_contentNode);
    m_rotatoFrame2 = AddSpriteCom(file, "RotatoFrame2", m_contentNode);

    m_middleNormalLight = AddNodeCom(file, "MiddleNormalLight", m_contentNode);
    AddSpriteCom(file, "middle_light_1", m_middleNormalLight);
    AddSpriteCom(file, "middle_light_2", m_middleNormalLight);
    m_middleTurnLight = AddNodeCom(file, "MiddleTurnLight", m_contentNode);
    AddSpriteCom(file, "middle_turn_1", m_middleTurnLight);
    AddSpriteCom(file, "middle_turn_2", m_middleTurnLight);
    showMiddleNormalLight_();
}

// `m_info` must be stored before `init_var`, which reads the free spins from it, and `init_var`
// must run before the free button is built with that count. A second call would lay another set of
// gifts over the first, as nothing here removes the old sprites.
void CLuckTurn::updateUI(kfSVar& info) {
    m_info = info;
    init_var();
    addRewardContent_(info);
    scheduleUpdate();
}

void CLuckTurn::addRewardContent_(kfSVar& info) {
    addFreeBtnNode_();
    if (m_freeTimes < 1) updateBtnStatus_(false);
    if (!m_turnNode) return;

    const bool fetched = CLandVantaMain::instance()->m_kaiGuan.IsOn(FeatureSwitches::kOnlineGiftPictures);
    kfSVar& gifts = info["Gifts"];
    const int count = gifts.GetSize();
    for (int place = 1; place <= count; ++place) {
        kfSVar& gift = gifts[place];
        // A "GiftID" below 1 falls to segment 1, and a negative "GiftNum" shows as 0.
        const int id = std::max(gift["GiftID"].ToInt(), 1);
        const int number = std::max(gift["GiftNum"].ToInt(), 0);
        // The wheel has eight segments, and no place for another.
        if (id > kSegments) continue;

        const std::string segment = std::to_string(id);
        engine::Sprite* placeholder = AddSpriteCom(layout::kLuckTurn, "LuckGift" + segment, m_turnNode);
        if (!placeholder) continue;
        const std::string url = gift["GiftURL"].ToString();
        if (fetched && !url.empty()) {
            // The placeholder stays in the tree but hidden: it lends the fetched picture its
            // position, rotation, scale and file name. A gift without a URL keeps its placeholder
            // in sight.
            placeholder->setVisible(false);
            const engine::Texture* texture = placeholder->getTexture();
            if (OnlineImageSprite* picture = OnlineImageSprite::create(texture ? texture->getFile() : "", url, false)) {
                picture->setPosition(placeholder->getPosition());
                picture->setRotation(placeholder->getRotation());
                picture->setScaleX(placeholder->getScaleX());
                picture->setScaleY(placeholder->getScaleY());
                m_turnNode->addChild(picture);
            }
        } else if (!fetched && (place == 1 || place == 5)) {
            placeholder->setTexture(kBigGiftPicture);
        }

        if (engine::BitmapLabel* label =
                AddFontLabel(kTimeFont, std::to_string(number), "LuckGiftNum" + segment, m_turnNode)) {
            label->setScale(kGiftNumberScale);
            // Turns the number to suit its segment: place 3 gives 45 * 2 = 90 degrees.
            label->setRotation(kSegmentDegrees * static_cast<float>(place - 1));
        }
    }
}

// Builds the button, its count and its arrows anew, for `updateUI` and again when the wheel comes
// to rest. The new button does not take over the enabled state of the old one, so callers set it
// with `updateBtnStatus_` afterwards.
void CLuckTurn::addFreeBtnNode_() {
    if (m_freeBtnNode) {
        // Removing the node takes the button and the label with it, so the three pointers are
        // cleared together; otherwise `updateBtnStatus_` or `ShowFreeSpins` could reach a node
        // that is gone.
        m_freeBtnNode->removeFromParent();
        m_freeBtnNode = nullptr;
        m_freeBtn = nullptr;
        m_freeLabel = nullptr;
    }
    m_freeBtnNode = AddNodeCom(layout::kLuckTurn, "FreeBtnNode", m_contentNode);
    if (!m_freeBtnNode) return;
    m_freeBtn =
        AddButtonCom(layout::kLuckTurn, "FreeBtn", std::bind_front(&CLuckTurn::onFreeClicked, this), m_freeBtnNode);
    m_freeLabel = AddFontLabel(kFreeFont, std::to_string(m_freeTimes), "FreeLabel", m_freeBtnNode);
    Swing(AddSpriteCom(layout::kLuckTurn, "Arrow1", m_freeBtnNode), kArrowSwing);
    // The opposite sign makes the two arrows move as mirror images.
    Swing(AddSpriteCom(layout::kLuckTurn, "Arrow2", m_freeBtnNode), -kArrowSwing);
}

void CLuckTurn::updateBtnStatus_(bool enabled) {
    if (m_freeBtn) m_freeBtn->setEnabled(enabled);
}

void CLuckTurn::showMiddleNormalLight_() {
    SetShown(m_middleNormalLight, true);
    SetShown(m_middleTurnLight, false);
}

void CLuckTurn::showMiddleTurnLight_() {
    SetShown(m_middleNormalLight, false);
    SetShown(m_middleTurnLight, true);
}

// Each run books the next one a second later. The action belongs to the label, so the refresh ends
// with it and does not use the captured pointer after that. The label must not be null.
void CLuckTurn::OnSysTimeUpdate(engine::BitmapLabel* label) {
    label->setString(kfSysPublic::instance()->GetTomorrowTime());
    label->runAction(after(1, [this, label] { OnSysTimeUpdate(label); }));
}

void CLuckTurn::CloseCallBack(engine::Widget* sender, engine::TouchPhase phase) {
    if (!ButtonReleased(sender, phase, kWheelButton)) return;
    DismissIt(this);
}
