// The first screen. It loads what the lobby and the table need, then logs the player in as last time or offers the ways
// to log in. The scene owns it; once left it stays there, hidden, until a login must be chosen again.
#pragma once

#include <string>

#include "app/SceneBase.h"
#include "engine/platform/SocialKit.h"

namespace engine {
class Sprite;
class Texture;
class Widget;
}  // namespace engine

class CAssetsUpdate;

class CLoginScene : public CLandSceneBase {
public:
    /// Adds the layer to the scene.
    static CLoginScene* createLayer(engine::Scene* scene);
    static engine::Scene* createScene();

    bool init() override;
    void setVisible(bool visible) override;
    void cleanup() override;
    void update(float seconds) override;

    /// Starts the loading phase.
    void LoadProgress();
    /// Shows the login choices.
    void LoadSetting();
    void playShowAnim();
    void playHideAnim() override;
    /// Asks whether to quit; 0 withdraws the question.
    void OnReturnCallBack(int show) override;

    // An unaided login keeps the spinner up until the account and its statistics have come, so that the lobby shows
    // the account's own figures from its first frame.
    /// The account data of the login has come.
    void OnAccountData();
    /// The account's statistics have come.
    void OnPersionalInfo();

    void OnPhoneLogin(engine::Widget* sender, engine::TouchPhase phase);
    void OnGuestLogin(engine::Widget* sender, engine::TouchPhase phase);
    void facebookAuth(engine::Widget* sender, engine::TouchPhase phase);
    /// No button is bound to it, and it only gives the feedback.
    void OnWeChatLogin(engine::Widget* sender, engine::TouchPhase phase);

    /// Plays the opening film over the screen.
    void showVideo();
    void OnlineUpdateCallBack() {}

private:
    void AddBackground();
    void RecordPos();
    void RecoverPos();
    void videoEventCallback(engine::Widget* player, int event);
    void videoPlayOverCallback() {}

    // The loading phase (LoginSceneLoading.cpp).
    void LoadingPreTexture();
    void LoadPictureAsyn(const std::string& file);
    void LoadPackTextureAsyn(const std::string& name, const std::string& folder = "", bool packed = true);
    void LoadingTextureCallBack(engine::Texture* sheet, const std::string& frameList);
    void loadedCallBack();
    void DelayStartFlyAnim();
    void StartFlyAnim();
    void AnimCallBack();
    void ShowLoginAnim();
    void RemoveSpinner();
    bool IsLoadingDone() const;
    void FinishLoading();
    void AwaitAccount();
    void EndAwaitingAccount();
    void EnterLobbyWhenKnown();
    void EnterLobby();

    /// The update handed over through `g_pAssetsUpdate`, when there is one; it outlives the scene.
    CAssetsUpdate* m_assetsUpdate = nullptr;
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_logo = nullptr;
    engine::Node* m_spinner = nullptr;
    engine::Node* m_buttonPanel = nullptr;
    engine::Vec2 m_panelPosition;

    int m_requestCount = 0;
    int m_loadedCount = 0;
    float m_elapsed = 0;
    bool m_logoDone = true;
    bool m_finished = false;
    bool m_firstShow = true;
    bool m_awaitingAccount = false;
    bool m_accountKnown = false;
    bool m_figuresKnown = false;
};

/// Takes the social login kit's answer; an authorised player is logged in and goes on to the lobby.
void authCallback(int platform, int status, const engine::SocialKit::UserInfo& user);
