// The base of the five screens: what the main controller asks of whichever one is up. The scene owns each screen; one
// that is left stays there, hidden.
#pragma once

#include "engine/Layer.h"

class CLandSceneBase : public engine::Layer {
public:
    /// The back key.
    virtual void OnReturnCallBack(int code) = 0;

    /// Builds the widgets.
    virtual void InitCommonView() {}

    /// Plays the leaving animation, and at its end calls `CLandVantaMain::PreLoadedAnimCallBack`.
    virtual void playHideAnim() = 0;

    // News that the login scene has no use for.
    virtual void UpdateMoney() {}
    virtual void StartBroadCast() {}
    virtual void OnHallMatchStart() {}
    virtual void OnHallMatchOver() {}
};
