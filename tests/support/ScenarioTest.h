// The fixture of a test that runs the whole client. Every operation of `Scenario` is at hand in the test's body:
//
//     using namespace support;
//     using Store = ScenarioTest;
//
//     TEST_F(Store, CreditsAPurchase) {
//         LogIn();
//         Tap("ShopBtn");
//         ...
//         EXPECT_THAT(Tips(), Contains(LocalizedIt("str_rechange_success")));
//     }
//
// The test fails when the client missed a resource that `AllowMiss` has not excused, or showed a text that is not in
// its reader's script and that `AllowOutOfScript` has not excused. With LANDLORD_SCREENSHOTS set to
// a folder, every test leaves a picture of its last frame there.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Localized.h"
#include "app/VantaMain.h"
#include "support/Scenario.h"

namespace support {

class ScenarioTest : public testing::Test, public Scenario {
protected:
    explicit ScenarioTest(standin::Options serverOptions = {}) : Scenario(std::move(serverOptions)) {}

    static CLandVantaMain& Controller() { return *CLandVantaMain::instance(); }

    void TearDown() override {
        if (const char* folder = std::getenv("LANDLORD_SCREENSHOTS"); folder && IsLaunched()) {
            const auto* test = testing::UnitTest::GetInstance()->current_test_info();
            Screenshot(std::filesystem::path(folder) / test->test_suite_name() / (std::string(test->name()) + ".png"));
        }
        EXPECT_THAT(UnexpectedMisses(), testing::IsEmpty());
        EXPECT_THAT(TextsOutOfScript(), testing::IsEmpty());
    }
};

}  // namespace support
