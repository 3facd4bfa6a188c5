/*
 * Checks the platform layer's fixed answers, its device id limit, its countdown to midnight and
 * its handling of picture requests. Saved pictures arrive as native events and reach a callback
 * only when the scheduler runs its posted work.
 */
#include "app/platform/SysPublic.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "app/platform/JavaMethods.h"
#include "app/platform/NativeEvents.h"
#include "base/Clock.h"
#include "desktop/DesktopJava.h"
#include "engine/Scheduler.h"

namespace {

class SysPublic : public testing::Test {
protected:
    // Both singletons are dropped, so that no Java bridge or waiting callback reaches the next
    // test.
    ~SysPublic() override {
        kfSysPublic::destroyInstance();
        engine::JavaBridge::setInstance(nullptr);
    }

    kfSysPublic& platform = *kfSysPublic::instance();
};

TEST_F(SysPublic, WithoutAPlatformItGivesFixedAnswers) {
    platform.SetSysImpl(nullptr);
    EXPECT_EQ(platform.GetUUID(), "00:E0:4D:45:7F:BD");
    EXPECT_EQ(platform.GetDeviceName(), "游客");
    EXPECT_EQ(platform.getBatteryInfo(), 100);
    EXPECT_EQ(platform.GetTomorrowTime(), "00:00:00");
}

TEST_F(SysPublic, ADeviceIdOfMoreThan500BytesIsReplaced) {
    const std::string suffix = ".com.landlord";
    // `length` is that of the whole id, suffix included, so it must be at least 13. For 501 the
    // device supplies 488 characters.
    const auto idFor = [&](std::size_t length) {
        auto java = std::make_unique<desktop::DesktopJava>();
        java->DefineConstant(java::kGetUdid, std::string(length - suffix.size(), 'x'));
        engine::JavaBridge::setInstance(std::move(java));
        return platform.GetUUID();
    };
    EXPECT_EQ(idFor(suffix.size()), suffix);
    EXPECT_EQ(idFor(500).size(), 500U);
    EXPECT_EQ(idFor(501), "00:E0:4D:45:7F:BD");
}

TEST_F(SysPublic, CountsDownToLocalMidnight) {
    ::setenv("TZ", "CST-8", true);
    ::tzset();
    base::ManualClock clock;  // 20:00 there.
    // 4445 seconds are 1:14:05, so it is 21:14:05 and 2:45:55 remain.
    clock.Advance(std::chrono::seconds(4445));
    EXPECT_EQ(platform.GetTomorrowTime(), "02:45:55");
    clock.Advance(std::chrono::seconds(platform.GetTomorrowLeftTime() - 1));
    EXPECT_EQ(platform.GetTomorrowTime(), "00:00:01");
    clock.Advance(std::chrono::seconds(1));
    // At midnight itself a full day is left, not zero.
    EXPECT_EQ(platform.GetTomorrowTime(), "24:00:00");
}

TEST_F(SysPublic, APictureGoesToTheLatestRequestEvenWhenThatAsksAgain) {
    std::vector<std::string> received;
    native::OnImageSaved("nobody asked");
    engine::scheduler().runPosted();

    platform.openCamera([&](const std::string& path) { received.push_back("first " + path); });
    // This request replaces the camera's, so "first" is never received. It asks again while
    // running and then reads its captured `label`, which works only if the running callback
    // outlives its replacement.
    platform.openPhoto([&, label = std::string(40, '2')](const std::string& path) {
        platform.openPhoto([&](const std::string& next) { received.push_back("third " + next); });
        received.push_back(label.substr(0, 1) + "nd " + path);
    });
    // Both pictures are queued before either is delivered, so "b" must find the request that was
    // made while "a" was handled.
    native::OnImageSaved("a");
    native::OnImageSaved("b");
    engine::scheduler().runPosted();
    EXPECT_THAT(received, testing::ElementsAre("2nd a", "third b"));
}

}  // namespace
