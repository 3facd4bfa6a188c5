#include "gallery/Gallery.h"

#include <stdexcept>

#include "app/VantaMain.h"
#include "engine/Director.h"
#include "engine/View.h"
#include "foundation/ComponentBuilders.h"
#include "foundation/GameEngine.h"
#include "foundation/PopuLayer.h"
#include "foundation/UserData.h"
#include "halls/SumHall.h"
#include "rules/LandlordMain.h"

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

void RenameHost(Scenario& game, const std::string& nickName) {
    game.AllowOutOfScript(nickName);
    game.Server().Player()->nickname = nickName;
    CLandlordMain::instance()->GetHostPlayer()->m_nickName = nickName;
    g_MyUserData->setNickName(nickName);
    if (CLandSumHall* lobby = CLandVantaMain::instance()->GetSumHallScene()) lobby->OnUpdateUserInfo();
}

std::vector<std::string> PartsLostToTheShape() {
    // How far each edge of the part may lie outside the screen.
    struct Margins {
        float left, right, top, bottom;
    };
    constexpr float kAny = 1e6F;
    // The desk is as high as the screen, so that the bar below it shows. The table's background hangs from the top,
    // raised by at most the room's largest rise. The moon gate's picture holds a glow at its sides.
    constexpr std::pair<const char*, Margins> kParts[] = {
        {"LandTableLeft", {kAny, kAny, 1, 1}},
        {"LandTableRight", {kAny, kAny, 1, 1}},
        {"RoomBG", {kAny, kAny, 149, kAny}},
        {"HallGate", {40, 40, 0, 0}},
    };
    std::vector<std::string> lost;
    engine::Node* scene = engine::director().getRunningScene();
    if (!scene) return lost;
    const engine::Size screen = engine::visibleSize();
    scene->forEachVisible([&](engine::Node& node) {
        for (const auto& [name, margins] : kParts) {
            if (node.getName() != name) continue;
            // A bomb shakes the desk: what moves is judged where it comes to rest.
            const auto moving = [](const engine::Node* part) {
                for (; part; part = part->getParent()) {
                    if (part->getNumberOfRunningActions() > 0) return true;
                }
                return false;
            };
            if (moving(&node)) continue;
            const engine::Rect box = node.getWorldBoundingBox();
            if (box.minX() < -margins.left || box.maxX() > screen.width + margins.right ||
                box.minY() < -margins.bottom || box.maxY() > screen.height + margins.top) {
                lost.push_back(std::string(name) + " reaches from (" + std::to_string(box.minX()) + ", " +
                               std::to_string(box.minY()) + ") to (" + std::to_string(box.maxX()) + ", " +
                               std::to_string(box.maxY()) + ")");
            }
        }
    });
    return lost;
}

}  // namespace gallery
