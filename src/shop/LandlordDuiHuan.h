// The points exchange: a grid of the rewards that points can buy, dearest first. The scene's root owns it.
#pragma once

#include <vector>

#include "widgets/BoardFrame.h"

struct duiHuanInfo_t;
namespace engine {
class Button;
class Label;
}  // namespace engine

/// It shows the items of the moment when it is built, and the player's points as they change.
class CLandlordDuiHuan : public CBoardFrame {
public:
    static CLandlordDuiHuan* create();
    bool init() override;

    /// Shows the points that the host player's record holds now; the exchange's reply calls it.
    void UpdatePoints();

private:
    void BuildContent() override;
    void Localized() override;

    void BuildPoints();
    void BuildGrid();
    /// Null when the layout has no cell.
    engine::Button* AddCell(const duiHuanInfo_t& item, engine::Node* grid);

    void OnDuiHuanGift(engine::Widget* sender, engine::TouchPhase phase);
    void OnQuestionBorad(engine::Widget* sender, engine::TouchPhase phase);

    std::vector<int> m_itemIds;  ///< By the cells' tags.
    engine::Label* m_points = nullptr;
};
