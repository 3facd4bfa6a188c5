// The settings store, the client's only persistent state: one XML file in the writable folder, read at every get and
// replaced at every set. One process-wide object.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Every key of the settings file.
namespace setting {
inline constexpr char kMusicVolume[] = "KeyBgVolume";
inline constexpr char kEffectVolume[] = "KeyEffectVolume";
inline constexpr char kIsFirstLogin[] = "IsFirstLogin";
inline constexpr char kLoginType[] = "CurLoginType";
inline constexpr char kTableColor[] = "TableColor";
inline constexpr char kRememberPassword[] = "RememberPasswd";
inline constexpr char kSceneBackground[] = "SceneBG";
inline constexpr char kNewUserTip[] = "NewUserTip";
inline constexpr char kResultBoard[] = "JieSuanBoard";
inline constexpr char kShowStory[] = "ShowMainJuQing";
inline constexpr char kImageCachePurgeTime[] = "OnlineImageDeleteTime";
inline constexpr char kLastLoginTime[] = "UserLastLoginTime";
inline constexpr char kAccountName[] = "AccountName";
/// Callers pass and get plain text; the store encrypts it under a key that is kept outside the file.
inline constexpr char kPassword[] = "Passwd";
inline constexpr char kFacebookUid[] = "FacebookUID";
inline constexpr char kFacebookName[] = "FacebookName";
inline constexpr char kFacebookGender[] = "FacebookGender";
inline constexpr char kFacebookIconUrl[] = "FacebookIconURL";
inline constexpr char kFacebookTokenTime[] = "FacebookTokenTime";
inline constexpr char kSlotBet[] = "SLOT_DEFAULT_BET";
}  // namespace setting

/// A getter gives its fallback for a null or absent key. A setter does nothing until `createXMLFile` has made the file,
/// which is how start-up recognises a first run.
class TQUserDefault {
public:
    using Data = std::vector<std::uint8_t>;

    static TQUserDefault* getInstance();
    /// The next use looks for the file afresh, in the writable folder of that time.
    static void destroyInstance();
    static void setDelegate(std::unique_ptr<TQUserDefault> delegate);

    static void initXMLFilePath();
    static const std::string& getXMLFilePath();
    /// False also for a file that is empty or has no root, so that start-up writes the defaults again.
    static bool isXMLFileExist();
    /// True when something is in the file's place but cannot be read: a file without read permission, or a folder.
    static bool isXMLFileUnreadable();
    /// Replaces the file by one without keys.
    static bool createXMLFile();
    /// Keeps the settings in memory, starting without keys, until `destroyInstance`; the file is never touched.
    static void keepInMemory();

    /// What became of a file that holds something but does not parse.
    struct Salvage {
        std::string keptAs;       ///< The dated name beside it that it now has; empty when it could not be moved.
        std::size_t entries = 0;  ///< How many of its entries were whole, and are the settings now.
    };
    /// Moves a damaged file aside under a dated name, and writes in its place every entry that could be read whole
    /// from it, the first of each key, so that a file cut short keeps all but its last entry. When it cannot be moved,
    /// it stays as it is and those entries are kept in memory. Nothing for a file that is missing, that holds only
    /// white space, or that parses.
    static std::optional<Salvage> salvageXMLFile();

    virtual ~TQUserDefault() = default;

    virtual bool getBoolForKey(const char* key, bool fallback);
    virtual int getIntegerForKey(const char* key, int fallback);
    virtual float getFloatForKey(const char* key, float fallback);
    virtual double getDoubleForKey(const char* key, double fallback);
    virtual std::string getStringForKey(const char* key, const std::string& fallback);
    virtual Data getDataForKey(const char* key, const Data& fallback);

    bool getBoolForKey(const char* key) { return getBoolForKey(key, false); }
    int getIntegerForKey(const char* key) { return getIntegerForKey(key, 0); }
    float getFloatForKey(const char* key) { return getFloatForKey(key, 0); }
    double getDoubleForKey(const char* key) { return getDoubleForKey(key, 0); }
    std::string getStringForKey(const char* key) { return getStringForKey(key, ""); }
    Data getDataForKey(const char* key) { return getDataForKey(key, {}); }

    virtual void setBoolForKey(const char* key, bool value);
    virtual void setIntegerForKey(const char* key, int value);
    virtual void setFloatForKey(const char* key, float value);
    virtual void setDoubleForKey(const char* key, double value);
    virtual void setStringForKey(const char* key, const std::string& value);
    virtual void setDataForKey(const char* key, const Data& value);

    /// Every setter has written the file already.
    virtual void flush() {}
    virtual void deleteValueForKey(const char* key);

private:
    static inline std::unique_ptr<TQUserDefault> _userDefault;
    static inline std::string _filePath;
    static inline bool _inMemory = false;
};
