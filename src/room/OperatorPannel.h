// The table's menu: leave, settings, auto-play and rewards, and during the play a bar with the player's money and
// score. The game room adds it as its own child; it removes itself.
#pragma once

#include <string>
#include <vector>

#include "foundation/PopuLayer.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

class CCoinNode;
class CLandlordGameRoom;

class COperatorPannel : public CPopuLayer {
public:
    static COperatorPannel* create();
    bool init() override;
    void cleanup() override;

    void onTouchEnded(const engine::Touch& touch) override;

protected:
    /// Folds the buttons back into the menu button, then removes itself.
    void GoAway() override { CloseMySelfAnim(); }

private:
    void CloseMySelfAnim();
    using Handler = void (COperatorPannel::*)();

    void LoadScene();
    engine::Button* AddButton(const std::string& name, Handler handler, engine::Node* parent);
    std::vector<engine::Node*> ActionButtons() const;
    void AddBottomBar();
    void UpdateUserMoney();
    void UpdateUserScore();
    CLandlordGameRoom* GetRoom() const;

    void OnOperMenuClose();
    void OnQuitRoom();
    void OnSettingRoom();
    void OnTuoGuanRoom();
    void OnRewardUserRoom();
    void OnAddCoin();

    engine::Button* m_QuitBtn = nullptr;
    engine::Button* m_SettingBtn = nullptr;
    engine::Button* m_TuoGuanBtn = nullptr;
    engine::Button* m_JiangLiBtn = nullptr;
    engine::Vec2 m_MenuBtnPos;  // Where the four buttons come from and go back to.
    engine::Sprite* m_MenuBG = nullptr;
    CCoinNode* m_MoneyNum = nullptr;
    CCoinNode* m_ScoreNum = nullptr;
    engine::Sprite* m_BottomInfo = nullptr;
};
