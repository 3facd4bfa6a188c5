// Stands where a web page would be. There is no browser inside the game, so it shows the page's address and hands it
// to the player's browser: when it comes on screen, and again on each tap. Its parent owns it.
#pragma once

#include <string>

#include "engine/ui/Panel.h"

namespace engine {

class Label;

/// Anchored at its middle.
class WebView : public Panel {
public:
    static WebView* create();
    WebView();

    void loadUrl(std::string url);
    const std::string& getUrl() const { return m_url; }
    void reload();
    /// The browser decides; the wish is only kept.
    void setScalesPageToFit(bool scales) { m_scalesPageToFit = scales; }
    bool scalesPageToFit() const { return m_scalesPageToFit; }

    void onEnter() override;

protected:
    void releaseUpEvent() override;
    void updateParts() override;

private:
    Label* m_address;
    std::string m_url;
    bool m_awaitsScreen = false;
    bool m_scalesPageToFit = false;
};

}  // namespace engine
