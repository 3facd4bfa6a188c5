/*
 * Checks how an operator's values are overridden, by a JSON text or by a server argument. Both
 * work on an object that already holds defaults, replace only what is given, and leave the object
 * as it was when the input is refused.
 */
#include "app/OperatorValues.h"

#include <gmock/gmock.h>

namespace {

TEST(OperatorValues, AConfigurationOverridesOnlyWhatItNames) {
    OperatorValues values;
    EXPECT_EQ(values.ApplyJson(R"({"routerHost": "game.example", "routerPort": 65535, "contactQq": "42"})"),
              std::nullopt);
    EXPECT_EQ(values.routerHost, "game.example");
    EXPECT_EQ(values.routerPort, 65535);
    EXPECT_EQ(values.contactQq, "42");
    EXPECT_EQ(values.uploadSalt, OperatorValues().uploadSalt);
}

// Most cases put a valid `contactQq` ahead of the fault, so a parser that stored values as it went
// would be caught by the second expectation.
TEST(OperatorValues, AFaultyConfigurationSaysWhatIsWrongAndChangesNothing) {
    const std::pair<std::string, const char*> cases[] = {
        {R"({"contactQq": "42", "routerHots": "x"})", "routerHots"},
        {R"({"contactQq": "42", "website": 7})", "website"},
        {R"({"contactQq": "42", "routerPort": 65536})", "routerPort"},
        {R"({"contactQq": "42", "routerPort": "80"})", "routerPort"},
        {R"({"contactQq": "42", )", "Line 1"},
        {"[]", "object"},
        {std::string(5000, '['), "stackLimit"},
    };
    for (const auto& [text, hint] : cases) {
        OperatorValues values;
        EXPECT_THAT(values.ApplyJson(text), testing::Optional(testing::HasSubstr(hint)));
        EXPECT_EQ(values.contactQq, OperatorValues().contactQq);
    }
}

TEST(OperatorValues, AServerIsAHostWithAnOptionalPort) {
    OperatorValues values;
    EXPECT_TRUE(values.ApplyServer("one"));
    // A host without a port leaves the port as it was, here the default.
    EXPECT_EQ(values.routerPort, 20201);
    EXPECT_TRUE(values.ApplyServer("two:80"));
    for (const char* bad : {"", ":80", "x:", "x:0", "x:65536", "x:8o", "x:-1"})
        EXPECT_FALSE(values.ApplyServer(bad)) << bad;
    // The refused inputs above must not have disturbed the values of `two:80`.
    EXPECT_EQ(values.routerHost, "two");
    EXPECT_EQ(values.routerPort, 80);
}

}  // namespace
