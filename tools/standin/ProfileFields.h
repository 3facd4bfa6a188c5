// The runs of profile fields that recur from packet to packet.
#pragma once

#include "standin/Account.h"
#include "standin/Message.h"

namespace standin {

inline void WriteSocialAccounts(Message& message, const Profile& who) {
    message.Text(who.facebook).Text(who.line).Text(who.wechat).Text(who.momo);
}

/// Age, country, time online and the social accounts.
inline void WritePersonalDetails(Message& message, const Profile& who) {
    message.Int(who.age).Int(who.countryId).Int(who.onlineSeconds);
    WriteSocialAccounts(message, who);
}

/// IQ, best multiple, best win and ranking, as the table's packets carry them.
inline void WriteRecords(Message& message, const Profile& who) {
    message.Int(who.iq).Short(who.bestMultiple).Int(who.bestWin).Int(who.ranking);
}

}  // namespace standin
