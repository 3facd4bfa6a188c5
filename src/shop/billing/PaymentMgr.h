// Keeps the store's item descriptions, and starts and ends purchases through the billing plugin. Which purchase is open
// is the plugin's knowledge alone. Process-wide; engine thread only.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

/// The store's description of one product.
struct PAY_ITEMINFO {
    std::string key;  ///< The same as `productId`.
    std::string productId;
    std::string title;
    std::string description;
    std::string price;
};

/// A text from the plugin, which may leave any of them out.
using PluginText = std::optional<std::string>;

class PaymentMgr {
public:
    using ItemMap = std::map<std::string, PAY_ITEMINFO>;

    /// The bits of the verify mode.
    static constexpr int kVerifyOnDevice = 1;
    static constexpr int kVerifyOnServer = 2;

    /// Made on first use.
    static PaymentMgr* GetInstance();
    /// The next `GetInstance` starts afresh.
    static void Release();

    /// Replaces an earlier description of the product.
    void AddItemInfo(const PAY_ITEMINFO& item);
    /// Null for a product that the store has not described, and for null.
    const PAY_ITEMINFO* GetItemInfo(const char* productId) const;
    const ItemMap& GetItemInfo() const { return m_itemInfo; }
    void ClearItemInfo() { m_itemInfo.clear(); }
    /// Asks the store for descriptions, unless there are some.
    void ReqItemInfo() const;

    bool TestVerifyMode(int bits) const { return (m_verifyMode & bits) != 0; }

    void PayStart(const std::string& productId);
    void PayEnd(const std::string& productId);

    void OnPurchased(const std::string& productId, const std::string& purchase, const PluginText& signature);
    void OnRestore(const std::string& productId, const std::string& purchase, const PluginText& signature);
    /// Shows nothing: the store's own screens tell the player.
    void OnFailed(const std::string& productId, const PluginText& message);

    /// Checks nothing and always succeeds, so it must never decide on coins. The game server does, from the report.
    void PayServerVerify(const std::string& productId, const PluginText& signature);
    void OnServerVerifyResult(const std::string& productId, bool ok);

private:
    static std::unique_ptr<PaymentMgr> sInstance;

    int m_verifyMode = kVerifyOnDevice;
    ItemMap m_itemInfo;
};

/// Takes the store's JSON array of descriptions, and starts the purchase of each.
void GooglePayInAppBilling_OnReceiveItemInfo(const std::string& descriptions);
