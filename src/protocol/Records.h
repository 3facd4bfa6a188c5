// All of the protocol's plain records, for the main controller that keeps them.
#pragma once

#include "protocol/HallRecords.h"
#include "protocol/PlayerRecords.h"
#include "protocol/RequestRecords.h"
