// What the platform tells the client. The Java layer's entry points and the desktop both end in these functions, which
// any thread may call: whatever touches the game is copied and runs at the next tick of the engine's thread.
#pragma once

#include <string>

namespace native {

/// The code with which a phone reports its back key.
inline constexpr int kBackKeyCode = 4;

void OnNetChange(int status);
/// Dropped when the game object does not exist yet.
void OnSetNetType(int kind);
void OnBackKey(int code);
/// An empty path tells that the picture could not be saved.
void OnImageSaved(std::string path);

/// A friend-room link. Its callback runs on the calling thread.
void OnEnterRoom(int room);

}  // namespace native
