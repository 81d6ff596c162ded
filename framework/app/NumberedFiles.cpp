/*
 * Builds the paths of a numbered series, and finds the numbers in use by listing the folder of the
 * stem.
 */
#include "framework/app/NumberedFiles.h"

#include "framework/base/Paths.h"
#include "framework/base/Strings.h"
#include "platform/Files.h"

namespace Fw {

NumberedFiles::NumberedFiles(std::string stem, std::string extension)
    : m_strStem(std::move(stem))
    , m_strExtension(std::move(extension))
{
}

std::set<int> NumberedFiles::FindNumbers() const
{
    const std::string prefix(GetFileNameWithExtension(m_strStem));
    std::set<int> numbers;
    for (const Os::FileInfo& file : Os::ListFolder(GetFileDir(m_strStem), prefix + "*" + m_strExtension)) {
        // The wildcard also lets in names without a number: for the stem "shot", "shot_old.png" is
        // skipped because no digit follows the prefix, while "shot12.png" is parsed from "12.png"
        // on.
        const std::string_view rest = std::string_view(file.name).substr(prefix.size());
        if (!rest.empty() && IsDigit(rest.front()))
            numbers.insert(ParseInt(rest));
    }
    return numbers;
}

std::string NumberedFiles::GetPath(int64_t number) const
{
    return m_strStem + std::to_string(number) + m_strExtension;
}

} // namespace Fw
