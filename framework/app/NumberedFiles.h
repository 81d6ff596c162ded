// A series of files in one folder whose names differ only in a number, such as recordings and screenshots.
#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace Fw {

class NumberedFiles {
public:
    // `stem` is the path up to the number.
    NumberedFiles(std::string stem, std::string extension);

    std::set<int> FindNumbers() const;
    std::string GetPath(int64_t number) const;

private:
    std::string m_strStem;
    std::string m_strExtension;
};

} // namespace Fw
