// Sharing through the social kit: a picture of the screen as a battle record, or an invitation. Each ends in a tip.
#pragma once

#include <string>

class kfSVar;

/// Captures the next frame and offers it on the kit's share board.
void ShareShotScreen();

/// Shares the game's download page. The argument is not read.
void wxShareAddFriend(const kfSVar&);

/// The folder that other programs may read, inside the writable one. Ends in '/'.
std::string GetPublicStoragePath();

/// Copies a file of the writable folder there. False when it is missing or empty, or could not be written.
bool copyFile(const std::string& fileName);
