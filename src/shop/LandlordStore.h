// The coin store: six packs of coins for real money, and the player's balance. The scene's root owns it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "widgets/BoardFrame.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class CCoinNode;

/// The bonuses and the notice are those of the moment when it is built; the balance follows the server, and so does
/// the first-recharge offer, which goes once taken.
class CLandlordStore : public CBoardFrame {
public:
    /// What a tap on a pack does.
    enum class BuyMode { kAtOnce = 1, kThroughChooser = 2 };

    static CLandlordStore* create();
    bool init() override;

    /// Does nothing before the board is built.
    void UpdateMoney();
    /// Shows each pack's bonus as the controller now has it.
    void UpdateOffers();
    void SetBuyItem(BuyMode mode);
    /// Where a tip over the store goes, by its centre in the world: the packs fill the middle of the screen, and each
    /// is a button.
    engine::Vec2 PlaceForTip(engine::Size box);

private:
    void BuildContent() override;
    void Localized() override;
    void GoAway() override;

    void BuildBalance();
    void AddMoney(engine::Node* parent);
    void AddNotice();
    /// `number` counts from 1.
    void AddPack(int number, engine::Node* list);
    /// The first-recharge mark and the bonus, or the rate line.
    void ShowOffer(engine::Button* pack);
    void AddZengSong(engine::Button* pack, engine::Label* rateLine, const std::string& productId);

    void OnBuyCoin(engine::Widget* sender, engine::TouchPhase phase);
    void BuyItemF1(const std::string& productId);
    void BuyItemF2(const std::string& productId);

    CCoinNode* m_coinNode = nullptr;
    std::vector<engine::Button*> m_packs;  ///< Borrowed from the list.
    int m_channel = 0;                     ///< The pay type of this build's store.
    std::function<void(const std::string& productId)> m_buyItem;
};
