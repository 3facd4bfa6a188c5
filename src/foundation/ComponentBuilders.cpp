#include "foundation/ComponentBuilders.h"

#include <map>
#include <utility>

using engine::Node;

namespace {

std::map<std::string, LayoutNodeMap> s_gamePosMap;
std::string s_pathPre;
const LayoutNodeMap s_posEmpty;

template <typename Builder, typename... Args>
auto* Build(const std::string& file, const std::string& name, Builder builder, Args&&... args) {
    const Json::Value& node = FindJsonFromMap(name, GetJsonContent(file));
    return node.isNull() ? nullptr : builder(node, std::forward<Args>(args)...);
}

}  // namespace

void SetJsonPrePath(const std::string& prefix) {
    s_pathPre = prefix;
}

void LoadJsonMapFile(const std::string& file) {
    const auto [entry, isNew] = s_gamePosMap.try_emplace(file);
    if (isNew) LoadJsonFileToMap(s_pathPre + file, entry->second);
}

const LayoutNodeMap& GetJsonContent(const std::string& file) {
    const auto found = s_gamePosMap.find(file);
    return found != s_gamePosMap.end() ? found->second : s_posEmpty;
}

void UnloadJsonMapFiles() {
    s_gamePosMap.clear();
    s_pathPre.clear();
}

Node* NewNodeCom(const std::string& file, const std::string& name, Node* parent) {
    return Build(file, name, AddNodeByJson, parent);
}

engine::Sprite* NewSpriteCom(const std::string& file, const std::string& name, Node* parent) {
    return Build(file, name, AddSpriteByJson, parent);
}

engine::Label* NewLabelCom(const std::string& file, const std::string& name, Node* parent) {
    return Build(file, name, AddLableByJson, parent);
}

engine::ImageView* NewImageViewCom(const std::string& file, const std::string& name, Node* parent) {
    return Build(file, name, AddImageView, parent);
}

engine::Button* NewButtonCom(const std::string& file, const std::string& name, ButtonCallback callback, Node* parent) {
    return Build(file, name, AddButtonByJson, std::move(callback), parent);
}

IrregularButton* NewIrrButtonCom(const std::string& file, const std::string& name, ButtonCallback callback,
                                 Node* parent) {
    return Build(file, name, AddIrrButtonByJson, std::move(callback), parent);
}

engine::ScrollView* NewScrollViewCom(const std::string& file, const std::string& name, Node* parent) {
    return Build(file, name, AddScorllViewByJson, parent);
}

engine::EditBox* NewEditBoxCom(const std::string& file, const std::string& name, Node* parent) {
    return Build(file, name, AddEditBoxByJson, parent, kBlankImage);
}

engine::ParticleSystem* NewParticleCom(const std::string& file, const std::string& name, Node* parent) {
    return Build(file, name, AddParticleByJson, parent);
}
