// The form that takes the delivery details for a reward that comes by post: an item of the points exchange, or a match
// prize. The scene's root owns it. What the player types is personal: keep it out of logs.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/ui/EditBox.h"
#include "protocol/RequestRecords.h"
#include "shop/ShopDialog.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

enum class AddressType { kExchangeItem = 1, kMatchPrize = 2 };

/// A new form is for the exchange item that the controller has selected. It holds on to the reward by its id, since
/// the server may replace either list while the player types.
class CLandlordAddress : public CShopDialog, public engine::EditBoxDelegate {
public:
    static CLandlordAddress* create();
    bool init() override;
    void cleanup() override;

    void SetAddressType(AddressType type);
    void SetGiftId(int prizeId) { m_prizeId = prizeId; }
    /// Chooses the prize that is now at this place of the controller's `m_myGiftList`.
    void SetGiftIndex(int index);

    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox* box) override { editBoxEditingDidEnd(box); }

private:
    void LoadSetting();
    /// Tells the player of the first required field that is empty.
    bool CheckFields() const;
    /// These send nothing, and give false, when the reward is gone.
    /// Whether the item or the prize is still to be had.
    bool CanSend() const;
    bool SendExchange();
    bool SendPrizeClaim();

    void OnDuiHuan(engine::Widget* sender, engine::TouchPhase phase);
    void OnClose(engine::Widget* sender, engine::TouchPhase phase);

    AddressType m_type = AddressType::kExchangeItem;
    std::optional<int> m_itemId;
    std::optional<int> m_prizeId;

    duiHuanRequire_t m_request{.count = 1};  ///< With the texts that the boxes have committed.
    std::map<const engine::EditBox*, std::string*> m_textOfBox;
    engine::Sprite* m_background = nullptr;
    engine::Label* m_confirmTitle = nullptr;
};
