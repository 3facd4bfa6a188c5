// Players as the server describes them: in the rankings, at a table and watching one. Plain values.
#pragma once

#include <cstdint>
#include <string>

/// One row of the timed-match or the XunBuSi ranking.
struct rankingItem_t {
    int id = 0;
    int rank = 0;  ///< 1 for the first.
    int headerID = 0;
    std::string headUrl;
    std::uint8_t flag = 0;
    std::string nickName;
    int value = 0;  ///< Score in the timed match, coins in XunBuSi.
};

/// One row of the match ranking, which no screen shows.
struct rankingInfo_t {
    int firstValue = 0;
    int secondValue = 0;
    std::string text;
};

/// One player of the master ranking, and what a player card shows.
struct landlordMasterUser_t {
    int userID = 0;
    std::string nickName;
    int level = 0;
    int ranking = 0;
    int age = 0;
    int sex = 0;  ///< 0 male, anything else female.
    int winTimes = 0;
    int lostTimes = 0;
    int iq = 0;
    int money = 0;
    int countryID = 0;
    int headerID = 0;
    int bestBei = 0;
    int bestWin = 0;
    int onlineSumTime = 0;  ///< Seconds.
    int exp = 0;
    int flag = 0;
    std::string headUrl;
    std::string facebook;  ///< The four accounts may be empty, "null" or "NULL".
    std::string lineAccount;
    std::string wechat;
    std::string momo;
    std::string roomIp;  ///< Empty, with port and table 0, when the player cannot be watched.
    int roomPort = 0;
    int tableID = 0;
    bool isViewer = false;
};

/// One spectator of the table.
struct landlordMasterItem_t {
    int userID = 0;
    int headerID = 0;
    std::uint8_t sex = 0;
    std::string nickName;
    int winTimes = 0;
    int lostTimes = 0;
    int exp = 0;
    int level = 0;
    int money = 0;
    std::uint8_t useUrl = 0;
    std::string headUrl;
    int iq = 0;
    int bestBei = 0;
    int bestWin = 0;
    int ranking = 0;
    int age = 0;
    int countryID = 0;
    int onlineSumTime = 0;
    std::string facebook;
    std::string lineAccount;
    std::string wechat;
    std::string momo;
    bool isViewer = false;
};

/// One seated player of the table snapshot.
struct landlordUser_t {
    int userID = 0;
    int seatID = 0;
    int headerID = 0;
    int ready = 0;
    std::uint8_t sex = 0;
    std::string nickName;
    int winTimes = 0;
    int lostTimes = 0;
    int level = 0;
    int money = 0;
    int exp = 0;
    int score = 0;
    std::uint8_t useUrl = 0;
    std::string headUrl;
};
