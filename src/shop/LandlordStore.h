// The coin store: six packs of coins for real money, and the player's balance. The scene's root owns it.
#pragma once

#include <functional>
#include <string>

#include "widgets/BoardFrame.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class CCoinNode;

/// The bonuses and the notice are those of the moment when it is built; only the balance follows the server.
class CLandlordStore : public CBoardFrame {
public:
    /// What a tap on a pack does.
    enum class BuyMode { kAtOnce = 1, kThroughChooser = 2 };

    static CLandlordStore* create();
    bool init() override;

    /// Does nothing before the board is built.
    void UpdateMoney();
    void SetBuyItem(BuyMode mode);

private:
    void BuildContent() override;
    void Localized() override;
    void Close() override;

    void BuildBalance();
    void AddMoney(engine::Node* parent);
    void AddNotice();
    /// `number` counts from 1.
    void AddPack(int number, engine::Node* list);
    void AddZengSong(engine::Button* pack, engine::Label* rateLine, const std::string& productId);

    void OnBuyCoin(engine::Widget* sender, engine::TouchPhase phase);
    void BuyItemF1(const std::string& productId);
    void BuyItemF2(const std::string& productId);

    CCoinNode* m_coinNode = nullptr;
    int m_channel = 0;  ///< The pay type of this build's store.
    std::function<void(const std::string& productId)> m_buyItem;
};
