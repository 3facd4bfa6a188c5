/*
 * Shows the coin packs with the player's balance and starts a purchase when one is tapped. `init`
 * binds `m_buyItem` to one of two routes: `BuyItemF1` pays at once, and `BuyItemF2` opens the
 * chooser of payment ways. A pack's button carries all that later steps need, its number from 1 as
 * the tag and its product id as the name. `ShowOffer` draws the changeable part of a pack from
 * these, so `UpdateOffers` can run it again at any time.
 */
#include "shop/LandlordStore.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "app/Popups.h"
#include "app/VantaMain.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "engine/View.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "foundation/Format.h"
#include "foundation/Intentions.h"
#include "halls/HeaderAmounts.h"
#include "shop/LandlordPay.h"
#include "shop/Products.h"
#include "shop/Purchase.h"
#include "widgets/ButtonFeedback.h"
#include "widgets/CoinNode.h"

namespace {

constexpr char kNoticeName[] = "HuoDongShuoMing";
constexpr char kRateLineName[] = "StoreSaleText2";
constexpr char kFirstRechargeMarkName[] = "ShouChongTip";
constexpr char kBonusMarkName[] = "ZengLogo";
/// The notice stands still, so it waits for the top bar to arrive under it.
constexpr float kNoticeDelay = 0.3F;

std::string Numbered(std::string prefix, int number, const char* suffix = "") {
    // `Numbered("Key_Rechange_Title", 3, "_1")` gives "Key_Rechange_Title3_1".
    return prefix.append(std::to_string(number)).append(suffix);
}

/// The height for the centre of a box of `size`, centred across the screen, that covers the least of the buttons, and
/// of heights that cover as little, the nearest the middle.
float LeastCoveringHeight(engine::Size size, engine::Size screen, const std::vector<engine::Rect>& buttons) {
    const float half = size.height / 2;
    // Keeps the whole box on the screen: a box 200 high on a screen 640 high may have its centre
    // from 100 to 540. The box must not be taller than the screen, or the bounds of `std::clamp`
    // would cross.
    const auto clamped = [&](float height) { return std::clamp(height, half, screen.height - half); };
    const auto covered = [&](float height) {
        const engine::Rect box({(screen.width - size.width) / 2, height - half}, size);
        float area = 0;
        // Areas are added button by button, so a spot where two buttons overlap counts twice.
        for (const engine::Rect& button : buttons) {
            if (!box.intersects(button)) continue;
            const engine::Size overlap = box.intersection(button).size;
            area += overlap.width * overlap.height;
        }
        return area;
    };
    // The least lies where an edge of the box meets an edge of a button, or at an end.
    std::vector<float> heights{clamped(screen.height / 2), half, screen.height - half};
    // Each edge gives two heights, with the box just below it or just above it. Take a box 200
    // high, a screen 640 high and a button from 300 to 400: the heights are 200, 400, 300 and 500.
    // The middle, 320, covers the button, while 200 and 500 cover nothing, and 200 wins as the
    // nearer to the middle.
    for (const engine::Rect& button : buttons) {
        for (const float edge : {button.minY(), button.maxY()}) {
            heights.insert(heights.end(), {clamped(edge - half), clamped(edge + half)});
        }
    }
    const auto better = [&](float one, float other) {
        const float oneCovers = covered(one);
        const float otherCovers = covered(other);
        if (oneCovers != otherCovers) return oneCovers < otherCovers;
        return std::abs(one - screen.height / 2) < std::abs(other - screen.height / 2);
    };
    // The list starts with three heights, so there is always a least one, even without buttons.
    return *std::ranges::min_element(heights, better);
}

}  // namespace

CLandlordStore* CLandlordStore::create() {
    return CreatePopup<CLandlordStore>(kStorePopupName);
}

bool CLandlordStore::init() {
    const CLandVantaMain* controller = CLandVantaMain::instance();
    const bool googlePlay = controller->m_platInfo.platType == kPlatTypeGooglePlay;
    m_channel = googlePlay ? PendingPay::kGooglePlay : PendingPay::kAppStore;
    // Bound before the frame is set up, so that no pack button can exist while `m_buyItem` is
    // still empty.
    SetBuyItem(controller->m_kaiGuan.IsOn(FeatureSwitches::kExtras) ? BuyMode::kThroughChooser : BuyMode::kAtOnce);
    return InitFrame({.layout = layout::kStore,
                      .packs = {"StoreBoard"},
                      .topNode = "StoreTopNode",
                      .title = "StoreTitle",
                      .centreNode = "StoreCentorNode"});
}

void CLandlordStore::BuildContent() {
    BuildBalance();
    // The action runs on the store itself, which is why `GoAway` can cancel it there.
    runAction(engine::act::sequence(engine::act::delay(kNoticeDelay), [this] { AddNotice(); }));

    engine::ScrollView* list = AddScrollViewCom(layout::kStore, "StoreContent", m_centreNode);
    for (int number = 1; number <= std::ssize(kCoinProducts); ++number) AddPack(number, list);
}

void CLandlordStore::Localized() {
    LocalizedIt(m_titleSprite, "Key_SubStore_Title_pic");
}

void CLandlordStore::GoAway() {
    stopAllActions();  // The notice may still be due.
    // The notice hangs on the store itself rather than on the top bar or the centre node, so it is
    // taken away by hand. Both steps come before the base class's `GoAway`: stopping all actions
    // after it could also stop what it had started.
    if (engine::Node* notice = getChildByName(kNoticeName)) notice->removeFromParent();
    CBoardFrame::GoAway();
}

void CLandlordStore::BuildBalance() {
    engine::Node* bar = AddTopNode();
    AddSpriteCom(layout::kStore, "MoneyBG", bar);
    AddSpriteCom(layout::kStore, "MoneyLogo", bar);
    AddMoney(AddNodeCom(layout::kStore, "MoneyLabel", bar));
}

void CLandlordStore::AddMoney(engine::Node* parent) {
    // A second call changes nothing, so there is never more than one coin node.
    if (m_coinNode || !parent) return;
    m_coinNode = CCoinNode::create();
    parent->addChild(m_coinNode, 0, "Balance");
    UpdateMoney();
}

void CLandlordStore::UpdateMoney() {
    ShowHostCoins(m_coinNode);
}

void CLandlordStore::AddNotice() {
    // Read when the delay is over, not when the store is built, so a notice that arrives in
    // between still shows.
    const std::string& notice = CLandVantaMain::instance()->m_zengSong.notice;
    if (notice.empty()) return;
    if (engine::Label* label = AddLabelCom(layout::kStore, kNoticeName, this)) label->setString(notice);
}

void CLandlordStore::AddPack(int number, engine::Node* list) {
    engine::Button* pack = AddButtonCom(layout::kStore, Numbered("StoreCoinBtn", number),
                                        std::bind_front(&CLandlordStore::OnBuyCoin, this), list);
    if (!pack) return;
    // Numbers start at 1 and the array at 0; `number` must lie between 1 and the count of
    // products.
    const CoinProduct& product = kCoinProducts[static_cast<std::size_t>(number - 1)];
    pack->setTag(number);
    // Replaces the button's name with the product id, which `OnBuyCoin` passes on and `ShowOffer`
    // compares. A search by the layout's name would no longer find the button.
    pack->setName(product.id);

    AddSpriteCom(layout::kStore, "StoreMoneyBG", pack);
    if (engine::Sprite* icon = AddSpriteCom(layout::kStore, "CoinIcon", pack)) {
        icon->setSpriteFrame(Numbered("StoreBoard/icon_jinbi", number, ".png"));
    }
    if (engine::Label* price = AddLabelCom(layout::kStore, "StoreMoneyText", pack)) {
        price->setString(std::to_string(product.yuan) + "元");
    }
    LocalizedIt(AddLabelCom(layout::kStore, "StoreSaleText1", pack), Numbered("Key_Rechange_Title", number, "_1"));
    // Added without a text, because `ShowOffer` finds it by name and fills it.
    AddLabelCom(layout::kStore, kRateLineName, pack);
    // Only buttons that were made get here, so `UpdateOffers` needs no null test.
    m_packs.push_back(pack);
    ShowOffer(pack);
}

void CLandlordStore::UpdateOffers() {
    for (engine::Button* pack : m_packs) ShowOffer(pack);
}

void CLandlordStore::ShowOffer(engine::Button* pack) {
    // Old marks go first, so that repeated calls neither stack them nor leave one behind when an
    // offer ends.
    for (const char* mark : {kFirstRechargeMarkName, kBonusMarkName}) {
        if (engine::Node* shown = pack->getChildByName(mark)) shown->removeFromParent();
    }
    auto* rateLine = dynamic_cast<engine::Label*>(pack->getChildByName(kRateLineName));
    // Puts the standard text back before `AddZengSong` may write over it; otherwise a bonus that
    // has ended would stay on the line.
    LocalizedIt(rateLine, Numbered("Key_Rechange_Title", pack->getTag(), "_2"));

    if (pack->getName() == kFirstRechargeProduct && CLandVantaMain::instance()->m_zengSong.firstRechargeOpen) {
        AddSpriteCom(layout::kStore, kFirstRechargeMarkName, pack);
    }
    AddZengSong(pack, rateLine, pack->getName());
}

void CLandlordStore::AddZengSong(engine::Button* pack, engine::Label* rateLine, const std::string& productId) {
    const int bonus = CLandVantaMain::instance()->GetZengSongMoney(productId);
    // Without a bonus the line keeps the standard text that `ShowOffer` has just set.
    if (bonus == 0) return;
    AddSpriteCom(layout::kStore, kBonusMarkName, pack);
    if (!rateLine) return;
    std::string text = "送:";
    rateLine->setString(
        text.append(formatMoney(std::to_string(bonus))).append(LocalizedIt("KEY_Game_Desc_JinBi_Font")));
}

void CLandlordStore::SetBuyItem(BuyMode mode) {
    m_buyItem =
        std::bind_front(mode == BuyMode::kAtOnce ? &CLandlordStore::BuyItemF1 : &CLandlordStore::BuyItemF2, this);
}

void CLandlordStore::OnBuyCoin(engine::Widget* sender, engine::TouchPhase phase) {
    if (ButtonReleased(sender, phase, Feedback::kGrey)) m_buyItem(sender->getName());
}

void CLandlordStore::BuyItemF1(const std::string& productId) {
    // Nothing is recorded unless the intention begins, so a tap that is refused leaves no trace.
    if (!BeginIntention(Intention::kBuy)) return;
    RecordPurchase(m_channel, productId);
    ApplePay(productId);
}

engine::Vec2 CLandlordStore::PlaceForTip(engine::Size box) {
    // As near the middle as it can be without covering a button, so that the pack that the player looks at stays in
    // sight. A tip too tall for any gap between them covers as little of them as it can.
    constexpr float kGap = 10;
    std::vector<engine::Rect> buttons;
    // World boxes are needed because the buttons sit under different parents, the scrolled list
    // among them. Each box grows by the gap on every side, so a 100 x 40 button counts as 120 x
    // 60.
    forEachVisible([&buttons](engine::Node& node) {
        if (!dynamic_cast<engine::Button*>(&node)) return;
        const engine::Rect button = node.getWorldBoundingBox();
        buttons.emplace_back(button.minX() - kGap, button.minY() - kGap, button.size.width + 2 * kGap,
                             button.size.height + 2 * kGap);
    });
    const engine::Size screen = engine::visibleSize();
    return {screen.width / 2, LeastCoveringHeight(box, screen, buttons)};
}

void CLandlordStore::BuyItemF2(const std::string& productId) {
    // Recorded here because the chooser doesn't do it. The intention is left to the chooser, which
    // begins one only when the player picks a way to pay.
    RecordPurchase(m_channel, productId);
    CLandlordPay* chooser = CLandlordPay::create();
    if (!chooser) return;
    // Set before the chooser opens, so that a store button can't be tapped while the id is still
    // empty.
    chooser->SetBuyID(productId);
    OpenOnLadderUnder(chooser, popups::kPayChooser, this);
}
