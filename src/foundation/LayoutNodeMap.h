// Layout files: JSON trees of named nodes, read into a map by name, and the placement that all their nodes share.
// A map belongs to whoever declares it.
#pragma once

#include <json/value.h>

#include <map>
#include <string>

#include "engine/Geometry.h"

namespace engine {
class Node;
}

/// Of several nodes with one name it holds the first in pre-order.
using LayoutNodeMap = std::map<std::string, Json::Value>;

/// The null value that stands for a missing node.
extern const Json::Value emptyNodeVale;

/// These add the nodes of a file, of a parsed file, or of an array of children. Nodes already in the map stay.
void LoadJsonFileToMap(const std::string& path, LayoutNodeMap& map);
void JsonFileToMap(const Json::Value& document, LayoutNodeMap& map);
void ParseNodeFromJson(const Json::Value& children, LayoutNodeMap& map);

/// `emptyNodeVale`, and a miss, when there is no such node.
const Json::Value& FindJsonFromMap(const std::string& name, const LayoutNodeMap& map);

/// These follow the node's "autoLayout" tokens, and give zeros for a missing node.
engine::Vec2 GetSpritePos(const std::string& name, const LayoutNodeMap& map);
engine::Size GetSpriteSize(const std::string& name, const LayoutNodeMap& map);
engine::Size GetSpriteScale(const std::string& name, const LayoutNodeMap& map);

/// Gives the target the node's position, scale, anchor point and skews, stretched as its tokens ask.
void SetVantaAutoLayout(const Json::Value& node, engine::Node* target);

/// What the tokens in a node's "UserData" ask for, to fit the design to the screen.
struct LayoutTokens {
    explicit LayoutTokens(const Json::Value& node);

    engine::Vec2 positionFactor{1, 1};
    engine::Vec2 scaleFactor{1, 1};
    float sizeFactor = 1;
    float fontFactor = 1;
    bool isFullScreenBackground = false;
};

/// A node's "Size" and "Scale" as they are stored.
engine::Size StoredSize(const Json::Value& node);
engine::Vec2 StoredScale(const Json::Value& node);

// Searching a file without a map. Each gives the null value when it finds nothing.
Json::Value LoadConfigFromJsonPos(const std::string& path);
bool FindNodeFromJson(const Json::Value& children, const std::string& name, Json::Value& out);
Json::Value FindConfigFromJsonPos(const Json::Value& document, const std::string& name);
Json::Value FindConfigFromJsonPos(const std::string& path, const std::string& name);
