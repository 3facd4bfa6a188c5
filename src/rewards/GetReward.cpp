/*
 * Builds the prize popup from one record, which create hands to init and init to InitView once the
 * base popup stands. InitView writes the rank, the prize's name and the count into labels and puts
 * the prize's picture where the layout marks its place. The background sprite is kept for later:
 * onTouchEnded measures the touch against it, and cleanup passes it on to have its texture
 * removed.
 */
#include "rewards/GetReward.h"

#include <string>

#include "app/LayoutBuilders.h"
#include "app/VantaMain.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "foundation/GameEngine.h"
#include "foundation/OnlineImageSprite.h"
#include "foundation/SVar.h"

namespace {

constexpr char kDefaultPicture[] = "Image/gift_defaultImage.jpg";

void SetText(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

}  // namespace

CLandlordGetReward* CLandlordGetReward::create(kfSVar& info) {
    return CreatePopup<CLandlordGetReward>("", info);
}

bool CLandlordGetReward::init(kfSVar& info) {
    if (!CPopuLayer::init()) return false;
    InitView(info);
    return true;
}

void CLandlordGetReward::cleanup() {
    CLandVantaMain::instance()->RemoveSpriteTexture(m_bgSprite);
    CPopuLayer::cleanup();
}

void CLandlordGetReward::InitView(kfSVar& info) {
    m_centerNode = AddNodeCom(layout::kGetReward, "UpdateCenterNode", this);
    // Without the centre node the popup stays empty and m_bgSprite null, yet init still succeeds.
    if (!m_centerNode) return;
    const int rank = info["MatchRank"].ToInt();
    const int count = info["ItemNum"].ToInt();
    const std::string name = GetInternalString(info["ItemName"].ToString());
    const std::string url = info["ItemURL"].ToString();

    m_bgSprite = AddSpriteCom(layout::kGetReward, "UpdateBg", m_centerNode);
    // Labels whose result is dropped here keep the text that the layout gives them.
    AddLabelCom(layout::kGetReward, "TitleUpdate", m_centerNode);
    // The number stands between two halves, each chosen for the reader's script: rank 3 gives
    // "当前排名: 第3名, 奖品如下:".
    SetText(AddLabelCom(layout::kGetReward, "GiftDesc", m_centerNode),
            ReaderText("当前排名: 第", "當前排名: 第") + std::to_string(rank) +
                ReaderText("名, 奖品如下:", "名, 獎品如下:"));
    SetText(AddLabelCom(layout::kGetReward, "GiftDesc2", m_centerNode), name);
    // The layout's sprite only lends its position and size to the online picture and is itself
    // hidden; without it no picture is made.
    if (engine::Sprite* marker = AddSpriteCom(layout::kGetReward, "SpriteGift", m_centerNode)) {
        marker->setVisible(false);
        if (auto* picture = OnlineImageSprite::create(kDefaultPicture, url, false)) {
            picture->setPosition(marker->getPosition());
            // A server's picture of any size fills the marker's place and no more.
            picture->SetSrcContentSize(marker->getContentSize());
            m_centerNode->addChild(picture);
        }
    }
    AddLabelCom(layout::kGetReward, "GiftAddFlag", m_centerNode);
    SetText(AddLabelCom(layout::kGetReward, "GiftNumDesc", m_centerNode),
            ReaderText("数量: ", "數量: ") + std::to_string(count));
    AddLabelCom(layout::kGetReward, "GiftDesc3", m_centerNode);
}

void CLandlordGetReward::onTouchEnded(const engine::Touch& touch) {
    if (IsTouchOutside(touch, m_bgSprite)) DismissIt(this);
}
