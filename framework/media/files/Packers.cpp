#include "framework/media/files/Packers.h"

#include "framework/base/Diagnostics.h"
#include "framework/base/Environment.h"
#include "framework/base/FileUtilities.h"
#include "framework/base/Paths.h"
#include "framework/base/Strings.h"
#include "framework/media/files/GroupFormat.h"
#include "framework/media/files/LooseFiles.h"
#include "framework/media/images/Codecs.h"
#include "platform/Files.h"

#include <algorithm>

namespace {

constexpr const char* kGroupConfiguration = "group.cfg";
constexpr const char* kNewGroup = "newgrp.grp";

constexpr const char* kScreenFiles = "screen\\*.*";
constexpr const char* kPackedFolder = "SCREEN_PACKED\\";
constexpr std::string_view kPng = ".PNG";
constexpr int kOpaqueQuality = 90;
constexpr int kTranslucentQuality = 96; // artefacts show more along a cut-out's edge

// Passes `succeeded` on, and says what could not be done if it is false.
bool Check(bool succeeded, const std::string& file, const char* done)
{
    if (!succeeded)
        Fw::OutputDebug("Error: file %s can not be %s\n", file.c_str(), done);
    return succeeded;
}

// Each line holds a pattern and a mode; a mode that begins with 'r' includes the sub-folders. An empty line ends it.
std::vector<GroupFileEntry> CollectMembers(std::string_view configuration)
{
    std::vector<GroupFileEntry> members;
    for (std::string line; !(line = Fw::CollapseSpaces(Fw::ReadTextLine(configuration))).empty();) {
        const std::string pattern = Fw::GetLineToken(line, 0).value_or("");
        const bool recursive = Fw::GetLineToken(line, 1).value_or("").starts_with('r');
        for (GroupFileEntry& file : GroupStoreCollectFiles(pattern, recursive)) {
            if (!Fw::EqualsNoCase(Fw::GetFileNameWithExtension(file.name), kNewGroup))
                members.push_back(std::move(file));
        }
    }
    SortEntries(members);
    return members;
}

bool AppendMember(Os::OutputFile& output, const GroupFileEntry& member)
{
    // The directory is written already, so a file that has changed its size is as bad as a missing one.
    const std::optional<std::string> content = Os::ReadFile(member.path);
    return Check(content && content->size() == member.size, member.name, "opened")
           && Check(output.Write(*content), kNewGroup, "written");
}

bool WritePackedImage(ImageLib::Image& image, const std::string& stem)
{
    const bool opaque =
        std::all_of(image.bits.begin(), image.bits.end(), [](uint32_t pixel) { return pixel >= ImageLib::kOpaque; });
    const std::string colours = stem + ".JPG";
    const int quality = opaque ? kOpaqueQuality : kTranslucentQuality;
    const bool written = Check(ImageLib::WriteJPEGImage(colours, image, quality), colours, "written");
    if (opaque)
        return written;

    for (uint32_t& pixel : image.bits)
        pixel = ImageLib::kOpaque | (pixel >> 24) * 0x010101;
    const std::string companion = stem + "_.PNG";
    return Check(ImageLib::WritePNGImage(companion, image), companion, "written") && written;
}

bool PackScreenFile(const GroupFileEntry& file)
{
    const std::string target = kPackedFolder + file.name;
    Fw::MakeDirsForPath(target);
    if (!Fw::Contains(file.name, kPng))
        return Check(Os::CopyFile(file.path, target), file.name, "copied");

    const std::unique_ptr<ImageLib::Image> image = ImageLib::GetImage(file.name, true);
    if (!image) {
        Fw::OutputDebug("Skipped %s, which is no picture\n", file.name.c_str());
        return true;
    }
    return WritePackedImage(*image, target.substr(0, target.find(kPng, target.rfind('\\'))));
}

} // namespace

bool GroupStoreMakeGroup()
{
    const std::optional<std::string> configuration = Os::ReadFile(Fw::GetBaseFolder() + kGroupConfiguration);
    if (!Check(configuration.has_value(), kGroupConfiguration, "opened"))
        return false;
    const std::vector<GroupFileEntry> members = CollectMembers(*configuration);

    // The next start would take an incomplete file for a group file, so it appears whole or not at all.
    Os::OutputFile output(kNewGroup, Os::OutputFile::Mode::Replace);
    const std::optional<std::vector<uint8_t>> head = MakeGroupHead(members);
    if (!Check(head && output.Write(head->data(), head->size()), kNewGroup, "written"))
        return false;
    for (const GroupFileEntry& member : members) {
        if (!AppendMember(output, member))
            return false;
    }
    return Check(output.Finish(), kNewGroup, "written");
}

bool GroupStorePackScreens()
{
    bool succeeded = true;
    for (const GroupFileEntry& file : GroupStoreCollectFiles(kScreenFiles, true))
        succeeded &= PackScreenFile(file);
    return succeeded;
}
