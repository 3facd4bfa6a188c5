// The prompt that tells the player of a newer client and offers its download page; a forced update offers no way
// past it. The scene's root owns it.
#pragma once

#include <string>

#include "foundation/PopuLayer.h"

class kfSVar;

namespace engine {
class Label;
class ScrollView;
class Sprite;
class Widget;
}  // namespace engine

class CLandlordUpdateVersion : public CPopuLayer {
public:
    /// Reads "AndroidMsg" and "AndroidDowningUrl" in simplified characters, else "AndroidMsgFanTi" and
    /// "AndroidGoogleDowningUrl", and "AndroidForce". A message is lines separated by "|".
    static CLandlordUpdateVersion* create(kfSVar& info);

    using CPopuLayer::init;
    virtual bool init(kfSVar& info);
    void cleanup() override;
    void onTouchEnded(const engine::Touch& touch) override;
    /// A forced update offers no way past it.
    bool MustBeAnswered() const override { return m_forceFlag != 0; }

protected:
    /// Once; the buttons can still be hit while the prompt zooms out.
    void GoAway() override;

private:
    /// Only this force flag keeps a touch beside the prompt from closing it.
    static constexpr int kForcedToTheEnd = 1;

    void InitView(kfSVar& info);
    void ShowMessage(const std::string& message);
    void OnSureBorad(engine::Widget* sender, engine::TouchPhase phase);
    void OnCancleBorad(engine::Widget* sender, engine::TouchPhase phase);

    engine::Sprite* m_bgSprite = nullptr;
    engine::Node* m_centerNode = nullptr;
    engine::ScrollView* m_scrollView = nullptr;
    engine::Label* m_textLabel = nullptr;
    std::string m_downloadUrl;
    int m_forceFlag = 0;
    bool m_closing = false;
};
