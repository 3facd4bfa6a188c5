// The master ranking: the players whom the server ranks by experience, each row with a watch button that takes the
// local player to the master's table. It is the one board that a reply refreshes while it is open. The scene's root
// owns it.
#pragma once

#include <vector>

#include "protocol/PlayerRecords.h"
#include "widgets/BoardFrame.h"

namespace engine {
class ImageView;
}

class CLandRankingMaster : public CBoardFrame {
public:
    /// The name under which its openers put it on the root, and by which the ranking's reply finds it.
    static constexpr char kName[] = "RankMaster";

    static CLandRankingMaster* create();
    bool init() override;

    /// Rebuilds the rows from the controller's list; nothing until the board is built.
    void LoadMasterRank();

    /// A touch that ends beside both panels closes the board.
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void BuildContent() override;
    void AddRow(const landlordMasterUser_t& master, int index, engine::Node* list);

    void OnTouchRankingItemBtn(engine::Widget* sender, engine::TouchPhase phase);
    void OnTouchEnterRoomBtn(engine::Widget* sender, engine::TouchPhase phase);
    /// Null when the tag names no row.
    const landlordMasterUser_t* RecordOf(const engine::Widget* row) const;

    engine::ImageView* m_leftPanel = nullptr;
    engine::ImageView* m_rightPanel = nullptr;
    std::vector<landlordMasterUser_t> m_masters;  ///< What the rows show, by their tags.
    bool m_closing = false;
};
