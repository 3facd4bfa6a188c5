/*
 * Overrides the operator's settings from a JSON object or a "HOST:PORT" text, and holds the one
 * record of the process. Both parsers finish their checks before they write, so a refused input
 * leaves the record as it was. The getter gives a const reference, so a caller applies its texts
 * to a record of its own and then hands that to `SetOperatorValues`.
 */
#include "app/OperatorValues.h"

#include <json/json.h>

#include <charconv>
#include <limits>
#include <map>
#include <sstream>
#include <utility>

namespace {

constexpr unsigned kMaxPort = std::numeric_limits<std::uint16_t>::max();

// Ties each JSON name to the text field that it sets, by pointer to member. A new text field
// cannot be set from JSON until it has a row here. The port is a number and has its own branch in
// `ApplyMember`.
const std::map<std::string, std::string OperatorValues::*>& TextFields() {
    static const std::map<std::string, std::string OperatorValues::*> fields = {
        {"routerHost", &OperatorValues::routerHost},
        {"updateUrl", &OperatorValues::updateUrl},
        {"storePageUrl", &OperatorValues::storePageUrl},
        {"downloadPageUrl", &OperatorValues::downloadPageUrl},
        {"siblingPackageId", &OperatorValues::siblingPackageId},
        {"siblingUrlScheme", &OperatorValues::siblingUrlScheme},
        {"siblingStorePageUrl", &OperatorValues::siblingStorePageUrl},
        {"siblingTitleSimplified", &OperatorValues::siblingTitleSimplified},
        {"siblingTitleTraditional", &OperatorValues::siblingTitleTraditional},
        {"shareTitle", &OperatorValues::shareTitle},
        {"website", &OperatorValues::website},
        {"contactEmail", &OperatorValues::contactEmail},
        {"contactQq", &OperatorValues::contactQq},
        {"copyright", &OperatorValues::copyright},
        {"uploadSalt", &OperatorValues::uploadSalt},
        {"billingPayload", &OperatorValues::billingPayload},
        {"fallbackDeviceId", &OperatorValues::fallbackDeviceId},
        {"fallbackJavaDeviceId", &OperatorValues::fallbackJavaDeviceId},
    };
    return fields;
}

bool IsPort(unsigned number) {
    return number >= 1 && number <= kMaxPort;
}

std::optional<std::string> ApplyMember(OperatorValues& values, const std::string& name, const Json::Value& value) {
    if (name == "routerPort") {
        // The range is checked before the cast narrows the number: 65537 would otherwise be stored
        // as port 1.
        if (!value.isUInt() || !IsPort(value.asUInt())) return "\"routerPort\" must be a number from 1 to 65535";
        values.routerPort = static_cast<std::uint16_t>(value.asUInt());
        return std::nullopt;
    }
    const auto field = TextFields().find(name);
    if (field == TextFields().end()) return "unknown setting \"" + name + "\"";
    if (!value.isString()) return "\"" + name + "\" must be a text";
    values.*field->second = value.asString();
    return std::nullopt;
}

OperatorValues& Current() {
    static OperatorValues values;
    return values;
}

}  // namespace

std::optional<std::string> OperatorValues::ApplyJson(std::string_view text) {
    std::istringstream stream{std::string(text)};
    Json::Value document;
    std::string problem;
    try {
        if (!Json::parseFromStream(Json::CharReaderBuilder(), stream, &document, &problem)) return problem;
    } catch (const Json::Exception& tooDeep) {
        // The reader throws, instead of returning false, when the nesting goes past its stack
        // limit.
        return tooDeep.what();
    }
    // Valid JSON may also be an array or a bare number, from which `getMemberNames` cannot be
    // asked.
    if (!document.isObject()) return "expected a JSON object";

    // Members go into a copy, so an error in the third one does not leave the first two applied.
    OperatorValues changed = *this;
    for (const std::string& name : document.getMemberNames()) {
        if (auto error = ApplyMember(changed, name, document[name])) return error;
    }
    *this = std::move(changed);
    return std::nullopt;
}

bool OperatorValues::ApplyServer(std::string_view hostAndPort) {
    const std::size_t colon = hostAndPort.find(':');
    // Without a colon `colon` is npos, so the host is the whole text and the port keeps its value.
    const std::string_view host = hostAndPort.substr(0, colon);
    if (host.empty()) return false;
    if (colon != std::string_view::npos) {
        const char* end = hostAndPort.data() + hostAndPort.size();
        unsigned port = 0;
        const auto parsed = std::from_chars(hostAndPort.data() + colon + 1, end, port);
        // The digits must reach the end of the text: "host:", "host:80x" and "host:1:2" are all
        // refused here, as is "host:70000" by its range.
        if (parsed.ec != std::errc() || parsed.ptr != end || !IsPort(port)) return false;
        routerPort = static_cast<std::uint16_t>(port);
    }
    routerHost = host;
    return true;
}

const OperatorValues& GetOperatorValues() {
    return Current();
}

void SetOperatorValues(OperatorValues values) {
    // Assigns into the same object, so references from `GetOperatorValues` stay valid and show the
    // new values.
    Current() = std::move(values);
}
