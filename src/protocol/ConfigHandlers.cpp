// The replies by which the hall configures the client: switches, room levels, entry limits and the newest version.
#include <cstdlib>

#include "app/Popups.h"
#include "foundation/Format.h"
#include "foundation/PopuLayer.h"
#include "foundation/Text.h"
#include "protocol/Commands.h"
#include "protocol/HandlerSupport.h"
#include "rewards/UpdateVersion.h"

using namespace protocol;

namespace {

mjquickMoneyConfig_t ReadRoomLevel(BodyReader& in) {
    mjquickMoneyConfig_t row;
    row.configId = in.Int();
    row.level = in.Int();
    row.roomKind = in.Int();
    row.baseChip = in.Int();
    row.minMoney = in.Int();
    row.maxMoney = in.Int();
    row.pointsPerHand = in.Int();
    row.tableFee = in.Int();
    row.thinkSeconds = in.Int();
    return row;
}

std::vector<EnterLimitStruct_S> ReadEnterLimits(BodyReader& in) {
    return in.List(in.Short(), [](BodyReader& row) {
        // Elements of a braced list are evaluated left to right, so these reads follow wire order;
        // function arguments in parentheses would carry no such guarantee.
        return EnterLimitStruct_S{row.Int(), row.Int(), row.Int(), row.Text(), row.Int(), row.Short(), row.Int()};
    });
}

/// One platform's share of the version reply, under keys that start with the platform's name.
void ReadRelease(BodyReader& in, const std::string& platform, kfSVar& info) {
    info[platform + "Version"] = in.Int();
    info[platform + "Msg"] = in.Text();
    info[platform + "MsgFanTi"] = in.Text();
    info[platform + "Force"] = in.Byte();
    info[platform + "DowningUrl"] = in.Text();
}

}  // namespace

int CNetSystem::GetIsOpen(int index, const std::vector<std::string>& fields) {
    // A position past the end of the list counts as 0, as does a field that strtol finds no number
    // in. With three fields, index 2 is read and index 3 gives 0.
    if (index < 0 || index >= static_cast<int>(fields.size())) return 0;
    return static_cast<int>(std::strtol(fields[index].c_str(), nullptr, 10));
}

int CNetSystem::ProcessNewKaiGuan(BodyReader& in) {
    std::vector<std::string> fields;
    SplitString(in.Text(), '#', fields);
    Controller().m_kaiGuanReceived = true;
    for (int number = 0; number < FeatureSwitches::kCount; ++number) {
        // Each switch is written on every reply, so one that the new text leaves out drops to 0
        // instead of keeping its earlier value.
        Controller().m_kaiGuan.Set(number, GetIsOpen(number, fields));
    }
    Controller().UpdateKaiGuan();
    return 0;
}

int CNetSystem::ProcessLandlordConfigNew(BodyReader& in) {
    // The new list replaces the old one even when the body is cut short; it then holds just the
    // complete rows.
    g_RoomConfig.m_levelConfigs = in.List(in.Int(), ReadRoomLevel);
    return 0;
}

int CNetSystem::ProcessLaiziEnterLimitRely(BodyReader& in) {
    Table().m_laiziEnterLimits = ReadEnterLimits(in);
    return 0;
}

int CNetSystem::ProcessEnterLimitReply(BodyReader& in) {
    Table().m_enterLimits = ReadEnterLimits(in);
    return 0;
}

int CNetSystem::ProcessUpdateVersion(BodyReader& in) {
    kfSVar info;
    ReadRelease(in, "Ios", info);
    ReadRelease(in, "Android", info);
    info["AndroidGoogleDowningUrl"] = in.Text();
    // Equal counts as up to date: with kClientVersion at 6916, 6916 stops here and 6917 goes on.
    // Stopping leaves the stored addresses as they were.
    if (info["AndroidVersion"].ToInt() <= kClientVersion) return 0;

    // The engine opens none of these unless it is an http or https address.
    auto& urls = Controller().m_updateUrlMap;
    // Stored ahead of the day check, so a later reply on the same day still refreshes the
    // addresses though it queues no prompt.
    urls[kPlatTypeAppStore] = info["IosDowningUrl"].ToString();
    urls[kPlatTypeDirect] = info["AndroidDowningUrl"].ToString();
    urls[kPlatTypeGooglePlay] = info["AndroidGoogleDowningUrl"].ToString();

    const int today = GetTimeDateNum();
    if (today == m_updatePromptDay) return 0;
    m_updatePromptDay = today;
    // The lambda holds its own copy of info, so it does not depend on the local one outliving this
    // call.
    QueueOnLadder([info]() mutable -> engine::Node* {
        CLandlordUpdateVersion* prompt = CLandlordUpdateVersion::create(info);
        OpenOnLadder(prompt, popups::kUpdatePrompt);
        return prompt;
    });
    return 0;
}
