// What the application shell draws itself.
#include "app/LayoutBuilders.h"
#include "app/Upgrade.h"
#include "app/VantaMain.h"
#include "engine/Director.h"
#include "engine/ui/Switch.h"
#include "gallery/Gallery.h"
#include "widgets/CoinRain.h"

using namespace gallery;

namespace {

// Shared by everything these entries add straight to the running scene.
constexpr int kAboveScreens = 100;

}  // namespace

GALLERY(app, update) {
    game.Launch();
    auto* layer = engine::create<Upgrade>();
    engine::director().getRunningScene()->addChild(engine::ColorLayer::create(engine::color::kBlack), kAboveScreens);
    engine::director().getRunningScene()->addChild(layer, kAboveScreens);
    // Progress is reported by hand, so the layer shows 42 without anything being fetched.
    layer->onProgress(42);
    game.Step();
}

GALLERY(app, effects) {
    game.LogIn();
    CLandVantaMain::instance()->PlayLoadingAnim();
    engine::Node* root = engine::director().getRunningScene();
    engine::Node* switches = engine::Node::create();
    root->addChild(switches, kAboveScreens);
    AddControlSwitch(engine::visibleSize().at({0.3F, 0.2F}), switches);
    // One switch is turned off and the other left as built, so both can be compared.
    AddControlSwitch(engine::visibleSize().at({0.7F, 0.2F}), switches)->setOn(false);
    RainCoins();
    // The last frame becomes the picture, so this wait picks the moment of the animations it
    // shows.
    game.Wait(1.2s);
}
