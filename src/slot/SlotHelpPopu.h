// The slot machine's help: a title, two explanations (the second carrying the jackpot) and the paytable of the 22
// winning combinations, each paying the bet times its multiplier. The machine opens it over itself; the root owns it.
// Like every popup it takes every touch, and it closes only through its button.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/PopuLayer.h"

namespace engine {
class ImageView;
class Label;
class Widget;
}  // namespace engine

/// One row of the paytable. A to J are the reel symbols; X stands for any symbol, and Y for one and the same symbol
/// wherever it stands.
struct helpItem_t {
    std::string element1;
    std::string element2;
    std::string element3;
    std::string text;  ///< What it pays.
    int id = 0;        ///< Its key in the reward map, 1 to 22.
};

class CSlotHelpPopu : public CPopuLayer {
public:
    /// The paytable's rows stand this much apart.
    static constexpr int kRowSpacing = 60;

    static CSlotHelpPopu* create();
    ~CSlotHelpPopu() override = default;
    bool init() override;

    /// Takes effect at `ShowHelp`.
    void SetBet(int bet) { m_bet = bet; }
    /// Builds the popup, once, with the payouts of the ids that the map holds; the others keep the bet of 100.
    void ShowHelp(const std::map<int, int>& rewardMap);
    /// Rewrites the payout of each row whose id the map holds, as "bet * multiplier".
    void UpdateRewardMap(const std::map<int, int>& rewardMap);

    // These need `ShowHelp` first.
    void SetHelpTitle(const std::string& text);
    void SetHelpContent1(const std::string& text);
    /// Its one "%s" receives the jackpot, the bet times the multiplier of three A; an empty format empties the text.
    void SetHelpContent2(const std::string& format);

private:
    void InitView();
    /// Builds one row's widget with its three symbols and its payout.
    engine::ImageView* AddRow(const helpItem_t& item, const std::string& rowNode, const std::string& childPrefix,
                              engine::Node* parent);
    void CloseCallBack(engine::Widget* sender, engine::TouchPhase phase);

    std::vector<helpItem_t> m_helpItems;
    std::map<std::string, std::string> m_elementFrames;
    int m_bet = 100;
    engine::Label* m_titleLabel = nullptr;
    engine::Label* m_content1Label = nullptr;
    engine::Label* m_content2Label = nullptr;
    int m_topMultiple = 0;
    std::map<int, int> m_rewardMap;
};
