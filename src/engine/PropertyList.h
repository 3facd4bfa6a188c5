// A value read from an XML property list, the format of frame lists and particle systems. A plain value type.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

namespace engine {

/// Reading is forgiving: what is absent is a null value, and a null value reads as the fallback.
class PropertyList {
public:
    enum class Kind { kNull, kScalar, kArray, kDictionary };

    /// Nothing when the text is not a property list.
    static std::optional<PropertyList> parse(std::string_view xml);
    /// Reads through the search paths and the resource decoder.
    static std::optional<PropertyList> load(std::string_view fileName);

    Kind kind() const { return m_kind; }
    bool isNull() const { return m_kind == Kind::kNull; }

    /// The text of a string, number or data value; "true" or "false" for a boolean.
    const std::string& asString() const { return m_text; }
    float asFloat(float fallback = 0) const;
    int asInt(int fallback = 0) const;
    bool asBool() const;

    /// The members of an array or dictionary, in file order.
    const std::vector<PropertyList>& items() const { return m_items; }
    /// The key under which this value stands in its dictionary.
    const std::string& key() const { return m_key; }
    const PropertyList& operator[](std::string_view key) const;

private:
    static PropertyList fromElement(const tinyxml2::XMLElement& element);

    Kind m_kind = Kind::kNull;
    std::string m_key;
    std::string m_text;
    std::vector<PropertyList> m_items;
};

}  // namespace engine
