// The platform's implementation, which asks the Java layer through the engine's Java bridge. It runs on the desktop
// too, where C++ answers the same calls. Owned by `kfSysPublic`.
#pragma once

#include "app/platform/SysPublicImpl.h"

/// A Java method that is missing does nothing, or gives a fixed answer.
class kfSysPublicImplAndroid : public kfSysPublicImpl {
public:
    explicit kfSysPublicImplAndroid(kfSysPublic* owner) : m_owner(owner) {}

    void InitBuy() override {}
    std::string getDeviceID() override;
    std::string getDeviceName() override;
    void BuyGold(const std::string& productId) override;
    void UpdateNewVersion(const char*) override {}
    void GetTimeNow(int& hour, int& minute, int& second) override;
    std::string GetTomorrowTime() override;
    std::int64_t GetTomorrowLeftTime() override;
    int getBatteryInfo() override;
    int paySMSV2(const buySmsRequireInfo_t& payment) override;
    int payByCashcard(const payCardRequireInfo_t& payment) override;
    void HideNavigationBar() override;
    void InitBuyNew() override {}
    void ReqItemInfo(const std::vector<std::string>& productIds) override;
    void PayStart(const char* productId, const char* payload) override;
    void PayEnd(const char* productId) override;
    void AppRemoveLaunchImage() override;
    void UpdateVersion(const std::string& version) override;
    void openCamera() override;
    void openPhoto() override;
    void Exit() override;
    void ResetKeyStatus() override;
    int IsApplicationAvilible(const std::string& url) override;
    void LaunchAppURL(const std::string& url) override;

    kfSysPublic* m_owner;
    std::string m_productId;  ///< Of the last `BuyGold`.
};
