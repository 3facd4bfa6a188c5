// A page of the master ranking as the server would send it, for scenarios that need places or tables of their own.
#pragma once

#include <string>
#include <vector>

#include "protocol/Commands.h"
#include "standin/Message.h"

namespace support {

struct MasterEntry {
    int id = 0;
    int rank = 1;
    int country = 1;
    std::string ip;  ///< Empty: at no table.
    int port = 0;
    int table = 0;
    std::string name = "牌友" + std::to_string(id);
};

inline standin::Message MasterPage(const std::vector<MasterEntry>& masters, bool refresh = true) {
    standin::Message page(protocol::Reply::kMasterRanking);
    page.Short(0).Text("2026-12-28").Int(0).Int(0).Byte(refresh ? 1 : 0).Int(static_cast<int>(masters.size()));
    for (const MasterEntry& master : masters) {
        page.Int(master.id).Int(1'000 - master.rank).Text(master.name).Int(1).Text("").Byte(0).Int(master.rank);
        page.Int(10).Int(5).Int(3).Int(120).Int(8).Int(4'000).Int(30).Byte(0).Int(50'000).Int(master.country);
        page.Int(3'600).Text("").Text("").Text("").Text("");
        page.Byte(master.ip.empty() ? 1 : 0);
        if (!master.ip.empty()) page.Text(master.ip).Int(master.port).Int(master.table);
    }
    return page;
}

}  // namespace support
