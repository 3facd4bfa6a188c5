// The end of the foundation's process-wide state.
#pragma once

/// Stops the schedule, and forgets the local player, the shared picture, the root, the components' layouts, the
/// display's metrics and where the settings are. Part of the application's shutdown; the game can start again after it.
void ShutDownFoundation();
