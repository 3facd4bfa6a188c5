// The room-level hall, between the lobby and a table: a card for each of the four room levels, and the quick start.
// The scene owns it.
#pragma once

#include <array>
#include <cstddef>

#include "halls/HallScreen.h"
#include "rules/Room.h"

namespace engine {
class ArmatureDisplay;
class Button;
class ScrollView;
}  // namespace engine

class CLandGameHall : public CHallScreen {
public:
    static constexpr int kKeepOnlineNums = -1;

    static CLandGameHall* createLayer(engine::Scene* scene);
    CLandGameHall();

    void UpdateMoney() override;
    /// Shows the number of players online, and asks for it again in a minute.
    void UpdateOnlineNums(int count);
    void OnHallMatchStart() override;
    void OnHallMatchOver() override;

private:
    static constexpr std::size_t kLevelCount = 4;

    // The screen (GameHall.cpp).
    void LoadLayout() override;
    void LoadTexture() override;
    void UnloadTexture() override;
    void BuildContent() override;
    void Localized() override;
    void DelayLoad() override;
    void Refresh() override;
    void playShowAnim() override;
    void AddQuickStart(engine::Node* parent);
    void AddAnimQuickBtn();
    void StartAnimQuickBtn();
    void OnQuickStart(engine::Widget* sender, engine::TouchPhase phase);
    void OnHelpBoard(engine::Widget* sender, engine::TouchPhase phase);

    // The room cards (GameHallCards.cpp). A card's tag is its level.
    void AddRoomCards(engine::Node* parent);
    void LocalizeCards();
    void AddRoomInfo(engine::Node* card, BidMode mode);
    void AddLock(engine::Node* card);
    /// Frames the card that suits the player's coins.
    void SetSelCardHight();
    /// Starts the glint that walks from card to card.
    void AddKuangAnim();
    void OnEnterRoom(engine::Widget* sender, engine::TouchPhase phase);

    /// Plays a skeletal effect once; the first time, it builds it on the parent.
    struct Glint {
        const char* folder;
        const char* armature;
        int playCount;
        engine::Vec2 shift;

        void Play(engine::ArmatureDisplay*& display, engine::Node* parent) const;
    };

    engine::ScrollView* m_cardScrollView = nullptr;
    std::array<engine::Button*, kLevelCount> m_roomCards{};
    std::array<engine::Sprite*, kLevelCount> m_cardTitles{};
    std::array<engine::ArmatureDisplay*, kLevelCount> m_frameDisplays{};
    engine::Button* m_quickStartBtn = nullptr;
    engine::Sprite* m_quickStartTitle = nullptr;
    std::array<engine::ArmatureDisplay*, 2> m_quickStartEffects{};
    engine::Label* m_onlineLabel = nullptr;
};
