// The game's one door to the device. It forwards to the platform's implementation, with a fixed answer where there is
// none, and carries the platform's notifications the other way. Process-wide; engine thread only.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/platform/SysPublicImpl.h"
#include "engine/Events.h"

/// Its payload is the saved picture's path, a `std::string`.
inline constexpr char kImageCropEvent[] = "ImageCropEvent";
/// The back key; its payload is an `int` code.
inline constexpr char kExitGameEvent[] = "ExitGameEvent";

class kfSysPublic {
public:
    using ImageCallBack = std::function<void(std::string path)>;

    /// Made on first use.
    static kfSysPublic* instance();
    /// Null before the first use; the only way in for another thread.
    static kfSysPublic* existingInstance() { return sInstance; }
    /// Part of the application's shutdown, while the engine is still there.
    static void destroyInstance();

    virtual ~kfSysPublic();
    kfSysPublic(const kfSysPublic&) = delete;
    kfSysPublic& operator=(const kfSysPublic&) = delete;

    kfSysPublicImpl* GetSysImpl() const { return m_sysImpl.get(); }
    /// Replaces the platform's implementation; null leaves the fixed answers.
    void SetSysImpl(std::unique_ptr<kfSysPublicImpl> implementation);

    // The device.
    /// Never empty. It is a guest's only credential: keep it out of logs.
    std::string GetUUID();
    std::string GetDeviceName();
    /// In percent.
    int getBatteryInfo();
    void GetLocalTime(int& hour, int& minute, int& second);
    /// The time left until local midnight, as "hh:mm:ss" and in seconds.
    std::string GetTomorrowTime();
    std::int64_t GetTomorrowLeftTime();
    /// The callback stays until the next request replaces it; a cancelled request never calls it.
    void openCamera(ImageCallBack callback);
    void openPhoto(ImageCallBack callback);
    /// For a caller that goes away: a picture that still comes is then ignored.
    void DropImageCallBack() { m_imageCallBack = nullptr; }

    // The app.
    void HideNavigationBar();
    void RemoveLaunchImage();
    void ResetKeyStatus();
    void UpdateNewVersion(const char* text);
    void UpdateVersion(const std::string& version);
    int IsApplicationAvilible(const std::string& url);
    void LaunchAppURL(const std::string& url);
    void Exit();

    // Purchases.
    void InitBuy();
    void InitBuyNew();
    void BuyGold(const std::string& productId);
    void ReqItemInfo(const std::vector<std::string>& productIds);
    void PayStart(const std::string& productId, const std::string& payload);
    void PayEnd(const std::string& productId);
    int paySMSV2(const buySmsRequireInfo_t& payment);
    int payByCashcard(const payCardRequireInfo_t& payment);

    void SetAddressIOS1(const std::string& address) { m_addressIOS1 = address; }
    void SetAddressIOS2(const std::string& address) { m_addressIOS2 = address; }
    std::string GetAddressIOS1() const { return m_addressIOS1; }
    std::string GetAddressIOS2() const { return m_addressIOS2; }

    // The platform's notifications. Each goes to its callback below, or is dropped while that is null.
    void SendPaySuccess(int kind, int result, int status, std::string& json);
    void NetWorkStatusChange(int status);
    void NetWorkSetStatus(int status);
    void MWEnterFriendRoom(int room);

    void (*m_payCallBack)(int kind, int result, int status, std::string& json) = nullptr;
    void (*m_netChangeCallBack)(int status) = nullptr;
    void (*m_netStatusCallBack)(int status) = nullptr;
    void (*m_friendRoomCallBack)(int room) = nullptr;

private:
    kfSysPublic();

    void initSysPublic();

    static inline std::atomic<kfSysPublic*> sInstance = nullptr;

    std::unique_ptr<kfSysPublicImpl> m_sysImpl;
    std::string m_addressIOS1;
    std::string m_addressIOS2;
    ImageCallBack m_imageCallBack;
    engine::ListenerId m_imageListener = 0;
    engine::ListenerId m_backKeyListener = 0;
};
