// The player's own profile over the lobby: the record to read, and the name, sex, age and social accounts to edit,
// which go to the server together when the board leaves the scene. The scene's root owns it.
#pragma once

#include <set>
#include <string>

#include "engine/ui/EditBox.h"
#include "widgets/BoardFrame.h"

namespace engine {
class Sprite;
}  // namespace engine

class CCirSprite;

/// Edits change only the board's working copy, the boxes' placeholders and, for a new name, the lobby's label; the
/// local records follow when the changes are sent.
class CLandlordUserInfo : public CBoardFrame, public engine::EditBoxDelegate {
public:
    /// The lobby and the protocol client close the board by this name.
    static constexpr char kName[] = "CUserInfoScene";

    static CLandlordUserInfo* create();
    bool init() override;
    /// Sends the pending changes first.
    void cleanup() override;

    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override { OnEditBoxComplete(box); }
    void editBoxReturn(engine::EditBox* box) override { OnEditBoxComplete(box); }

    /// After the avatar chooser has changed the avatar.
    void UpdateUserHeaderImg();

private:
    void BuildContent() override;
    void Localized() override;

    void InitVar();
    void AddLabels();
    void AddRecord();
    void AddAccount();
    void AddSexButtons();
    void AddLevelIcon();
    void AddCountryFlag();
    void AddEditBoxes();
    engine::EditBox* AddEditBox(const char* name, const std::string& placeholder);
    void AddUserHeader();
    /// At the placeholder's place and size.
    void BuildHead();

    void OnEditBoxComplete(engine::EditBox* box);
    void TakeAge(engine::EditBox* box);
    void TakeSocialAccount(engine::EditBox* box, std::string& account);
    void UpdateUserName();
    /// Shows the host's nickname, or this one in its place, in the lobby.
    void ShowNameInLobby(const std::string& nickName);
    void RequireServerUpdate();

    void OnChangeSexButton(engine::Widget* sender, engine::TouchPhase phase);
    void OnChangeCountryButton(engine::Widget* sender, engine::TouchPhase phase);
    void OnChangeAccountButton(engine::Widget* sender, engine::TouchPhase phase);
    void OnBindPhoneButton(engine::Widget* sender, engine::TouchPhase phase);
    void OnChangeHeadImgButton(engine::Widget* sender, engine::TouchPhase phase);

    // The frame's centre node, which holds all of the content, and its background.
    engine::Node* m_contentNode = nullptr;
    engine::Sprite* m_contentBg = nullptr;
    engine::Sprite* m_sexMarker = nullptr;
    engine::Sprite* m_headPlaceholder = nullptr;
    CCirSprite* m_head = nullptr;

    engine::EditBox* m_nameBox = nullptr;
    std::string m_nickName;
    engine::EditBox* m_ageBox = nullptr;
    int m_age = 0;
    engine::EditBox* m_facebookBox = nullptr;
    std::string m_facebook;
    engine::EditBox* m_lineBox = nullptr;
    std::string m_lineAccount;
    engine::EditBox* m_wechatBox = nullptr;
    std::string m_wechat;
    engine::EditBox* m_momoBox = nullptr;
    std::string m_momo;
    int m_sex = 0;

    bool m_loaded = false;  ///< The working copy has been read from the records.
    bool m_previewing = false;
    /// Boxes that the player has typed in. Leaving an untouched box empty keeps its account.
    std::set<const engine::EditBox*> m_typedIn;
};
