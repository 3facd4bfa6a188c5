// The room-level hall's board that explains the four room tiers, one on each tab. The scene's root owns it.
#pragma once

#include <array>
#include <string>

#include "widgets/BoardFrame.h"
#include "widgets/TabMarker.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

class CLandRoomDesc : public CBoardFrame {
public:
    static constexpr int kTierCount = 4;

    static CLandRoomDesc* create();
    bool init() override;

    /// Rebuilds the sheet for a tier from 1 to 4, from the room configuration as it is now.
    void LoadRanking(int tier);

private:
    void BuildContent() override;
    void Localized() override;
    void MarkTab(int tier);
    void OnTouchRankingBtn(engine::Widget* sender, engine::TouchPhase phase);

    TabMarker m_tabMarker;
    std::array<engine::Label*, kTierCount> m_tabLabels{};
    engine::ScrollView* m_scrollView = nullptr;
    engine::Label* m_slogan = nullptr;
};
