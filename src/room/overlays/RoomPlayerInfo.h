// The card of one player at the table, with the emotes that can be thrown at them: one every ten seconds, and only
// while cards are being played. The scene's root owns it.
#pragma once

#include <string>

#include "room/overlays/PanelPopup.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class kfSVar;

class CRoomPlayerInfo : public CPanelPopup {
public:
    /// The payload holds "HeaderID", "HeaderURL", "Name", "ID", "Money", "WinTimes", "LostTimes", "GameLevel" and
    /// "GameLevelName". A label whose keys are missing stays as it was laid out.
    static CRoomPlayerInfo* create(kfSVar& payload);
    using CPanelPopup::init;
    virtual bool init(kfSVar& payload);
    void cleanup() override;

    void PlayFaceAnimation(engine::Widget* /*sender*/, engine::TouchPhase /*phase*/) {}

private:
    const engine::Node* Panel() const override;
    /// The local player's own card offers faces, any other things to throw.
    std::string EmotePack() const;

    void InitView(kfSVar& payload);
    void AddAvatar(kfSVar& payload);
    void AddFacts(kfSVar& payload);
    void AddEmotes();
    engine::Node* AddCover();

    void OnTouchEmo(engine::Widget* sender, engine::TouchPhase phase);
    /// Covers the emotes for what is left of the cooldown, if anything.
    void AddCDBuffer();
    void NextCDTimer(float elapsed);
    void ShowSecondsLeft();

    engine::Node* m_container = nullptr;
    engine::Sprite* m_panel = nullptr;
    int m_userId = 0;
    bool m_ownCard = false;

    int m_secondsLeft = 0;
    engine::Node* m_cooldownCover = nullptr;  // Null without a cooldown, as is the label.
    engine::Label* m_cooldownLabel = nullptr;
};
