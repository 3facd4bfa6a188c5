/*
 * Turns property list XML into a tree of values that own their text, and reads numbers and members
 * from it without failing. `load` passes a file's bytes to `parse`, which hands the first element
 * inside `plist` to the recursive `fromElement`. The XML document ends with `parse`, so everything
 * is copied out of it.
 */
#include "engine/PropertyList.h"

#include <tinyxml2.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/FileUtils.h"

namespace engine {
namespace {

std::string textOf(const tinyxml2::XMLElement& element) {
    const char* text = element.GetText();
    // An element without text gives null, from which a string must not be made.
    return text ? text : "";
}

template <typename Number>
Number numberIn(std::string_view text, Number fallback) {
    // `from_chars` does not skip leading blanks itself. In blank text the search finds nothing,
    // and `min` then limits the cut to the whole length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // On failure or overflow `fallback` keeps its value. Text after the number is ignored, so
    // "12px" reads as 12.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

}  // namespace

std::optional<PropertyList> PropertyList::parse(std::string_view xml) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return std::nullopt;
    const auto* list = document.FirstChildElement("plist");
    if (!list || !list->FirstChildElement()) return std::nullopt;
    return fromElement(*list->FirstChildElement());
}

std::optional<PropertyList> PropertyList::load(std::string_view fileName) {
    const auto bytes = FileUtils::getInstance()->readResource(fileName);
    return bytes ? parse(asText(*bytes)) : std::nullopt;
}

// The recursion is bounded, because the XML parser refuses deep nesting.
PropertyList PropertyList::fromElement(const tinyxml2::XMLElement& element) {
    const std::string_view tag = element.Name();
    PropertyList value;
    if (tag != "dict" && tag != "array") {
        value.m_kind = Kind::kScalar;
        // A boolean is an element without text, so its tag is its value.
        value.m_text = tag == "true" || tag == "false" ? std::string(tag) : textOf(element);
        return value;
    }

    value.m_kind = tag == "dict" ? Kind::kDictionary : Kind::kArray;
    std::string key;
    for (const auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (std::string_view(child->Name()) == "key") {
            key = textOf(*child);
        } else {
            value.m_items.push_back(fromElement(*child));
            // Taking the key also empties it, so that a value without a key of its own does not
            // inherit the one before.
            value.m_items.back().m_key = std::exchange(key, {});
        }
    }
    return value;
}

float PropertyList::asFloat(float fallback) const {
    const float number = numberIn(m_text, fallback);
    // `from_chars` accepts "inf" and "nan" too, and these give way to the fallback.
    return std::isfinite(number) ? number : fallback;
}

int PropertyList::asInt(int fallback) const {
    return numberIn(m_text, fallback);
}

bool PropertyList::asBool() const {
    return m_text == "true" || asInt() != 0;
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
    // One shared null value answers every failed lookup, so lookups can be chained through absent
    // keys. When a key occurs twice, the first wins.
    static const PropertyList null;
    const auto found = std::ranges::find(m_items, key, &PropertyList::m_key);
    return found == m_items.end() ? null : *found;
}

}  // namespace engine
