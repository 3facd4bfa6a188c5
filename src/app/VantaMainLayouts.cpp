// The controller's table of layout files.
#include "app/LayoutFiles.h"
#include "app/VantaMain.h"
#include "engine/FileUtils.h"
#include "engine/Misses.h"
#include "foundation/ComponentBuilders.h"
#include "foundation/GameEngine.h"

namespace {

// The closing slash is needed, since file names are appended directly.
constexpr char kLayoutFolder[] = "res_land/Assert/ZConfig/SD1B1D7/";

/// A layout may have a twin in traditional characters, "Name_f.json".
std::string PathInPlayersScript(const std::string& fileName) {
    // The choice depends on the script at the time of the call. For a player of traditional
    // characters, "Hall.json" becomes "Hall_f.json" in the same folder if that file exists;
    // otherwise the plain file serves both scripts.
    const std::string path = kLayoutFolder + fileName;
    if (IsSimplifiedChinese()) return path;
    // Cuts at the last dot of the whole path, so a layout name is expected to have an extension.
    const std::string twin = path.substr(0, path.rfind('.')) + "_f.json";
    return engine::FileUtils::getInstance()->isFileExist(twin) ? twin : path;
}

}  // namespace

void CLandVantaMain::LoadStartupLayouts() {
    SetJsonPrePath(kLayoutFolder);  // The components that load their own layouts find them there too.
    for (const char* file : layout::kStartupLayouts) LoadPosMapFile(file);
    // The flag is read only here, so it has to be set before the start-up layouts are loaded. For
    // other players the visitor layout stays out of the table until something loads it by name.
    if (m_firstVisitor) LoadPosMapFile(layout::kVisitorLogin);
}

// The key is the plain file name, even when the "_f" twin is read, so lookups need not know the
// script. The reverse of this is that a later change of script does not reload a layout already in
// the table.
void CLandVantaMain::LoadPosMapFile(const std::string& fileName) {
    // The entry is made before the file is read. A file that cannot be read therefore leaves its
    // entry behind, and later calls do not try it again.
    const auto [entry, isNew] = m_layoutMaps.try_emplace(fileName);
    if (isNew) LoadJsonFileToMap(PathInPlayersScript(fileName), entry->second);
}

// A layout that was never loaded is noted once, not once for each node looked up in it.
const LayoutNodeMap& CLandVantaMain::GetJsonValueByName(const std::string& fileName) const {
    const auto entry = m_layoutMaps.find(fileName);
    // A std::map does not move its elements when others are added, so this reference stays good
    // while further layouts load.
    if (entry != m_layoutMaps.end()) return entry->second;
    engine::recordMiss(engine::MissKind::kLayout, fileName + " (never loaded)");
    // The shared empty map lets a caller look up nodes without a null check.
    return m_emptyLayoutMap;
}

// This getter and the ones below only look up; none loads on demand. The matching load must have
// run first, or the caller gets the empty map and a miss is recorded.
const LayoutNodeMap& CLandVantaMain::GetSumHallJsonValue() const {
    return GetJsonValueByName(layout::kSumHall);
}

const LayoutNodeMap& CLandVantaMain::GetGameRoomJsonValue() const {
    return GetJsonValueByName(layout::kGameRoom);
}

const LayoutNodeMap& CLandVantaMain::GetGameReslutJsonValue() const {
    return GetJsonValueByName(layout::kGameResult);
}

const LayoutNodeMap& CLandVantaMain::GetGameHallJsonValue() const {
    return GetJsonValueByName(layout::kGameHall);
}

const LayoutNodeMap& CLandVantaMain::GetBiSaiJsonValue() const {
    return GetJsonValueByName(layout::kBiSai);
}

const LayoutNodeMap& CLandVantaMain::GetRoomSettingJsonValue() const {
    return GetJsonValueByName(layout::kRoomSetting);
}

const LayoutNodeMap& CLandVantaMain::GetRoomPlayerInfoJsonValue() const {
    return GetJsonValueByName(layout::kRoomPlayerInfo);
}

// The loading scene takes its places from the login board's layout, the same key that
// LoadLoadingSceneJsonPos fills.
const LayoutNodeMap& CLandVantaMain::GetLoadingSceneJsonValue() const {
    return GetJsonValueByName(layout::kLoginBoard);
}

const LayoutNodeMap& CLandVantaMain::GetMainJuQingJsonValue() const {
    return GetJsonValueByName(layout::kJuQing);
}

// The room description has no getter of its own; its map is reached through GetJsonValueByName
// with the same key. The alter, forgotten password, phone login and register layouts below work
// the same way.
void CLandVantaMain::LoadLandRoomDescJsonPos() {
    LoadPosMapFile(layout::kRoomDesc);
}

// Screens may call these loaders each time they open, because a file already in the table is not
// read again.
void CLandVantaMain::LoadSumHallJsonPos() {
    LoadPosMapFile(layout::kSumHall);
}

void CLandVantaMain::LoadGameRoomJsonPos() {
    LoadPosMapFile(layout::kGameRoom);
}

void CLandVantaMain::LoadGameHallJsonPos() {
    LoadPosMapFile(layout::kGameHall);
}

void CLandVantaMain::LoadAlterSceneJsonPos() {
    LoadPosMapFile(layout::kAlter);
}

void CLandVantaMain::LoadGameReslutJsonPos() {
    LoadPosMapFile(layout::kGameResult);
}

void CLandVantaMain::LoadBiSaiJsonPos() {
    LoadPosMapFile(layout::kBiSai);
}

void CLandVantaMain::LoadRoomSettingJsonPos() {
    LoadPosMapFile(layout::kRoomSetting);
}

void CLandVantaMain::LoadRoomPlayerInfoJsonPos() {
    LoadPosMapFile(layout::kRoomPlayerInfo);
}

void CLandVantaMain::LoadLoadingSceneJsonPos() {
    LoadPosMapFile(layout::kLoginBoard);
}

void CLandVantaMain::LoadMainJuQingJsonPos() {
    LoadPosMapFile(layout::kJuQing);
}

void CLandVantaMain::LoadForgetSceneJsonPos() {
    LoadPosMapFile(layout::kForgetPassword);
}

void CLandVantaMain::LoadPhoneLoginJsonPos() {
    LoadPosMapFile(layout::kPhoneLogin);
}

void CLandVantaMain::LoadRegisterSceneJsonPos() {
    LoadPosMapFile(layout::kRegister);
}
