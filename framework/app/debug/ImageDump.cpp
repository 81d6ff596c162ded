/*
 * Writes what images look like and what they cost: one PNG for a screenshot, or a folder with an
 * HTML table, thumbnails and full copies. Both ways get their pixels through PixelsOf, and an
 * image without any yields no picture file. In a dump, the images are first measured, then sorted
 * by size, and the row number that results ties each table row to its file names. DescribeImage
 * and DescribeTotals build rows of the same table, so their cells have to stay in step.
 */
#include "framework/app/debug/ImageDump.h"

#include "framework/app/NumberedFiles.h"
#include "framework/app/debug/ImageMemory.h"
#include "framework/base/Diagnostics.h"
#include "framework/base/Environment.h"
#include "framework/base/FileUtilities.h"
#include "framework/base/Strings.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/media/images/ImageLib.h"
#include "platform/Files.h"

#include <algorithm>

namespace Fw {
namespace {

constexpr int kThumbnailSize = 64;
constexpr int kThumbnailQuality = 80;
constexpr const char* kEmptyCell = "&nbsp;";

struct Row {
    MemoryImage* image;
    ImageMemory memory;
};

// Copies the pixels out, so the result does not depend on the image afterwards. An image with no
// pixels is not asked for its bits, and both that and null bits give nullopt.
std::optional<ImageLib::Image> PixelsOf(MemoryImage& image)
{
    const uint32_t* bits = image.GetPixelCount() > 0 ? image.GetBits() : nullptr;
    if (!bits)
        return std::nullopt;
    return ImageLib::Image{image.m_iWidth, image.m_iHeight, {bits, bits + image.GetPixelCount()}};
}

ImageLib::Image ThumbnailOf(const ImageLib::Image& image)
{
    // Takes the source pixel in the middle of each of the 64 cells. For a size of 128, index 0
    // gives 1 and index 63 gives 127; for a size of 1 every index gives 0. The result stays below
    // the size, since the factor is at most 127/128. Width and height are scaled separately, so
    // the thumbnail is square whatever the shape of the image.
    const auto centreOf = [](int index, int size) { return size_t(2 * index + 1) * size / 2 / kThumbnailSize; };
    ImageLib::Image thumbnail{kThumbnailSize, kThumbnailSize};
    for (int y = 0; y < kThumbnailSize; ++y) {
        for (int x = 0; x < kThumbnailSize; ++x)
            thumbnail.bits.push_back(image.bits[centreOf(y, image.height) * image.width + centreOf(x, image.width)]);
    }
    return thumbnail;
}

std::string ImageName(int row)
{
    return StrFormat("img%04d.png", row);
}

std::string ThumbnailName(int row)
{
    return StrFormat("thumb%04d.jpg", row);
}

void WriteImageFiles(MemoryImage& image, const std::string& folder, int row)
{
    // PixelsOf needs an image that it may change, so it gets a copy and the listed image is left
    // alone.
    MemoryImage copy(image);
    if (const std::optional<ImageLib::Image> pixels = PixelsOf(copy)) {
        ImageLib::WriteJPEGImage(folder + ThumbnailName(row), ThumbnailOf(*pixels), kThumbnailQuality);
        ImageLib::WritePNGImage(folder + ImageName(row), *pixels);
    }
}

std::string EscapeHtml(std::string_view text)
{
    std::string escaped;
    // Each source character is replaced once, so the ampersand of a new entity is not escaped
    // again. Quotes stay as they are, which suits the text of a cell but not an attribute.
    for (const char c : text)
        escaped += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    return escaped;
}

std::string Cell(const std::string& text)
{
    return "<TD>" + text + "</TD>\n";
}

std::string BytesCell(const std::string& label, int64_t bytes)
{
    // Zero means that the image lacks this form, and the cell is left blank without its label.
    return Cell(bytes == 0 ? kEmptyCell : label + "<BR>" + FormatCount(bytes));
}

std::string FlagCell(const char* label, bool isSet)
{
    return Cell(isSet ? label : kEmptyCell);
}

// Yields fourteen cells. A column added, moved or removed here needs the same change in
// DescribeTotals, or the sums end up under the wrong forms.
std::string DescribeImage(const MemoryImage& image, const ImageMemory& memory, int row)
{
    std::string html = "<TR>\n";
    html += Cell(StrFormat("<A HREF=%s><IMG SRC=%s WIDTH=%d HEIGHT=%d></A>", ImageName(row).c_str(),
                           ThumbnailName(row).c_str(), kThumbnailSize, kThumbnailSize));
    html += StrFormat("<TD ALIGN=RIGHT>%d x %d<BR>%s bytes</TD>\n", image.m_iWidth, image.m_iHeight,
                      FormatCount(memory.Total()).c_str());
    html += BytesCell("mBits", memory.bits);
    html += BytesCell("Palletized", memory.palettised);
    html += BytesCell("DDSurface", memory.surface);
    html += BytesCell(std::string("Texture<BR>") + TextureFormatName(memory.textureFormat), memory.texture);
    html += FlagCell("Volatile", image.m_bVolatile);
    html += FlagCell("Forced", image.m_bForcedMode);
    html += FlagCell("HasAlpha", image.m_bHasAlpha);
    html += FlagCell("HasTrans", image.m_bHasTrans);
    html += BytesCell("NativeAlpha", memory.nativeAlpha);
    html += BytesCell("RLAlpha", memory.runLengthAlpha);
    html += BytesCell("RLAdditive", memory.runLengthAdditive);
    html += Cell(image.m_strPath.empty() ? kEmptyCell : EscapeHtml(image.m_strPath));
    return html + "</TR>\n";
}

std::string DescribeTotals(const ImageMemory& sum)
{
    // Stands for Volatile, Forced, HasAlpha and HasTrans, which have no sum but must still fill
    // their columns.
    constexpr int kFlagColumns = 4;
    std::string html = "<TR>\n" + Cell("Totals");
    for (const int64_t bytes : {sum.Total(), sum.bits, sum.palettised, sum.surface, sum.texture})
        html += Cell(FormatCount(bytes));
    for (int column = 0; column < kFlagColumns; ++column)
        html += Cell(kEmptyCell);
    for (const int64_t bytes : {sum.nativeAlpha, sum.runLengthAlpha, sum.runLengthAdditive})
        html += Cell(FormatCount(bytes));
    return html + Cell(kEmptyCell) + "</TR>\n";
}

} // namespace

void WriteScreenshot(MemoryImage& screen)
{
    const std::string folder = GetAppDataFolder() + "_screenshots";
    MkDir(folder);
    const NumberedFiles files(folder + "/image", ".png");
    const std::set<int> taken = files.FindNumbers();
    // The set is ordered, so its last element is the highest number. Files 1, 2 and 5 lead to 6:
    // gaps are not filled, and the newest file has the highest number. The sum is made in 64 bits,
    // so that the largest int does not overflow.
    if (const std::optional<ImageLib::Image> pixels = PixelsOf(screen))
        ImageLib::WritePNGImage(files.GetPath(taken.empty() ? 1 : int64_t(*taken.rbegin()) + 1), *pixels);
}

void WriteImageDump(const std::vector<MemoryImage*>& images)
{
    const std::string folder = GetAppDataFolder() + "_dump";
    // The old folder goes first, since a smaller dump would otherwise leave the higher-numbered
    // files of a larger one among its own.
    Deltree(folder);
    MkDir(folder);

    std::vector<Row> rows;
    ImageMemory sum;
    for (MemoryImage* image : images) {
        // All images are measured before the first is copied and written, so the dump's own work
        // does not show in the figures.
        rows.push_back({image, ImageMemory::Of(*image)});
        sum += rows.back().memory;
    }
    // Images of equal size keep the order in which they were passed.
    std::ranges::stable_sort(rows, std::greater(), [](const Row& row) { return row.memory.Total(); });

    std::string html = "<HTML><BODY BGCOLOR=EEEEFF><CENTER><FONT SIZE=+2><B>" + DescribeNow() + "</B></FONT><BR>\n";
    html += "Total Image Allocation: " + FormatCount(sum.Total()) + " bytes<BR>";
    html += "<TABLE BORDER=1 CELLSPACING=0 CELLPADDING=4>";
    // Counts after the sorting, so img0000.png belongs to the largest image. The number may
    // advance only after both calls have used it, or the row would point to the files of its
    // neighbour.
    int number = 0;
    for (const Row& row : rows) {
        html += DescribeImage(*row.image, row.memory, number);
        WriteImageFiles(*row.image, folder + '\\', number++);
    }
    html += DescribeTotals(sum) + "</TABLE></CENTER></BODY></HTML>\n";
    Os::WriteFile(folder + "\\imagelist.html", html);
}

} // namespace Fw
