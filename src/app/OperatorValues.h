// The values that belong to whoever runs the service rather than to the game: hosts, pages, contact lines, secrets.
// One record for the process, set before start-up.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct OperatorValues {
    /// The endpoint that names the hall server.
    std::string routerHost = "127.0.0.1";
    std::uint16_t routerPort = 20201;

    /// The update server's base address, ending in a slash.
    std::string updateUrl = "https://update.landlord.example/";

    /// Pages that open in the browser; an empty one is not opened.
    std::string storePageUrl;
    std::string downloadPageUrl;

    /// The operator's poker game, to which the lobby can lead.
    std::string siblingPackageId = "example.poker";
    std::string siblingUrlScheme = "examplepoker://";
    std::string siblingStorePageUrl;
    std::string siblingTitleSimplified = "德州扑克";
    std::string siblingTitleTraditional = "德州撲克";

    /// The title of a shared battle record.
    std::string shareTitle = "咪嗒斗地主";

    /// The help page's contact lines.
    std::string website = "www.landlord.example";
    std::string contactEmail = "support@landlord.example";
    std::string contactQq = "10000000";
    std::string copyright = "Copyright © 2024 Landlord";

    /// Shared with the avatar upload's endpoint. The default suits the stand-in server only.
    std::string uploadSalt = "standin-no-salt";

    /// Sent with every store purchase.
    std::string billingPayload = "landlord";

    /// The device id when the platform gives an unusable one, and when the Java layer lacks the method.
    std::string fallbackDeviceId = "00:E0:4D:45:7F:BD";
    std::string fallbackJavaDeviceId = "xtaviolandlord";

    /// Overrides the fields that the JSON object names. Gives what is wrong with it, and then changes nothing.
    [[nodiscard]] std::optional<std::string> ApplyJson(std::string_view text);

    /// Takes the router's endpoint from "HOST" or "HOST:PORT". False, changing nothing, for anything else.
    [[nodiscard]] bool ApplyServer(std::string_view hostAndPort);
};

const OperatorValues& GetOperatorValues();
void SetOperatorValues(OperatorValues values);
