// What the phone login, the registration, the password reset and the agent binding share: a pack, a layout, and edit
// boxes whose texts are copied for the buttons to read. The scene's root owns each form.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>

#include "app/LayoutBuilders.h"
#include "engine/Sprite.h"
#include "engine/ui/EditBox.h"
#include "foundation/PopuLayer.h"

class CAccountForm : public CPopuLayer, public engine::EditBoxDelegate {
public:
    void cleanup() override;

    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox* box) override { editBoxEditingDidEnd(box); }

protected:
    enum class Entry { kPhoneNumber, kCode, kPassword };
    using Names = std::initializer_list<const char*>;

    static constexpr char kAccountPack[] = "AccountBoard";
    /// A tip in both scripts, for `ReaderText`.
    struct Tip {
        const char* simplified;
        const char* traditional;
    };
    static constexpr Tip kNoPhoneTip{"手机号码不能为空", "手機號碼不能為空"};
    static constexpr Tip kNoPasswordTip{"密码不能为空", "密碼不能為空"};

    /// The tip in the player's script.
    static std::string TipText(const Tip& tip);

    bool InitForm(std::string pack, std::string layoutFile);

    /// Starts the form afresh with the node that holds the rest, and its background.
    void AddBoard(const char* node, const char* background);
    // These build into the board unless they are given a parent.
    engine::Sprite* AddSprite(const char* name, engine::Node* parent = nullptr);
    engine::Label* AddLabel(const char* name, engine::Node* parent = nullptr);
    void AddLabels(Names names);
    void AddImageViews(Names names);
    /// `copy` follows the box whenever an edit ends. Without a colour the layout's stays.
    engine::EditBox* AddField(const char* name, Entry entry, std::string& copy, std::optional<engine::Color3> color);

    template <std::derived_from<CAccountForm> Form>
    engine::Button* AddButton(const char* name, void (Form::*handler)(engine::Widget*, engine::TouchPhase)) {
        return AddButtonCom(m_layout, name, std::bind_front(handler, static_cast<Form*>(this)), m_board);
    }
    void AddCloseButton();

private:
    void OnClose(engine::Widget* sender, engine::TouchPhase phase);
    void CloseOnceLoggedIn();

    std::string m_pack;
    std::string m_layout;
    engine::Node* m_board = nullptr;
    engine::Ref<engine::Sprite> m_background;
    std::map<const engine::EditBox*, std::string*> m_copies;
};
