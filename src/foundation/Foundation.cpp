#include "foundation/Foundation.h"

#include "foundation/CirSprite.h"
#include "foundation/ComponentBuilders.h"
#include "foundation/Display.h"
#include "foundation/GlobalSchedule.h"
#include "foundation/Ladder.h"
#include "foundation/PopuLayer.h"
#include "foundation/UserData.h"
#include "foundation/UserDefault.h"

void ShutDownFoundation() {
    GlobalSchedule::stop();
    GlobalSchedule::setCallBack(nullptr);
    ExitMyUserData();
    ReleaseGlobalOnlineSprite();
    ClearLadderQueue();
    SetGlobalScene(nullptr);
    UnloadJsonMapFiles();
    g_display = {};
    TQUserDefault::destroyInstance();
}
