// The match hall's popup with one match's rules and prizes, and one button whose meaning the opener chooses: enter the
// running match, sign up, or withdraw. The scene's root owns it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/PopuLayer.h"

namespace engine {
class Button;
class Label;
class ScrollView;
class Sprite;
class Widget;
}  // namespace engine

class CLandlordMatchInfo : public CPopuLayer {
public:
    enum class TouchCode { kEnter = 1, kSignUp = 2 };
    /// Which of the timed match's buttons opened the board: its card, or its sign-up button.
    enum class Opener { kCard, kSignUp };

    static CLandlordMatchInfo* create();
    CLandlordMatchInfo();
    ~CLandlordMatchInfo() override;

    bool init() override;
    void cleanup() override;
    void onTouchEnded(const engine::Touch& touch) override;

    /// Chooses the match, by its id, and shows its text.
    void SetMathchType(int type);
    void SetMathchTouchCode(TouchCode code) { m_touchCode = code; }
    void SetButtonTitle(const std::string& text);
    /// False makes the button inert.
    void DisableSureBtn(bool enabled);
    void SetBoardTitle(const std::string& text);

    /// The description, an empty line, and a line for each prize.
    std::string GetBiSaiInfoString(int& lines) const;
    void UpdateContent();

    /// The board of the timed match: it shows what the match's phase offers now (signing up or withdrawing before it,
    /// entering it with the time left while it runs), and follows the match while open.
    void FollowTimedMatch(Opener opener);
    /// The match has started or ended. Only a board that follows it changes.
    void ShowMatchPhase();

    /// Turn the button into the withdrawal, and back.
    void UpdateBaoMingSuccess();
    void UpdateCancleBaoMing();

private:
    using Handler = void (CLandlordMatchInfo::*)(engine::Widget*, engine::TouchPhase);

    void InitView();
    /// The answer that changed the button may come between the two taps of a double tap, whose second one is then not
    /// meant for what the button has become.
    void SetButton(const std::string& title, Handler handler);
    bool IsSecondTapOnChangedButton() const;
    void ShowTimeLeft();
    void OnSureBorad(engine::Widget* sender, engine::TouchPhase phase);
    void OnCancleMatchBaoMingBorad(engine::Widget* sender, engine::TouchPhase phase);

    int m_matchType = 1;
    TouchCode m_touchCode = TouchCode::kEnter;
    std::int64_t m_buttonChangedAt = 0;  ///< In ticks.
    std::optional<Opener> m_follows;     ///< Set for the timed match's board.
    std::string m_timeLeftShown;
    engine::Node* m_centreNode = nullptr;
    engine::Sprite* m_background = nullptr;
    engine::Label* m_title = nullptr;
    engine::ScrollView* m_scrollView = nullptr;
    engine::Label* m_text = nullptr;
    engine::Button* m_actionButton = nullptr;
};

/// The open board, through which the sign-up replies reach it; else null.
inline CLandlordMatchInfo* g_baoMingBoard = nullptr;
