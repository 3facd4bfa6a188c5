// The avatar chooser: a row of the player's own picture and the built-in heads, and the ways to a new photo. The
// scene's root owns it; a touch beside it closes it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "foundation/PopuLayer.h"

namespace engine {
class RadioButton;
class RadioGroup;
class ScrollView;
class Widget;
}  // namespace engine

class CAlterScene : public CPopuLayer {
public:
    /// Who has opened the chooser.
    enum AlterType : std::int16_t {
        kOwnProfile = 1,  ///< A built-in head goes to the server at once.
        kGuestBoard = 2,  ///< The guest login will carry it.
    };

    static CAlterScene* create();

    bool init() override;
    void cleanup() override;
    void onTouchEnded(const engine::Touch& touch) override;

    void SetAlterType(AlterType type) { m_alterType = type; }
    /// Runs after each change of the avatar, until the chooser closes.
    void SetCallBack(std::function<void()> callBack) { m_callBack = std::move(callBack); }

    /// The layout has no button for it.
    void OnCloseAlterButton(engine::Widget* sender, engine::TouchPhase phase);

private:
    void InitAlter();
    void UpdateUserHeaderSelect();
    std::string PictureOf(int avatarId) const;
    engine::RadioButton* AddRadioButton(const std::string& picture, engine::Vec2 position);
    void SelectEntry(int avatarId);
    void PlayRadioCallBack(engine::RadioButton* button, int index);
    void ChooseBuiltInHead(int avatarId);
    void ChooseOwnPicture();

    void OnEnterPhotoButton(engine::Widget* sender, engine::TouchPhase phase);
    void OnEnterImageButton(engine::Widget* sender, engine::TouchPhase phase);
    void ShowSelectImage(const std::string& path);
    void OnSelectUserHeader();

    engine::Node* m_background = nullptr;
    engine::ScrollView* m_row = nullptr;
    engine::RadioGroup* m_group = nullptr;

    AlterType m_alterType = kOwnProfile;
    std::function<void()> m_callBack;
    std::string m_photoPath;  ///< The last one from the camera or the album.
    bool m_muted = false;     ///< The selection is not the player's, so it does not click.
};
