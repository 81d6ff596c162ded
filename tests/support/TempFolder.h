// A fresh folder for a test's files, removed with all its contents afterwards.
#pragma once

#include <string>
#include <string_view>

namespace Testing {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Absolute, without a trailing slash.
    const std::string& Path() const { return m_strPath; }
    std::string Path(std::string_view relative) const;

    // Makes the file and the folders that it needs, and returns its path.
    std::string Write(std::string_view relative, std::string_view contents) const;

private:
    std::string m_strPath;
};

} // namespace Testing
