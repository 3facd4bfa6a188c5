/*
 * Reads layout files into maps of named nodes, and turns a node's stored numbers into a placement
 * fitted to the screen. Loading parses a file, steps down to its top-level nodes and copies the
 * whole tree into the map in pre-order. Lookups then go by name, and the placement functions
 * multiply the stored values by the factors that `LayoutTokens` works out from the node's tokens
 * and `g_display`. The searches at the end do without a map and walk the parsed tree itself.
 */
#include "foundation/LayoutNodeMap.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "engine/Misses.h"
#include "engine/Node.h"
#include "foundation/Display.h"
#include "foundation/Resources.h"
#include "foundation/Text.h"

namespace json = engine::json;
using engine::Vec2;

// `FindJsonFromMap` returns a reference, so a miss needs an object that outlives the call.
const Json::Value emptyNodeVale;

namespace {

// Gives a reference into `document`, which must outlive its use.
const Json::Value& TopLevelNodes(const Json::Value& document) {
    const Json::Value& content = json::member(json::member(document, "Content"), "Content");
    return json::array(json::member(content, "ObjectData"), "Children");
}

// The names of the two numbers vary by key: "Position" and "Size" hold X and Y, "Scale" and
// "AnchorPoint" hold ScaleX and ScaleY.
Vec2 ReadPair(const Json::Value& node, const char* key, const char* xKey, const char* yKey) {
    const Json::Value& pair = json::member(node, key);
    return {json::number(pair, xKey), json::number(pair, yKey)};
}

Vec2 Times(Vec2 value, Vec2 factor) {
    return {value.x * factor.x, value.y * factor.y};
}

/// Only the first position token counts.
Vec2 PositionFactor(const std::vector<std::string>& tokens) {
    // With scaleX 1.2 and scaleY 1.1, "autoLayoutX;autoLayoutY" gives {1.2, 1}: the second token
    // is never reached.
    for (const std::string& token : tokens) {
        if (token == "autoLayout") return {g_display.scaleX, g_display.scaleY};
        if (token == "autoLayoutX") return {g_display.scaleX, 1};
        if (token == "autoLayoutY") return {1, g_display.scaleY};
    }
    return {1, 1};
}

Vec2 Position(const Json::Value& node, const LayoutTokens& tokens) {
    return Times(ReadPair(node, "Position", "X", "Y"), tokens.positionFactor);
}

}  // namespace

LayoutTokens::LayoutTokens(const Json::Value& node) {
    std::vector<std::string> tokens;
    SplitString(json::text(node, "UserData"), ';', tokens);
    // Tokens are compared whole, so "autoLayoutX" does not count as "autoLayout".
    const auto has = [&tokens](std::string_view token) { return std::ranges::count(tokens, token) > 0; };

    positionFactor = PositionFactor(tokens);
    if (has("autoScaleX")) scaleFactor.x = g_display.scaleMax;
    if (has("autoScaleY")) scaleFactor.y = g_display.scaleMax;
    // One factor for width and height alike, so sizes keep their proportions. Only `GetSpriteSize`
    // and `GetSpriteScale` use it.
    if (has("autoLayout")) sizeFactor = g_display.scaleY;
    // "autoScale" alone enlarges the font and leaves `scaleFactor` at 1.
    if (has("autoScale") || has("autoScaleX") || has("autoScaleY")) fontFactor = g_display.scaleMax;
    isFullScreenBackground = has("scale9BG");
}

void LoadJsonFileToMap(const std::string& path, LayoutNodeMap& map) {
    JsonFileToMap(LoadConfigFromJsonPos(path), map);
}

void JsonFileToMap(const Json::Value& document, LayoutNodeMap& map) {
    ParseNodeFromJson(TopLevelNodes(document), map);
}

void ParseNodeFromJson(const Json::Value& children, LayoutNodeMap& map) {
    for (const Json::Value& node : children) {
        // The parent goes in before its children, and an existing name is left alone, which makes
        // the first in pre-order win. Each entry is a full copy with its subtree, so the document
        // may go afterwards.
        map.try_emplace(json::text(node, "Name"), node);
        ParseNodeFromJson(json::array(node, "Children"), map);
    }
}

// Nothing is found in an empty map, the one of a layout that never loaded, which was noted where it failed.
const Json::Value& FindJsonFromMap(const std::string& name, const LayoutNodeMap& map) {
    if (const auto found = map.find(name); found != map.end()) return found->second;
    if (map.empty()) return emptyNodeVale;
    engine::recordMiss(engine::MissKind::kLayoutNode, name);
    return emptyNodeVale;
}

engine::Size StoredSize(const Json::Value& node) {
    const Vec2 size = ReadPair(node, "Size", "X", "Y");
    return {size.x, size.y};
}

Vec2 StoredScale(const Json::Value& node) {
    return ReadPair(node, "Scale", "ScaleX", "ScaleY");
}

Vec2 GetSpritePos(const std::string& name, const LayoutNodeMap& map) {
    const Json::Value& node = FindJsonFromMap(name, map);
    return Position(node, LayoutTokens(node));
}

engine::Size GetSpriteSize(const std::string& name, const LayoutNodeMap& map) {
    const Json::Value& node = FindJsonFromMap(name, map);
    return StoredSize(node) * LayoutTokens(node).sizeFactor;
}

engine::Size GetSpriteScale(const std::string& name, const LayoutNodeMap& map) {
    const Json::Value& node = FindJsonFromMap(name, map);
    // Follows "autoLayout" only; the "autoScaleX" and "autoScaleY" tokens act in
    // `SetVantaAutoLayout`.
    const Vec2 scale = StoredScale(node) * LayoutTokens(node).sizeFactor;
    return {scale.x, scale.y};
}

void SetVantaAutoLayout(const Json::Value& node, engine::Node* target) {
    const LayoutTokens tokens(node);
    const Vec2 scale = Times(StoredScale(node), tokens.scaleFactor);
    target->setPosition(Position(node, tokens));
    target->setScale(scale.x, scale.y);
    target->setAnchorPoint(ReadPair(node, "AnchorPoint", "ScaleX", "ScaleY"));
    // A skew that the node does not give stays as the target has it.
    target->setRotationSkewX(json::number(node, "RotationSkewX", target->getRotationSkewX()));
    target->setRotationSkewY(json::number(node, "RotationSkewY", target->getRotationSkewY()));
}

Json::Value LoadConfigFromJsonPos(const std::string& path) {
    Json::Value document = json::parse(ReadResourceText(path).value_or(""));
    if (document.isNull()) engine::recordMiss(engine::MissKind::kLayout, path);
    return document;
}

// Searches in the same pre-order as the map. `out` receives a copy, and is untouched when nothing
// is found.
bool FindNodeFromJson(const Json::Value& children, const std::string& name, Json::Value& out) {
    for (const Json::Value& node : children) {
        if (json::text(node, "Name") == name) {
            out = node;
            return true;
        }
        if (FindNodeFromJson(json::array(node, "Children"), name, out)) return true;
    }
    return false;
}

Json::Value FindConfigFromJsonPos(const Json::Value& document, const std::string& name) {
    Json::Value node;
    if (!FindNodeFromJson(TopLevelNodes(document), name, node)) engine::recordMiss(engine::MissKind::kLayoutNode, name);
    return node;
}

Json::Value FindConfigFromJsonPos(const std::string& path, const std::string& name) {
    // The parsed document lasts only for this call, which is why the node comes back by value.
    return FindConfigFromJsonPos(LoadConfigFromJsonPos(path), name);
}
