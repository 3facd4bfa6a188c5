/*
 * Answers the game's requests through Java methods and computes the times itself from
 * `base::LocalTime`. Calls made with `CallLogged` give nothing when the method is missing, and the
 * caller then picks a fallback or ignores it. Store and picture requests go to the bridge
 * directly, without a log line here, and their outcomes come back separately as events or store
 * callbacks. `UpdateVersion` takes two steps: it fetches the activity, then calls a method on that
 * object.
 */
#include "app/platform/SysPublicImplAndroid.h"

#include <algorithm>
#include <cstdio>

#include "app/OperatorValues.h"
#include "app/platform/JavaMethods.h"
#include "base/Clock.h"
#include "engine/Log.h"

namespace {

using engine::JavaBridge;
using engine::JavaValue;

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;

// For a missing Java method; with no implementation at all, `kfSysPublic` answers 100 instead.
constexpr int kFallbackBattery = 80;
constexpr char kFallbackDeviceName[] = "Andoridccc";
// These 13 bytes count towards the limit of 500 in `kfSysPublic::GetUUID`: a Java id of 487 bytes
// still fits, one of 488 is replaced there by the fallback.
constexpr char kDeviceIdSuffix[] = ".com.landlord";
constexpr char kActivityCallLine[] = "call string serverAndroid() succeed";

/// Writes `logLine` when the method is there, then calls it.
template <typename Result = std::monostate>
std::optional<Result> CallLogged(const engine::JavaMethod& method, const char* logLine,
                                 std::initializer_list<JavaValue> arguments = {}) {
    JavaBridge* bridge = JavaBridge::getInstance();
    if (!bridge->hasStaticMethod(method)) return std::nullopt;
    // Written before the call, so a line that says "succeed" proves only that the method was
    // found.
    engine::logInfo(logLine);
    return bridge->callStaticFor<Result>(method, arguments);
}

void LogMissing(const engine::JavaMethod& method) {
    engine::logError("failed to find the Java method ", method.name);
}

}  // namespace

std::unique_ptr<kfSysPublicImpl> __createSysPublicImpl(kfSysPublic* owner) {  // NOLINT(bugprone-reserved-identifier)
    // `kfSysPublic` calls this from its own constructor, so the owner's pointer may be kept but
    // the object is not ready for use yet.
    return std::make_unique<kfSysPublicImplAndroid>(owner);
}

// The id is a guest's only credential, so unlike the name it stays out of the log.
std::string kfSysPublicImplAndroid::getDeviceID() {
    const auto id = CallLogged<std::string>(java::kGetUdid, kActivityCallLine);
    return id ? *id + kDeviceIdSuffix : GetOperatorValues().fallbackJavaDeviceId;
}

std::string kfSysPublicImplAndroid::getDeviceName() {
    const auto name = CallLogged<std::string>(java::kGetDeviceName, kActivityCallLine);
    if (name) engine::logInfo(*name);
    return name.value_or(kFallbackDeviceName);
}

void kfSysPublicImplAndroid::BuyGold(const std::string& productId) {
    m_productId = productId;
    // Asks for the product's details and starts no payment: that takes a separate `PayStart`.
    ReqItemInfo({productId});
}

void kfSysPublicImplAndroid::GetTimeNow(int& hour, int& minute, int& second) {
    const std::tm now = base::LocalTime();
    hour = now.tm_hour;
    minute = now.tm_min;
    second = now.tm_sec;
}

std::string kfSysPublicImplAndroid::GetTomorrowTime() {
    // With 8985 seconds left, 8985 / 3600 is 2, the remaining 1785 / 60 is 29 and 8985 % 60 is 45,
    // which gives "02:29:45". At midnight sharp the text is "24:00:00".
    const int left = std::max(0, static_cast<int>(GetTomorrowLeftTime()));
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", left / kSecondsPerHour,
                  left % kSecondsPerHour / kSecondsPerMinute, left % kSecondsPerMinute);
    return text;
}

std::int64_t kfSysPublicImplAndroid::GetTomorrowLeftTime() {
    const std::tm now = base::LocalTime();
    // At 21:30:15 this is 86400 - 75600 - 1800 - 15 = 8985. The result runs from 86400 at midnight
    // down to 1 at 23:59:59.
    return kSecondsPerDay - kSecondsPerHour * now.tm_hour - kSecondsPerMinute * now.tm_min - now.tm_sec;
}

int kfSysPublicImplAndroid::getBatteryInfo() {
    return CallLogged<int>(java::kGetBatteryInfo, "call string getBatteryInfo() succeed").value_or(kFallbackBattery);
}

int kfSysPublicImplAndroid::paySMSV2(const buySmsRequireInfo_t& payment) {
    CallLogged(java::kPayBySms, "call string onSMSV2Pay() succeed",
               {payment.first, payment.second, payment.third, payment.fourth, payment.fifth, payment.number,
                payment.sixth, payment.flag});
    // Tells nothing about the payment: 0 comes back even when the Java method is missing.
    return 0;
}

int kfSysPublicImplAndroid::payByCashcard(const payCardRequireInfo_t& payment) {
    // The Java method takes the fifth field before the fourth.
    CallLogged(
        java::kPayByCashcard, "call string onPayByCashcard() succeed",
        {payment.first, payment.second, payment.third, payment.fifth, payment.fourth, payment.sixth, payment.seventh});
    return 0;
}

void kfSysPublicImplAndroid::HideNavigationBar() {
    CallLogged(java::kHideNavigationBar, "call hideNavigationBar() succeed");
}

void kfSysPublicImplAndroid::ReqItemInfo(const std::vector<std::string>& productIds) {
    std::string joined;
    // "a" and "b" become "a b ", with a space at the end too. An id must contain no white space,
    // or the desktop's reader would split it in two.
    for (const std::string& id : productIds) joined += id + ' ';
    JavaBridge::getInstance()->callStatic(java::kReqItemInfo, {joined});
}

void kfSysPublicImplAndroid::PayStart(const char* productId, const char* payload) {
    // Building a `std::string` from a null pointer is undefined, so neither argument may be null.
    JavaBridge::getInstance()->callStatic(java::kPayStart, {std::string(productId), std::string(payload)});
}

void kfSysPublicImplAndroid::PayEnd(const char* productId) {
    JavaBridge::getInstance()->callStatic(java::kPayEnd, {std::string(productId)});
}

void kfSysPublicImplAndroid::AppRemoveLaunchImage() {
    CallLogged(java::kRemoveLaunchImage, kActivityCallLine);
}

void kfSysPublicImplAndroid::UpdateVersion(const std::string& version) {
    JavaBridge* bridge = JavaBridge::getInstance();
    const auto activity = bridge->callStaticFor<engine::JavaObject>(java::kGetActivity);
    if (!activity) {
        LogMissing(java::kGetActivity);
    } else if (!bridge->call(*activity, java::kUpdateVersion, {version})) {
        LogMissing(java::kUpdateVersion);
    }
}

void kfSysPublicImplAndroid::openCamera() {
    JavaBridge::getInstance()->callStatic(java::kOpenCamera);
}

void kfSysPublicImplAndroid::openPhoto() {
    JavaBridge::getInstance()->callStatic(java::kOpenPhoto);
}

void kfSysPublicImplAndroid::Exit() {
    CallLogged(java::kExitGame, "call ExitGame() succeed");
}

void kfSysPublicImplAndroid::ResetKeyStatus() {
    CallLogged(java::kResetKeyStatus, "call ResetKeyStatus() succeed");
}

int kfSysPublicImplAndroid::IsApplicationAvilible(const std::string& url) {
    return CallLogged<int>(java::kIsAppAvailable, "call int IsApplicationAvilible() succeed", {url}).value_or(0);
}

void kfSysPublicImplAndroid::LaunchAppURL(const std::string& url) {
    CallLogged(java::kLaunchAppUrl, "call LaunchAppURL() succeed", {url});
}
