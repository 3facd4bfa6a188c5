// The two ways in which a seat shows its player: between hands and during one. The seat's user panel owns both.
// A view is rebuilt whole for each player or hand. The seat's record gives it the head and the name, the table's
// record of that seat the amounts and the role.
#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace engine

class CCirSprite;
class CCoinNode;
class CLandGameData;
class CLandlordPlayer;
class CUserData;

/// The head area that both views have: avatar, name, money and, on the bottom seat, score.
class CLandUserView : public engine::Node {
public:
    using Node::init;
    /// The record and the flags are the seat's, which outlives its views.
    virtual bool init(int seat, CUserData* userData, CLandGameData* gameData);

    /// Builds the view anew.
    virtual void onEnterRoom() = 0;
    /// Empties and hides it.
    void onUserExit();

    void UpdateUserMoney();
    void UpdateUserScore();
    /// Fits the avatar again, after a picture from the net has arrived.
    void UrlHeaderCallBack(engine::Sprite* sprite);

protected:
    virtual void initView() {}
    virtual void Clear();
    virtual void UserInfoPopu(engine::Widget* sender, engine::TouchPhase phase);

    /// Gives the button over the avatar.
    engine::Button* AddHead();
    void AddScore();
    void AddNameAndMoney();

    std::string OfSeat(const std::string& name) const { return name + std::to_string(m_seat); }
    CLandlordPlayer* TablePlayer() const;

    int m_seat = 0;
    engine::Node* m_headNode = nullptr;
    CCirSprite* m_head = nullptr;
    engine::Label* m_nameLabel = nullptr;

private:
    CUserData* m_userData = nullptr;
    CLandGameData* m_gameData = nullptr;
    CCoinNode* m_moneyNum = nullptr;
    CCoinNode* m_scoreNum = nullptr;
};

/// Empty until somebody sits down.
class CLandUserReadyView : public CLandUserView {
public:
    static CLandUserReadyView* create(int seat, CUserData* userData, CLandGameData* gameData);

    void onEnterRoom() override;

private:
    void initUserInfo();
    void UserInfoPopu(engine::Widget* sender, engine::TouchPhase phase) override;
};

/// Adds the count of hidden cards, the auto-play marker and the badge of the role.
class CLandUserGameView : public CLandUserView {
public:
    static CLandUserGameView* create(int seat, CUserData* userData, CLandGameData* gameData);

    void onEnterRoom() override;
    void onUpdateLeftCard(int count);
    void onUserAI(bool on);
    /// The role's badge takes the place of the head area, for the rest of the hand.
    void changeRole();
    void hideUserView() { setVisible(false); }
    void showUserView();

    // The room shows emotes and coins itself, so these hooks have nothing to do.
    void addCoin(engine::Node* /*coin*/) {}
    void playEmotionNormal() {}
    void playEmotion(const std::string& /*emotion*/) {}
    void startEmotionTimer() {}

private:
    void initView() override { onEnterRoom(); }
    void Clear() override;
    void initUserInfo();
    void AddCardCount();
    /// The name of this seat's layout node, in the spectator's variant where that applies.
    std::string VariantOf(const std::string& name) const;

    engine::Node* m_gameNode = nullptr;
    engine::Label* m_leftCardLabel = nullptr;
    engine::Sprite* m_aiMarker = nullptr;
    engine::Vec2 m_gameNodePos;
    engine::Vec2 m_roleNodePos;  // Where `m_gameNode` goes once the roles are shown.
};
