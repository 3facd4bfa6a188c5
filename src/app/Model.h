// Short ways to the model that every part of the client reads: the controller, the table and its hand, the logged-in
// player. They only name what the singletons own.
#pragma once

#include "foundation/UserData.h"
#include "rules/LandlordMain.h"

class CLandVantaMain;

namespace model {

CLandVantaMain& Controller();

inline CLandlordMain& Table() {
    return *CLandlordMain::instance();
}

/// The hand being played.
inline CRoom& Hand() {
    return *Table().GetRoom();
}

/// The logged-in user as the halls show them.
inline CLandlordPlayer& HostPlayer() {
    return *Table().GetHostPlayer();
}

/// Whether the local user watches the table rather than plays at it.
inline bool IsSpectator() {
    return g_MyUserData->getIsViewer();
}

}  // namespace model
