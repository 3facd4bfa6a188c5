/*
 * Tests calls between the client and Java in both directions, in a real Java machine. Most tests
 * call kfSysPublic or the bridge and then read back, through TakeCalls, what Java noted, or check
 * the value returned. For the other direction Java raises events, and the test runs the
 * scheduler's posted work to tell those that waited for the engine thread from those that did not.
 * The bridge is shared by the whole process, so a test that replaces it has to install a working
 * one again before it asks Java for anything.
 */
#include <gmock/gmock.h>

#include <string>
#include <thread>
#include <vector>

#include "app/GameApplication.h"
#include "app/platform/JavaMethods.h"
#include "app/platform/SysPublic.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "foundation/GameEngine.h"
#include "jni/JniBridge.h"
#include "jni/JvmTest.h"

namespace {

using engine::JavaBridge;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Jni = JvmTest;

TEST_F(Jni, EveryCallReachesItsMethodWithItsArguments) {
    kfSysPublic* platform = kfSysPublic::instance();
    platform->BuyGold("gold");
    platform->ReqItemInfo({"a", "b"});
    platform->PayStart("gold", "payload");
    platform->PayEnd("gold");
    // The sixth value is a number and the last a flag, so this call mixes argument types.
    EXPECT_EQ(platform->paySMSV2({"a", "b", "c", "d", "e", -6, "g", true}), 0);
    EXPECT_EQ(platform->payByCashcard({"a", "b", "c", "d", "e", "f", "g"}), 0);
    platform->HideNavigationBar();
    platform->RemoveLaunchImage();
    platform->UpdateVersion("七");
    // An empty callback is accepted; the call still reaches Java.
    platform->openCamera({});
    platform->openPhoto({});
    platform->ResetKeyStatus();
    platform->LaunchAppURL("poker://");
    platform->Exit();

    // One comparison covers all the calls and their order. BuyGold appears as a request for item
    // details, UpdateVersion gains a second argument, and payByCashcard passes its fifth field
    // ahead of its fourth.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("ReqItemInfo[gold ]", "ReqItemInfo[a b ]", "PayStart[gold, payload]", "PayEnd[gold]",
                            "onSMSV2Pay[a, b, c, d, e, -6, g, true]", "onPayByCashcard[a, b, c, e, d, f, g]",
                            "hideNavigationBar[]", "removeLaunchImage[]", "updateversion[七, true]", "openCamera[]",
                            "openPhoto[]", "ResetKeyStatus[]", "LaunchAppURL[poker://]", "ExitGame[]"));
}

TEST_F(Jni, AnswersComeBackAndTheDeviceIdIsNotLogged) {
    std::string log;
    // The sink holds a reference to the local `log`, so it must be replaced before the test
    // returns.
    engine::setLogSink([&log](engine::LogLevel, std::string_view line) { log += line; });
    kfSysPublic* platform = kfSysPublic::instance();
    EXPECT_EQ(platform->GetUUID(), "secret-id.com.landlord");
    // The emoji lies outside the basic plane. JNI's own UTF-8 writes such a character as two
    // surrogates of three bytes each, so the text matches only if it is converted to standard
    // UTF-8.
    EXPECT_EQ(platform->GetDeviceName(), "小米😀");
    EXPECT_EQ(platform->getBatteryInfo(), 37);
    EXPECT_EQ(platform->IsApplicationAvilible("installed"), 1);
    EXPECT_EQ(platform->IsApplicationAvilible("other"), 0);
    engine::setLogSink({});
    EXPECT_THAT(log, HasSubstr("call string serverAndroid() succeed"));
    // The search leaves out the suffix, so it finds the id with or without it. The line before
    // shows that the call was logged at all, without which this check would prove nothing.
    EXPECT_THAT(log, Not(HasSubstr("secret-id")));

    GameApplication application;
    EXPECT_EQ(application.getCountryCode(), "HK");
    EXPECT_EQ(application.getCurrentLanguage(), "zh");
}

TEST_F(Jni, AMissingOrFailingMethodGivesNothingAndLeavesTheMachineUsable) {
    JavaBridge* bridge = JavaBridge::getInstance();
    // The three fail at different points: an unknown class, an unknown name, and a known name
    // whose signature has another return type.
    for (const engine::JavaMethod& missing : {engine::JavaMethod{"no/Such", "getUDID", java::kGetUdid.signature},
                                              engine::JavaMethod{java::kActivity, "noSuch", "()V"},
                                              engine::JavaMethod{java::kActivity, "getUDID", "()I"}}) {
        EXPECT_FALSE(bridge->hasStaticMethod(missing)) << missing.name;
        EXPECT_FALSE(bridge->callStatic(missing)) << missing.name;
    }
    EXPECT_FALSE(bridge->callStatic({"test/Calls", "fail", "()Ljava/lang/String;"}));
    // The object is empty, so there is nothing to call the method on.
    EXPECT_FALSE(bridge->call({}, java::kUpdateVersion, {std::string("on null")}));
    // The result is an optional, and an absent one would not equal "", so the call has to succeed.
    // Coming after the failures, it also shows that no pending Java exception blocks later calls.
    EXPECT_EQ(bridge->callStaticFor<std::string>({"test/Calls", "nothing", "()Ljava/lang/String;"}), "");
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

/// Looks every method up, in the real machine, on a class that has none of them.
class BareActivity : public JavaBridge {
public:
    explicit BareActivity(JavaVM* machine) : m_real(machine) {}

    // Asks the real bridge, so the refusal comes from an actual lookup and not from a constant.
    bool hasStaticMethod(const engine::JavaMethod& method) override { return m_real.hasStaticMethod(Moved(method)); }

protected:
    std::optional<engine::JavaValue> invokeStatic(const engine::JavaMethod& method, Arguments) override {
        return m_real.callStatic(Moved(method));
    }
    std::optional<engine::JavaValue> invoke(const engine::JavaObject&, const engine::JavaMethod&, Arguments) override {
        return std::nullopt;
    }

private:
    // Keeps the name and signature but moves the method to a class that any Java machine has, so
    // the lookup fails at the method, not at the class.
    static engine::JavaMethod Moved(const engine::JavaMethod& method) {
        return {"java/lang/Object", method.name, method.signature};
    }

    jni::JniBridge m_real;
};

TEST_F(Jni, AnActivityWithoutTheMethodsGivesTheFallbacks) {
    JavaVM* machine = nullptr;
    // Fetches the machine that the fixture started; a process cannot create a second.
    ASSERT_EQ(JNI_GetCreatedJavaVMs(&machine, 1, nullptr), JNI_OK);
    JavaBridge::setInstance(std::make_unique<BareActivity>(machine));
    kfSysPublic* platform = kfSysPublic::instance();
    // These values come from the client, since no Java method could supply them.
    EXPECT_EQ(platform->GetUUID(), "xtaviolandlord");
    EXPECT_EQ(platform->GetDeviceName(), "Andoridccc");
    EXPECT_EQ(platform->getBatteryInfo(), 80);
    EXPECT_EQ(platform->IsApplicationAvilible("installed"), 0);
    platform->UpdateVersion("7");
    platform->Exit();

    // Must come before TakeCalls, which goes through the installed bridge. With BareActivity still
    // there, its lookup would fail and give an empty list, and the check would pass whatever Java
    // had received.
    JavaBridge::setInstance(std::make_unique<jni::JniBridge>(machine));
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(Jni, AnyThreadMayCallAsOftenAsItLikesWithAnyText) {
    // A thread that Java did not start has no Java frame whose return frees local references, so
    // any that the bridge left behind would pile up over the 200 calls.
    std::thread([] {
        const engine::JavaMethod count{"test/Calls", "countCodePoints", "(Ljava/lang/String;)I"};
        for (int call = 0; call < 200; ++call) {
            // The invalid byte must count as one character, not end the text or fail the call:
            // "a", the emoji and that byte make 3.
            ASSERT_EQ(JavaBridge::getInstance()->callStaticFor<int>(count, {std::string("a😀\xFF")}), 3);
        }
    }).join();
}

std::thread::id s_engineThread;
std::vector<std::string> s_events;

// Marks events from other threads, so that comparing the text also checks where the callback ran.
void Note(const std::string& event) {
    s_events.push_back(event + (std::this_thread::get_id() == s_engineThread ? "" : " on Java's thread"));
}

TEST_F(Jni, EventsFromAJavaThreadWaitForTheEngineThread) {
    struct Game : CGameEngine {
        void ExitGame(int code) override { Note("back " + std::to_string(code)); }
    } game;
    // The global points at a local, so it is cleared at the end of the test.
    g_pGameEngine = &game;
    s_engineThread = std::this_thread::get_id();
    kfSysPublic* platform = kfSysPublic::instance();
    platform->m_netChangeCallBack = [](int status) { Note("net " + std::to_string(status)); };
    platform->m_friendRoomCallBack = [](int room) { Note("room " + std::to_string(room)); };
    platform->openPhoto([](const std::string& path) { Note("picture " + path); });

    ASSERT_TRUE(JavaBridge::getInstance()->callStatic({java::kActivity, "reportEvents", "()V"}));
    // The room event alone is delivered at once, on Java's thread. The others are still queued,
    // and so is the change of network status checked next.
    EXPECT_THAT(std::exchange(s_events, {}), ElementsAre("room 99 on Java's thread"));
    EXPECT_EQ(game.GetNetStatusType(), kNetNone);

    engine::scheduler().runPosted();
    // The queued events run in the order they were posted. The photo callback gets an empty path
    // too, and has to cope with it.
    EXPECT_THAT(std::exchange(s_events, {}), ElementsAre("net 7", "back 4", "picture /相册/😀.jpg", "picture "));
    EXPECT_EQ(game.GetNetStatusType(), kNetMobile);
    g_pGameEngine = nullptr;
}

}  // namespace
