// The match hall: a card for each kind of match, and the board of the prizes that others and the player have won. The
// scene owns it.
#pragma once

#include <array>
#include <cstddef>

#include "halls/HallScreen.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

struct matchOtherRewardList_t;

class CLandBiSai : public CHallScreen {
public:
    static CLandBiSai* createLayer(engine::Scene* scene);
    /// A scene of its own that holds a new hall.
    static engine::Scene* createScene();
    CLandBiSai();

    void OnHallMatchStart() override;
    void OnHallMatchOver() override;

    /// The player's own prizes have changed: a claim has been answered, or a prize has come.
    void OnUpdateRank();
    /// Shows whether the player is signed up for the timed match, as the controller has it now.
    void UpdateSignUp();
    /// The winner has just been appended to the controller's list.
    void AddJiangLiItem(const matchOtherRewardList_t& winner);

    // For a screen that grows these parts; nothing calls them yet.
    /// The feedback of a card, and no more.
    void OnEnterRoom(engine::Widget* sender, engine::TouchPhase phase);
    /// Fits an avatar to its downloaded picture.
    void UrlHeaderCallBack(engine::Sprite* sprite);
    void LoadChristmasUI() {}
    void UnLoadChristmasUI() {}

private:
    static constexpr std::size_t kMatchCount = 4;

    /// The numbers are the tab buttons' tags.
    enum class PrizeTab { kWinners = 1, kOwn = 2 };

    // The screen and the match cards (BiSai.cpp). The tag of a card and of its sign-up button is the match's type.
    void LoadLayout() override;
    void LoadTexture() override;
    void UnloadTexture() override;
    void BuildContent() override;
    void Localized() override;
    void Refresh() override;
    void LoadBiSai(engine::ScrollView* view);
    void AddMatchCard(std::size_t index, engine::Node* parent);
    void OnClickBiSai(engine::Widget* sender, engine::TouchPhase phase);
    void OnBaoMingBiSai(engine::Widget* sender, engine::TouchPhase phase);
    /// The match has started or ended: the button and an open board say so.
    void FollowMatch();
    /// Counts on between the server's word on it.
    void ShowTimeLeft();

    // The prize board (BiSaiPrizes.cpp). A claim button's tag is its prize's id.
    void BuildPrizeBoard(engine::Node* parent);
    engine::Sprite* AddPrizeTab(PrizeTab tab, const char* button, const char* title, engine::Node* board);
    void ShowPrizeTab(PrizeTab tab);
    void LoadRankingBoard();
    void LoadMySelfRewardList();
    void OnRankingSelect(engine::Widget* sender, engine::TouchPhase phase);
    void OnGetReward(engine::Widget* sender, engine::TouchPhase phase);

    std::array<engine::Sprite*, kMatchCount> m_typePictures{};
    engine::Button* m_signUp = nullptr;  ///< The timed match's.
    engine::Vec2 m_feePlace;
    engine::Label* m_statusLabel = nullptr;  ///< The timed match's schedule, or that it is running.

    engine::ScrollView* m_prizeScrollView = nullptr;
    engine::Sprite* m_winnersTabTitle = nullptr;
    engine::Sprite* m_ownTabTitle = nullptr;
    PrizeTab m_prizeTab = PrizeTab::kWinners;
};
