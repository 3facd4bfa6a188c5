// The records that hold a player. The local player's is process-wide; each seat view and board owns its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The avatar id of a player whose head is a picture of their own.
inline constexpr int kOwnPictureAvatar = 0;

/// The avatar part of a player's record.
class CHeadData {
public:
    CHeadData() = default;
    CHeadData(const CHeadData&) = default;
    CHeadData& operator=(const CHeadData&) = default;
    virtual ~CHeadData() = default;

    /// 0 is male, anything else female.
    void SetSex(int sex);
    int GetSex() const { return m_sex; }

    void SetHeadName(const std::string& name) { m_headName = name; }
    /// The default picture for the player's sex.
    std::string GetHeadName(int = 0) const;

    void SetHeadUrl(const std::string& url) { m_headUrl = url; }
    std::string GetHeadUrl() const { return m_headUrl; }
    void SetLocalHeader(const std::string& path) { m_localHeader = path; }
    std::string GetLocalHeadUrl() const { return m_localHeader; }
    /// The picture on the device when there is one, else the URL.
    std::string GetHeadUUIDUrl() const { return m_localHeader.empty() ? m_headUrl : m_localHeader; }
    void SetUseURL(int useUrl) { m_useUrl = useUrl; }
    int GetUseURL() const { return m_useUrl; }

    /// An avatar fetches its picture when it is shown, so a record has nothing to check or download.
    bool CheckHeadImage() const { return true; }
    void CheckHeadAndDownload() {}

protected:
    int m_sex = 0;

private:
    std::string m_headUrl;
    std::string m_headName;
    int m_useUrl = 0;
    std::string m_localHeader;
};

class CUserData : public CHeadData {
public:
    CUserData() { Clear(); }

    /// Resets the account, its money and its profile. The seat, the cards, the experience, the agent, the personal
    /// bests and the picture on the device stay.
    void Clear();
    void refreshInfo() {}

    /// Money never falls below 0. It is kept in 64 bits, of which `GetMoney` gives the low 32.
    void SetMoney(long money, bool = false);
    void AddMoney(long amount, bool = false);
    int GetMoney() const { return static_cast<int>(m_money); }

    void SetCoin(int coin);
    void AddCoin(int amount);
    int GetCoin() const { return m_coin; }

    void SetChouMa(int chips) { m_chips = chips; }
    void AddChouMa(int amount);
    int GetChouMa() const { return m_chips; }

    void setDiamon(int diamonds) { m_diamonds = diamonds; }
    std::int64_t getDiamon() const { return m_diamonds; }

    void setUserSrcCard(const std::vector<std::uint8_t>& cards) { m_cards = cards; }
    std::vector<std::uint8_t> getUserSrcCard() const { return m_cards; }
    /// The ordinary cards and jokers among them, and the flower cards.
    std::vector<std::uint8_t> getUserComCard() const;
    std::vector<std::uint8_t> getUserHuaCard() const;

    /// Unlike `setLevel`, only ever raises the level.
    void SetLevel(int level);

    void SetID(int id) { m_id = id; }
    int GetID() const { return m_id; }
    void setSeatId(int seatId) { m_seatId = seatId; }
    int GetSeatID() const { return m_seatId; }
    void SetPlayBackMoney(int playBackMoney) { m_playBackMoney = playBackMoney; }
    int GetPlayBackMoney() const { return m_playBackMoney; }
    void setExp(int exp) { m_exp = exp; }
    int getExp() const { return m_exp; }
    void setLevel(int level) { m_level = level; }
    int getLevel() const { return m_level; }
    void setLevelName(const std::string& levelName) { m_levelName = levelName; }
    std::string getLevelName() const { return m_levelName; }
    void setNickName(const std::string& nickName) { m_nickName = nickName; }
    std::string getNickName() const { return m_nickName; }
    void setWinTimes(int winTimes) { m_winTimes = winTimes; }
    int getWinTimes() const { return m_winTimes; }
    void setLostTimes(int lostTimes) { m_lostTimes = lostTimes; }
    int getLostTime() const { return m_lostTimes; }
    void setPingTimes(int drawnTimes) { m_drawnTimes = drawnTimes; }
    int getPingTimes() const { return m_drawnTimes; }
    void setUserScore(int score) { m_score = score; }
    int getUserScore() const { return m_score; }
    void setUserSumScore(int totalScore) { m_totalScore = totalScore; }
    int getUserSumScore() const { return m_totalScore; }
    /// 1 to 6 are the built-in heads; 0 and below mean the player's own picture.
    void setHeaderID(int headerId) { m_headerId = headerId; }
    int getHeaderID() const { return m_headerId; }
    void setNeedBind(bool needBind) { m_needBind = needBind; }
    bool getNeedBind() const { return m_needBind; }
    void setDaiLiID(int agentId) { m_agentId = agentId; }
    int getDaiLiID() const { return m_agentId; }
    void setAge(int age) { m_age = age; }
    int getAge() const { return m_age; }
    void setCountryID(int countryId) { m_countryId = countryId; }
    int getCountryID() const { return m_countryId; }
    void setOnlineSumTime(int onlineSeconds) { m_onlineSeconds = onlineSeconds; }
    int getOnlineSumTime() const { return m_onlineSeconds; }
    /// The local player's time played goes on while the hall has the player logged in, as the server counts it: from
    /// the count that the server gave until the hall is lost.
    void StartOnlineClock();
    void StopOnlineClock();
    /// The count with the seconds played since it was given.
    int OnlineSecondsNow() const;
    /// Takes the count and its clock as they stand in the record that owns them.
    void TakeOnlineClock(const CUserData& owner) {
        m_onlineSeconds = owner.m_onlineSeconds;
        m_onlineSince = owner.m_onlineSince;
    }
    void setFacebook(const std::string& facebook) { m_facebook = facebook; }
    std::string getFacebook() const { return m_facebook; }
    void setLineAccount(const std::string& line) { m_line = line; }
    std::string getLineAccount() const { return m_line; }
    void setWechat(const std::string& wechat) { m_wechat = wechat; }
    std::string getWechat() const { return m_wechat; }
    void setMomo(const std::string& momo) { m_momo = momo; }
    std::string getMomo() const { return m_momo; }
    void setIQ(int iq) { m_iq = iq; }
    int getIQ() const { return m_iq; }
    void setBestWin(int bestWin) { m_bestWin = bestWin; }
    int getBestWin() const { return m_bestWin; }
    void setBestBei(int bestMultiple) { m_bestMultiple = bestMultiple; }
    int getBestBei() const { return m_bestMultiple; }
    void setMasterRanking(int masterRanking) { m_masterRanking = masterRanking; }
    int getMasterRanking() const { return m_masterRanking; }
    void setIsViewer(bool isViewer) { m_isViewer = isViewer; }
    bool getIsViewer() const { return m_isViewer; }

private:
    int m_id = 0;
    int m_seatId = 0;
    std::int64_t m_money = 0;
    int m_playBackMoney = 0;
    int m_coin = 0;
    int m_exp = 0;
    int m_level = 0;
    std::string m_levelName;
    std::string m_nickName;
    int m_winTimes = 0;
    int m_lostTimes = 0;
    int m_drawnTimes = 0;
    int m_score = 0;
    int m_totalScore = 0;
    std::vector<std::uint8_t> m_cards;
    int m_headerId = 0;
    bool m_needBind = false;
    int m_chips = 0;
    int m_agentId = 0;
    std::int64_t m_diamonds = 0;
    int m_age = 0;
    int m_countryId = 0;
    int m_onlineSeconds = 0;
    std::int64_t m_onlineSince = 0;  ///< Wall seconds from which the count goes on; 0 while it stands.
    std::string m_facebook;
    std::string m_line;
    std::string m_wechat;
    std::string m_momo;
    int m_iq = 0;
    int m_bestWin = 0;
    int m_bestMultiple = 0;
    int m_masterRanking = 0;
    bool m_isViewer = false;
};

/// The local player, between `InitMyUserData` and `ExitMyUserData`; null outside.
extern CUserData* g_MyUserData;

void InitMyUserData();
void ExitMyUserData();
