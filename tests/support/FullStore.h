// A stand-in store on a file, and a disk that fills under it: while a `StoreFull` lives, no file of the process grows
// past the size that the store's journal has now, so every change that the server tries to keep is undone and refused.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <memory>

#include "standin/Store.h"
#include "support/TempFolder.h"

namespace support {

/// The store of a stand-in, on a file of its own.
struct StoreOnAFile {
    TempFolder folder;
    std::filesystem::path file = std::filesystem::path(folder.path()) / standin::Store::kFileName;
    std::shared_ptr<standin::Store> store = standin::Store::Open(file);
};

class StoreFull {
public:
    explicit StoreFull(const StoreOnAFile& store) : m_signal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit lowered = m_before;
        lowered.rlim_cur = std::filesystem::file_size(store.file.string() + "-wal");
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~StoreFull() {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    StoreFull(const StoreFull&) = delete;
    StoreFull& operator=(const StoreFull&) = delete;

private:
    rlimit m_before{};
    void (*m_signal)(int);
};

}  // namespace support
