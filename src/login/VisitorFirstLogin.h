// The board on which a new guest picks a nickname, a sex and an avatar. It leaves them in the host player's record,
// from which the guest login takes them. The login scene owns it.
#pragma once

#include "engine/ui/EditBox.h"
#include "foundation/PopuLayer.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

class CCirSprite;

class CVisitorFirstLogin : public CPopuLayer, public engine::EditBoxDelegate {
public:
    static CVisitorFirstLogin* create();

    bool init() override;
    void cleanup() override;

    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox* box) override { editBoxEditingDidEnd(box); }

    /// Rolls the die to that face, 1 to 6, whose name then becomes the nickname.
    void AnimDiceOne(int face);

private:
    /// The numbers are the server's, and the buttons' tags.
    enum Sex { kMale = 0, kFemale = 1 };

    struct SexOption {
        engine::Button* button = nullptr;
        engine::Sprite* mark = nullptr;
    };

    void InitView();
    SexOption AddSexOption(Sex sex, const char* button, const char* mark);
    void AddNickNameBox();
    void UpdateUserHeaderImg();
    void UpdateUserSex();
    void OnDieLanded(int face);

    void OnChangeHeaderCallBack(engine::Widget* sender, engine::TouchPhase phase);
    void OnChangeSexCallBack(engine::Widget* sender, engine::TouchPhase phase);
    void OnNameRandSelectCallBack(engine::Widget* sender, engine::TouchPhase phase);
    void OnBtnCallBack(engine::Widget* sender, engine::TouchPhase phase);

    engine::Node* m_board = nullptr;
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_avatarTemplate = nullptr;  ///< Hidden; it gives the avatar's place and size.
    CCirSprite* m_avatar = nullptr;
    SexOption m_female;
    SexOption m_male;
    engine::EditBox* m_nickNameBox = nullptr;
    engine::Button* m_die = nullptr;

    Sex m_sex = kFemale;
    bool m_rolling = false;
};
