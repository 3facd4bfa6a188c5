// The billing plugin's calls both ways, in a real Java machine: what the client asks of the plugin, and what its five
// entry points do with the answers, which come on a Java thread.
#include <gmock/gmock.h>

#include <string>
#include <thread>
#include <vector>

#include "app/OperatorValues.h"
#include "app/platform/SysPublic.h"
#include "engine/Scheduler.h"
#include "engine/platform/JavaBridge.h"
#include "jni/JvmTest.h"
#include "shop/billing/PaymentMgr.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Both methods are Java's side of the test: calling one makes Java send its answers to the
// client's entry points.
constexpr engine::JavaMethod kReportPurchases{"org/PayPlugin/GooglePlayIABPlugin", "reportPurchases", "()V"};
constexpr engine::JavaMethod kReportNonsense{"org/PayPlugin/GooglePlayIABPlugin", "reportNonsense", "()V"};

std::thread::id s_engineThread;
std::vector<std::string> s_reports;

// Writes a report as "kind result status json" and marks one that came on another thread. An exact
// match on the text therefore checks the thread too.
void NoteReport(int kind, int result, int status, std::string& json) {
    const char* thread = std::this_thread::get_id() == s_engineThread ? "" : " on Java's thread";
    s_reports.push_back(std::to_string(kind) + " " + std::to_string(result) + " " + std::to_string(status) + " " +
                        json + thread);
}

class Billing : public JvmTest {
protected:
    void SetUp() override {
        // The base goes first, as it starts the machine and skips nothing that the lines below
        // rely on.
        JvmTest::SetUp();
        s_engineThread = std::this_thread::get_id();
        s_reports.clear();
        // Released before and after each test, so item details that one test received are not
        // found by the next.
        PaymentMgr::Release();
        kfSysPublic::instance()->m_payCallBack = NoteReport;
    }

    void TearDown() override {
        PaymentMgr::Release();
        JvmTest::TearDown();
    }
};

TEST_F(Billing, APurchaseCrossesToJavaAndBackAndEachAnswerWaitsForTheEngineThread) {
    // Buying only asks for the item's details at first; PayStart follows once Java has answered.
    kfSysPublic::instance()->BuyGold("coins.1");
    EXPECT_THAT(TakeCalls(), ElementsAre("ReqItemInfo[coins.1 ]"));

    ASSERT_TRUE(engine::JavaBridge::getInstance()->callStatic(kReportPurchases));
    // Java's answers have been posted but not handled, so neither a further call nor a report may
    // show yet.
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_THAT(s_reports, IsEmpty());

    engine::scheduler().runPosted();
    const std::string payload = GetOperatorValues().billingPayload;
    // Three purchases are ended, yet the expectation below allows one report, for coins.1: ending
    // a purchase does not imply reporting it.
    EXPECT_THAT(TakeCalls(), ElementsAre("PayStart[coins.1, " + payload + "]", "PayEnd[coins.1]", "PayEnd[coins.3]",
                                         "PayEnd[coins.4]"));
    EXPECT_THAT(s_reports, ElementsAre(R"(2 1 0 {"sku":"coins.1","purchaseState":0,"purchaseTime":1767225600000})"));

    // The item's details came with the same batch of answers and were kept by the manager.
    const PAY_ITEMINFO* item = PaymentMgr::GetInstance()->GetItemInfo("coins.1");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->key, "coins.1");
    EXPECT_EQ(item->title, "30,000 金币");  // Without the app's name.
    EXPECT_EQ(item->description, "一袋金币");
    EXPECT_EQ(item->price, "¥6.00");
}

TEST_F(Billing, MissingTextsAndTextsThatAreNotTheirJsonDoNothing) {
    ASSERT_TRUE(engine::JavaBridge::getInstance()->callStatic(kReportNonsense));
    // Without this run the checks below would pass even if the nonsense were acted on, as posted
    // work would still be waiting.
    engine::scheduler().runPosted();
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_THAT(s_reports, IsEmpty());
    EXPECT_THAT(PaymentMgr::GetInstance()->GetItemInfo(), IsEmpty());
}

}  // namespace
