#include "gallery/Gallery.h"

#include <stdexcept>

#include "app/VantaMain.h"
#include "engine/View.h"
#include "foundation/ComponentBuilders.h"
#include "foundation/GameEngine.h"
#include "foundation/PopuLayer.h"

namespace gallery {
namespace {

/// Over every screen and popup, and under the tips.
constexpr int kStageZOrder = 70000;

std::map<std::string, Script>& Registry() {
    static std::map<std::string, Script> entries;
    return entries;
}

}  // namespace

const std::map<std::string, Script>& Entries() {
    return Registry();
}

Registration::Registration(const char* name, Script script) {
    if (!Registry().emplace(name, script).second) throw std::logic_error(std::string("two entries are named ") + name);
}

const char* StageLayout() {
    return IsSimplifiedChinese() ? "Gallery.json" : "Gallery_f.json";
}

engine::Node* OpenStage(Scenario& game) {
    if (!game.IsLaunched()) game.Launch();
    game.Settle();

    auto* cover = CreatePopup<CPopuLayer>("GalleryStage");
    cover->setLocalZOrder(kStageZOrder);
    PopuAddToRoot(cover);
    LoadJsonMapFile(StageLayout());
    NewSpriteCom(StageLayout(), "Backdrop", cover);

    auto* middle = engine::Node::create();
    middle->setPosition(engine::visibleSize().center());
    cover->addChild(middle);
    return middle;
}

void VisitHall(Scenario& game, NextScene hall) {
    game.LogIn();
    CLandVantaMain::instance()->DirectNextScene(hall);
    game.Wait(4s);
}

}  // namespace gallery
