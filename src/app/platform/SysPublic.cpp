/*
 * Passes the game's requests to a `kfSysPublicImpl` and the platform's notifications to the game.
 * Construction creates the implementation, then listens for two engine events, the saved picture
 * and the back key. When the factory gave null or `SetSysImpl` removed the implementation, a
 * request does nothing or returns a fixed value. Payment, network and room notifications do not
 * use events here but go straight to function pointers that the game sets.
 */
#include "app/platform/SysPublic.h"

#include <any>
#include <utility>

#include "app/OperatorValues.h"
#include "foundation/GameEngine.h"

namespace {

// An id of 500 bytes still passes; one of 501 is replaced by the operator's fallback.
constexpr std::size_t kMaxDeviceIdBytes = 500;
constexpr int kFullBattery = 100;

}  // namespace

// The test and the store are separate steps, so two threads calling at once could each make an
// object.
kfSysPublic* kfSysPublic::instance() {
    if (!sInstance) sInstance = new kfSysPublic;
    return sInstance;
}

// The pointer is cleared before the deletion, so `existingInstance` already gives null while the
// destructor runs. A second call deletes null, which does nothing.
void kfSysPublic::destroyInstance() {
    delete sInstance.exchange(nullptr);
}

kfSysPublic::kfSysPublic() {
    initSysPublic();
    // The payload must be exactly a `std::string`; `any_cast` throws on another type, even a
    // `const char*`.
    m_imageListener = engine::events().addListener(kImageCropEvent, [this](const std::any& path) {
        // A copy, since the callback may ask for another picture.
        if (const ImageCallBack callback = m_imageCallBack) callback(std::any_cast<std::string>(path));
    });
    m_backKeyListener = engine::events().addListener(kExitGameEvent, [](const std::any& code) {
        if (g_pGameEngine) g_pGameEngine->ExitGame(std::any_cast<int>(code));
    });
}

// The picture listener holds `this`, so it must not outlive the object.
kfSysPublic::~kfSysPublic() {
    engine::events().removeListener(m_imageListener);
    engine::events().removeListener(m_backKeyListener);
}

void kfSysPublic::initSysPublic() {
    // `sInstance` is still null during construction, so an implementation whose constructor called
    // `instance()` would start another object, and so on without end.
    m_sysImpl = __createSysPublicImpl(this);
}

void kfSysPublic::SetSysImpl(std::unique_ptr<kfSysPublicImpl> implementation) {
    m_sysImpl = std::move(implementation);
}

std::string kfSysPublic::GetUUID() {
    const std::string id = m_sysImpl ? m_sysImpl->getDeviceID() : "";
    return id.empty() || id.size() > kMaxDeviceIdBytes ? GetOperatorValues().fallbackDeviceId : id;
}

std::string kfSysPublic::GetDeviceName() {
    return m_sysImpl ? m_sysImpl->getDeviceName() : "游客";
}

int kfSysPublic::getBatteryInfo() {
    return m_sysImpl ? m_sysImpl->getBatteryInfo() : kFullBattery;
}

void kfSysPublic::GetLocalTime(int& hour, int& minute, int& second) {
    // Without an implementation the three arguments keep the caller's values.
    if (m_sysImpl) m_sysImpl->GetTimeNow(hour, minute, second);
}

std::string kfSysPublic::GetTomorrowTime() {
    return m_sysImpl ? m_sysImpl->GetTomorrowTime() : "00:00:00";
}

std::int64_t kfSysPublic::GetTomorrowLeftTime() {
    return m_sysImpl ? m_sysImpl->GetTomorrowLeftTime() : 0;
}

void kfSysPublic::openCamera(ImageCallBack callback) {
    // Stored before the request, so that a picture arriving during the call finds its callback.
    // `openPhoto` uses the same slot.
    m_imageCallBack = std::move(callback);
    if (m_sysImpl) m_sysImpl->openCamera();
}

void kfSysPublic::openPhoto(ImageCallBack callback) {
    m_imageCallBack = std::move(callback);
    if (m_sysImpl) m_sysImpl->openPhoto();
}

void kfSysPublic::HideNavigationBar() {
    if (m_sysImpl) m_sysImpl->HideNavigationBar();
}

void kfSysPublic::RemoveLaunchImage() {
    if (m_sysImpl) m_sysImpl->AppRemoveLaunchImage();
}

void kfSysPublic::ResetKeyStatus() {
    if (m_sysImpl) m_sysImpl->ResetKeyStatus();
}

void kfSysPublic::UpdateNewVersion(const char* text) {
    if (m_sysImpl) m_sysImpl->UpdateNewVersion(text);
}

void kfSysPublic::UpdateVersion(const std::string& version) {
    if (m_sysImpl) m_sysImpl->UpdateVersion(version);
}

int kfSysPublic::IsApplicationAvilible(const std::string& url) {
    return m_sysImpl ? m_sysImpl->IsApplicationAvilible(url) : 0;
}

void kfSysPublic::LaunchAppURL(const std::string& url) {
    if (m_sysImpl) m_sysImpl->LaunchAppURL(url);
}

void kfSysPublic::Exit() {
    if (m_sysImpl) m_sysImpl->Exit();
}

void kfSysPublic::InitBuy() {
    if (m_sysImpl) m_sysImpl->InitBuy();
}

void kfSysPublic::InitBuyNew() {
    if (m_sysImpl) m_sysImpl->InitBuyNew();
}

void kfSysPublic::BuyGold(const std::string& productId) {
    if (m_sysImpl) m_sysImpl->BuyGold(productId);
}

void kfSysPublic::ReqItemInfo(const std::vector<std::string>& productIds) {
    if (m_sysImpl) m_sysImpl->ReqItemInfo(productIds);
}

void kfSysPublic::PayStart(const std::string& productId, const std::string& payload) {
    // The pointers are only sure to last for this call; an implementation that keeps the text must
    // copy it.
    if (m_sysImpl) m_sysImpl->PayStart(productId.c_str(), payload.c_str());
}

void kfSysPublic::PayEnd(const std::string& productId) {
    if (m_sysImpl) m_sysImpl->PayEnd(productId.c_str());
}

int kfSysPublic::paySMSV2(const buySmsRequireInfo_t& payment) {
    return m_sysImpl ? m_sysImpl->paySMSV2(payment) : 0;
}

int kfSysPublic::payByCashcard(const payCardRequireInfo_t& payment) {
    return m_sysImpl ? m_sysImpl->payByCashcard(payment) : 0;
}

void kfSysPublic::SendPaySuccess(int kind, int result, int status, std::string& json) {
    if (m_payCallBack) m_payCallBack(kind, result, status, json);
}

void kfSysPublic::NetWorkStatusChange(int status) {
    if (m_netChangeCallBack) m_netChangeCallBack(status);
}

void kfSysPublic::NetWorkSetStatus(int status) {
    if (m_netStatusCallBack) m_netStatusCallBack(status);
}

void kfSysPublic::MWEnterFriendRoom(int room) {
    if (m_friendRoomCallBack) m_friendRoomCallBack(room);
}
