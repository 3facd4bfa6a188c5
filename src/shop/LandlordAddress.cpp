#include "shop/LandlordAddress.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "app/VantaMain.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "foundation/GameEngine.h"
#include "foundation/Intentions.h"
#include "protocol/NetSystem.h"
#include "shop/ExchangeItems.h"
#include "widgets/ButtonFeedback.h"

using engine::EditBox;

namespace {

constexpr Feedback kFormFeedback = Feedback::Tint(engine::Color3{140, 170, 0}).Scaled(1.05F, 0.15F, 0.15F, 0.15F);

/// One line of the form. Its group holds the nodes `prefix` + "Label", "Bg" and "Field".
struct Field {
    const char* group;
    const char* prefix;
    EditBox::InputMode keyboard;
    std::string duiHuanRequire_t::*text;
    const char* emptyTipKey;  ///< Null when it may stay empty.
};

constexpr Field kFields[] = {
    {"NameNode", "Name", EditBox::InputMode::kSingleLine, &duiHuanRequire_t::receiver, "str_name_cant_empty"},
    {"PhoneNode", "Phone", EditBox::InputMode::kPhoneNumber, &duiHuanRequire_t::phone, "str_phone_cant_empty"},
    {"QQNode", "QQ", EditBox::InputMode::kSingleLine, &duiHuanRequire_t::qq, nullptr},
    {"EmailNode", "Email", EditBox::InputMode::kEmailAddress, &duiHuanRequire_t::email, "str_email_cant_empty"},
    {"ShouAddressNode", "Address", EditBox::InputMode::kSingleLine, &duiHuanRequire_t::address,
     "str_address_cant_empty"},
};

EditBox* AddField(const Field& field, engine::Node* form) {
    const std::string prefix = field.prefix;
    engine::Node* group = AddNodeCom(layout::kAddressRegist, field.group, form);
    AddLabelCom(layout::kAddressRegist, prefix + "Label", group);
    AddImageViewCom(layout::kAddressRegist, prefix + "Bg", group);

    EditBox* box = AddEditBoxCom(layout::kAddressRegist, prefix + "Field", group);
    if (!box) return nullptr;
    box->setFontColor(engine::color::kBlack);
    box->setInputMode(field.keyboard);
    box->setInputFlag(EditBox::InputFlag::kInitialCapsWord);
    box->setReturnKey(EditBox::ReturnKey::kDone);
    return box;
}

}  // namespace

CLandlordAddress* CLandlordAddress::create() {
    return CreatePopup<CLandlordAddress>("");
}

bool CLandlordAddress::init() {
    if (!InitWithPack("AccountBoard")) return false;
    m_itemId = ExchangeItemIdAt(CLandVantaMain::instance()->m_duiHuanIndex);
    LoadSetting();
    return true;
}

void CLandlordAddress::cleanup() {
    CLandVantaMain::instance()->RemoveSpriteTexture(m_background);
    CShopDialog::cleanup();
}

void CLandlordAddress::LoadSetting() {
    engine::Node* form = AddNodeCom(layout::kAddressRegist, "AddressNode", this);
    m_background = AddSpriteCom(layout::kAddressRegist, "Bg", form);
    AddLabelCom(layout::kAddressRegist, "BgTitle", form);

    for (const Field& field : kFields) {
        EditBox* box = AddField(field, form);
        if (!box) continue;
        box->setDelegate(this);
        m_textOfBox[box] = &(m_request.*field.text);
    }

    engine::Button* confirm =
        AddButtonCom(layout::kAddressRegist, "DuiHuanBtn", std::bind_front(&CLandlordAddress::OnDuiHuan, this), form);
    if (confirm) m_confirmTitle = confirm->getTitleLabel();
    AddButtonCom(layout::kAddressRegist, "Close", std::bind_front(&CLandlordAddress::OnClose, this), form);
}

void CLandlordAddress::SetAddressType(AddressType type) {
    m_type = type;
    if (type == AddressType::kMatchPrize && m_confirmTitle) m_confirmTitle->setString(ReaderText("确 认", "確 認"));
}

void CLandlordAddress::SetGiftIndex(int index) {
    const auto& prizes = CLandVantaMain::instance()->m_myGiftList;
    m_prizeId.reset();
    if (index >= 0 && index < std::ssize(prizes)) m_prizeId = prizes[static_cast<std::size_t>(index)].prizeID;
}

void CLandlordAddress::editBoxEditingDidEnd(EditBox* box) {
    if (const auto found = m_textOfBox.find(box); found != m_textOfBox.end()) *found->second = box->getText();
}

bool CLandlordAddress::CheckFields() const {
    const Field* missing = std::ranges::find_if(
        kFields, [this](const Field& field) { return field.emptyTipKey && (m_request.*field.text).empty(); });
    if (missing == std::end(kFields)) return true;
    CLandVantaMain::instance()->AddTipMsg(LocalizedIt(missing->emptyTipKey), kTipSeconds);
    return false;
}

bool CLandlordAddress::CanSend() const {
    if (m_type != AddressType::kMatchPrize) return FindExchangeItem(m_itemId) != nullptr;
    const auto& prizes = CLandVantaMain::instance()->m_myGiftList;
    return m_prizeId && std::ranges::find(prizes, *m_prizeId, &matchRewardSelfList_t::prizeID) != prizes.end();
}

bool CLandlordAddress::SendExchange() {
    const duiHuanInfo_t* item = FindExchangeItem(m_itemId);
    if (!item) return false;
    m_request.id = item->id;
    m_request.deliveryType = item->deliveryType;
    CNetSystem::instance()->RequireDuiHuanItem(m_request);
    return true;
}

bool CLandlordAddress::SendPrizeClaim() {
    const auto& prizes = CLandVantaMain::instance()->m_myGiftList;
    if (!m_prizeId || std::ranges::find(prizes, *m_prizeId, &matchRewardSelfList_t::prizeID) == prizes.end())
        return false;
    m_request.id = *m_prizeId;
    CNetSystem::instance()->RequireGetMatchGift(m_request);
    return true;
}

void CLandlordAddress::OnDuiHuan(engine::Widget* sender, engine::TouchPhase phase) {
    if (!ButtonReleased(sender, phase, kFormFeedback) || !CheckFields()) return;
    const bool prize = m_type == AddressType::kMatchPrize;
    const Intention intention = prize ? Intention::kClaim : Intention::kExchange;
    // What can no longer be had begins no wait.
    if (!CanSend()) return ShowInvalidChoice(kTipSeconds);
    if (!BeginIntention(intention)) return;
    if (prize) {
        SendPrizeClaim();
    } else {
        SendExchange();
    }
    // Zoomed out rather than removed at once: the second tap of a double tap finds the closing form, which takes it,
    // and not the board beneath.
    Dismiss();
}

void CLandlordAddress::OnClose(engine::Widget* sender, engine::TouchPhase phase) {
    if (ButtonReleased(sender, phase, kFormFeedback)) Dismiss();
}
