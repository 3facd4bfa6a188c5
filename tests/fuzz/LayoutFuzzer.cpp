// The layout reader and the node builders: any document loads, and any of its nodes builds as every kind of widget.
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Misses.h"
#include "foundation/Display.h"
#include "foundation/LayoutNodeMap.h"
#include "foundation/NodeBuilders.h"
#include "fuzz/Fuzz.h"
#include "support/TempFolder.h"

namespace {

// Each builder gets the same node, whatever kind the document meant it to be, so it meets fields
// that are absent or meant for another widget.
void BuildAsEveryKind(const Json::Value& node, engine::Node* parent) {
    AddNodeByJson(node, parent);
    AddSpriteByJson(node, parent);
    AddS9SpriteByJson(StoredSize(node), node, parent);
    AddImageView(node, parent);
    AddLableByJson(node, parent);
    AddParticleByJson(node, parent);
    AddButtonByJson(node, {}, parent);
    AddIrrButtonByJson(node, {}, parent);
    AddSliderByJson(node, {}, parent);
    AddEditBoxByJson(node, parent, kBlankImage);
    AddRadioButtonByJson(node, parent);
    AddCheckBoxByJson(node, parent);
    AddLayoutByJson(node, parent);
    AddScorllViewByJson(node, parent);
    AddListViewByJson(node, parent);
    AddPageViewByJson(node, parent);
}

}  // namespace

void fuzz::Run(std::string_view input) {
    // Being static, the folder is made on the first input and serves the later ones too.
    static const TempFolder noResources;
    engine::FileUtils::getInstance()->setResourceRoot(noResources.path());
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
    InitDisplay(kDesignSize);
    // The loop below builds into the running scene, so one has to run before it.
    engine::director().runScene(engine::Scene::create());

    LayoutNodeMap map;
    JsonFileToMap(engine::json::parse(input), map);
    // Each entry goes through sixteen builders, so a document of three nodes makes 48 builder
    // calls on one scene.
    for (const auto& [name, node] : map) {
        GetSpritePos(name, map);
        GetSpriteSize(name, map);
        BuildAsEveryKind(node, engine::director().getRunningScene());
    }
    // One step runs the scene with all the widgets in place, after the last has been added.
    engine::director().step(1);

    // The running scene holds what was built, so the shutdown has to come before the count.
    engine::director().shutdown();
    engine::takeMisses();
    // The count covers the whole process, so it must be back at zero after each input, or a leak
    // would be blamed on later ones as well.
    Require(engine::Node::liveCount() == 0, "every node is freed");
}
