/*
 * Hands platform notifications to the engine's scheduler as small tasks that hold their own copy
 * of the arguments. They end in `kfSysPublic`, the game object or the event listeners. Entering a
 * room is the exception and runs at once.
 */
#include "app/platform/NativeEvents.h"

#include <utility>

#include "app/platform/SysPublic.h"
#include "engine/Events.h"
#include "engine/Scheduler.h"
#include "foundation/GameEngine.h"

namespace native {

void OnNetChange(int status) {
    engine::scheduler().post([status] { kfSysPublic::instance()->NetWorkStatusChange(status); });
}

void OnSetNetType(int kind) {
    engine::scheduler().post([kind] {
        if (g_pGameEngine) g_pGameEngine->SetNetStatusType(kind);
    });
}

void OnBackKey(int code) {
    engine::scheduler().post([code] { engine::events().dispatch(kExitGameEvent, code); });
}

void OnImageSaved(std::string path) {
    engine::scheduler().post([path = std::move(path)] { engine::events().dispatch(kImageCropEvent, path); });
}

void OnEnterRoom(int room) {
    // A link that comes before `kfSysPublic` exists is dropped, since creating the object here
    // could happen on the wrong thread.
    if (kfSysPublic* platform = kfSysPublic::existingInstance()) platform->MWEnterFriendRoom(room);
}

}  // namespace native
