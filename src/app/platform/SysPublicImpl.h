// What a platform must do for `kfSysPublic`, which owns the one implementation.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class kfSysPublic;

/// An SMS payment. The fields' meanings are the platform's.
struct buySmsRequireInfo_t {
    std::string first;
    std::string second;
    std::string third;
    std::string fourth;
    std::string fifth;
    int number = 0;
    std::string sixth;
    bool flag = false;
};

/// A cash-card payment. The fields' meanings are the platform's.
struct payCardRequireInfo_t {
    std::string first;
    std::string second;
    std::string third;
    std::string fourth;
    std::string fifth;
    std::string sixth;
    std::string seventh;
};

class kfSysPublicImpl {
public:
    virtual ~kfSysPublicImpl() = default;

    virtual void InitBuy() = 0;
    virtual std::string getDeviceID() = 0;
    virtual std::string getDeviceName() = 0;
    /// The outcome arrives through the store's own callbacks.
    virtual void BuyGold(const std::string& productId) = 0;
    virtual void UpdateNewVersion(const char* text) = 0;
    virtual void GetTimeNow(int& hour, int& minute, int& second) = 0;
    virtual std::string GetTomorrowTime() = 0;
    virtual std::int64_t GetTomorrowLeftTime() = 0;
    virtual int getBatteryInfo() = 0;
    virtual int paySMSV2(const buySmsRequireInfo_t& payment) = 0;
    virtual int payByCashcard(const payCardRequireInfo_t& payment) = 0;
    virtual void HideNavigationBar() = 0;
    virtual void InitBuyNew() = 0;
    virtual void ReqItemInfo(const std::vector<std::string>& productIds) = 0;
    virtual void PayStart(const char* productId, const char* payload) = 0;
    virtual void PayEnd(const char* productId) = 0;
    virtual void AppRemoveLaunchImage() = 0;
    virtual void UpdateVersion(const std::string& version) = 0;
    /// The saved picture's path comes back as the event `kImageCropEvent`.
    virtual void openCamera() = 0;
    virtual void openPhoto() = 0;
    virtual void Exit() = 0;
    virtual void ResetKeyStatus() = 0;
    virtual int IsApplicationAvilible(const std::string& url) = 0;
    virtual void LaunchAppURL(const std::string& url) = 0;
};

/// Defined by the platform; a build without one gives null.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
std::unique_ptr<kfSysPublicImpl> __createSysPublicImpl(kfSysPublic* owner);
