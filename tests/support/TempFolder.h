// A private folder that is removed, with all that is in it, when its owner, a test, ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

class TempFolder {
public:
    TempFolder() : m_path(std::filesystem::temp_directory_path() / "landlord-XXXXXX") {
        if (!::mkdtemp(m_path.data())) throw std::runtime_error("cannot create " + m_path);
        m_path += '/';
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// Ends in '/'.
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};
