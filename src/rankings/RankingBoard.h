// The board of the rankings, one tab for each kind, of which the timed match and the coins have lists. The scene's
// root owns it, under the name "RankListBoard".
#pragma once

#include <array>

#include "widgets/BoardFrame.h"
#include "widgets/TabMarker.h"

struct RankingList;
struct rankingItem_t;

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

/// It shows what the controller holds: when a tab is chosen, and again when that tab's list arrives. The player's own
/// coins are always the balance as it is now; a coins list made before that balance is asked for again.
class CLandRankingBoard : public CBoardFrame {
public:
    /// The kinds, as the tabs' tags give them.
    enum Type { kXianShi = 1, kDiamonXianShi, kTiaoZhan, kHongFen, kXunBuSi };
    static constexpr int kTypeCount = 5;

    static CLandRankingBoard* create();
    bool init() override;

    /// Rebuilds the list and the player's own place for a kind, from the controller's list as it is now.
    void LoadRanking(int type);
    /// A list has arrived: the tab that shows it is rebuilt.
    void ListArrived(int type);
    /// The balance has changed: the coins tab shows it.
    void CoinsChanged();

private:
    void BuildContent() override;
    void Localized() override;

    void BuildTabs();
    void OnTouchRankingBtn(engine::Widget* sender, engine::TouchPhase phase);
    void LoadRankingView(engine::Widget* tab);

    void LoadRankingXianShi();
    void LoadRankingXunBuSi();
    void LoadList(const RankingList& list, int type);
    void BuildOwnPlace(const RankingList& list, int type);
    void AddRow(const rankingItem_t& item, int type, float y);

    std::array<engine::Button*, kTypeCount> m_tabs{};
    std::array<engine::Sprite*, kTypeCount> m_captions{};
    TabMarker m_tabMarker;
    engine::ScrollView* m_scrollView = nullptr;
    int m_shown = 0;  ///< The kind that the list shows; 0 before the first.
};
