// The records that a screen or the controller fills for the larger requests of `CNetSystem`. Plain values.
#pragma once

#include <cstdint>
#include <string>

/// A guest login.
struct loginHall_t {
    std::uint8_t loginType = 1;
    std::string deviceID;
    std::string nickName;
    int firstValue = 1;  ///< Only the server knows what these two mean.
    int secondValue = 1;
    int headerID = 0;
    int sex = 0;
};

struct facebookLogin_t {
    std::string gender;
    std::string pictureUrl;
    std::string name;
    std::string userID;
    int value = 0;  ///< 2 in every login; its meaning is the server's.
};

/// A phone account to register, or to bind to the current account.
struct mobileRegist_t {
    std::string phone;
    std::string smsCode;
    std::string nickName;
    int headerID = 0;
    int sex = 0;
    std::string password;
    int value = 1;  ///< Its meaning is the server's.
    std::string deviceID;
};

/// An exchange of points or a prize claim, with the address to deliver to.
struct duiHuanRequire_t {
    int id = 0;  ///< Of the exchange item or the prize.
    int deliveryType = 0;
    int count = 0;
    std::string receiver;
    std::string phone;
    std::string qq;
    std::string spare;  ///< No form fills it, and a prize claim does not send it.
    std::string email;
    std::string address;
};

/// A purchase report that waits for the hall login.
struct buyTask_t {
    enum class Kind { kPurchaseReport, kPayCallback };

    Kind kind = Kind::kPurchaseReport;
    int firstValue = 0;  ///< Only a pay callback sends the three values.
    int secondValue = 0;
    int thirdValue = 0;
    std::string report;
};
