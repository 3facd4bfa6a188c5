// The settings popup: music, effects, the story, the table's background, and the way to a newer version. Every choice
// is stored at once. The scene's root owns it.
#pragma once

#include <string>

#include "room/overlays/PanelPopup.h"

namespace engine {
class PageView;
class Sprite;
class Switch;
}  // namespace engine

class CRoomSetting : public CPanelPopup {
public:
    static CRoomSetting* create();
    bool init() override;
    void cleanup() override;

private:
    /// Each switch has one of these as its tag.
    enum Option : int { kMusic = 1, kEffects = 2, kStory = 3 };

    const engine::Node* Panel() const override;

    void LoadScene();
    void AddCaptions(engine::Node* group);
    void AddSwitch(engine::Node* group, const std::string& name, Option option, const char* key);
    void AddPreviews();
    /// Shows the page of the stored background; false when there is no such page.
    bool UpdateRoomScene();
    void Localized();

    void ValueChanged(engine::Switch* sender);
    void PageViewEvent(engine::PageView* sender);
    void OnPreBtn(engine::Widget* sender, engine::TouchPhase phase);
    void OnNextBtn(engine::Widget* sender, engine::TouchPhase phase);
    void TurnTo(int page);
    void OnUpdateVersion(engine::Widget* sender, engine::TouchPhase phase);

    engine::Sprite* m_title = nullptr;
    engine::Node* m_settingNode = nullptr;
    engine::Sprite* m_settingBg = nullptr;
    engine::Sprite* m_sceneViewBg = nullptr;  // Behind the pages of backgrounds.
    engine::PageView* m_bgPageView = nullptr;
    bool m_skipPageEvent = false;  // The turn to the stored page, which is no choice, has yet to be reported.
    bool m_initialising = false;
};

/// Zooms the popup in over whichever screen is up.
void OpenRoomSetting();
