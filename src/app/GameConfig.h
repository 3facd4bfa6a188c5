// The settings' first values, and the volumes that they decide.
#pragma once

/// Creates the settings file with its first values when there is none. An existing file is left as it is; a damaged
/// one is kept beside under a dated name, and what could be read from it stays.
void LoadGameConfig();
void SaveGameConfig();

/// Applies the stored music and effect volumes.
void InitSound();
