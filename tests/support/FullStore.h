// A stand-in store on a file, and a disk that fills under it: while a `StoreFull` lives, no file of the process grows
// past the size that the store's journal has now, so every change that the server tries to keep is undone and refused.
#pragma once

#include <filesystem>
#include <memory>

#include "standin/Store.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace support {

/// A folder for a stand-in's store, and the store's file in it.
struct StoreFolder {
    TempFolder folder;
    std::filesystem::path file = std::filesystem::path(folder.path()) / standin::Store::kFileName;
};

/// The store of a stand-in, on a file of its own.
struct StoreOnAFile : StoreFolder {
    std::shared_ptr<standin::Store> store = standin::Store::Open(file);
};

class StoreFull : public FileSizeLimit {
public:
    explicit StoreFull(const StoreOnAFile& store)
        : FileSizeLimit(std::filesystem::file_size(store.file.string() + "-wal")) {}
};

}  // namespace support
