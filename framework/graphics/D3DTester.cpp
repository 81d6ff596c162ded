/*
 * Decides whether a card passes for 3D and remembers the answer. RunTest calls TestD3D, which
 * gathers facts about the display, checks the memory, and then either accepts a stored verdict or
 * draws test squares on a TestCanvas and examines the pixels. Any step can end the test by
 * throwing TestException, whose message TestD3D keeps as the failure reason. Lesser troubles only
 * set the warning, where the latest replaces those before it. The outcome is then stored and
 * passed to the host's sync calls.
 */
#include "framework/graphics/D3DTester.h"

#include "framework/base/Paths.h"
#include "framework/base/Strings.h"
#include "framework/graphics/DDInterface.h"
#include "framework/graphics/d3d/TestCanvas.h"
#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/SettingsStore.h"

namespace Fw {

namespace {

using Os::Setting;

// Part of the cache conditions, so changing it voids all stored verdicts.
constexpr uint32_t kCacheVersion = 2;
constexpr size_t kMaxPatternLength = 3999;
constexpr int64_t kStartOf2002 = 1'009'843'200; // drivers from then on are trusted
constexpr uint32_t kWhite = 0xFFFFFFFF;

// Two squares, one over the other.
struct BlendTest {
    Os::Blend blend;
    uint32_t firstPixels;
    uint32_t secondPixels;
    uint32_t secondColor;
    // Red, green and blue only, without alpha.
    uint32_t expected;
    // Thrown when pixels have the wrong colour, which ends the test.
    const char* failure;
    // Noted when the colours pass but are not uniform; the test goes on.
    const char* warning;
};

// The expected colours follow from the blends. In the third test, 0x80 scaled by alpha 0x80 is
// about 0x40, and added to 0x40 it gives 0x80. The first and last both mix half red into blue, but
// one takes its alpha from the pixels and the other from the drawing colour.
constexpr BlendTest kBlendTests[] = {
    {Os::Blend::Alpha, 0xFF0000FF, 0x80FF0000, kWhite, 0x7F007F, //
     "Alpha blend Not Supported", "Alpha blend test not uniform."},
    {Os::Blend::Add, 0xFF404040, 0xFF404040, kWhite, 0x808080, //
     "Additive blend not supported.", "Additive blend test not uniform."},
    {Os::Blend::AlphaAdd, 0xFF404040, 0x80808080, kWhite, 0x808080, //
     "AlphaAdd blend not supported.", "AlphaAdd blend test not uniform."},
    {Os::Blend::Alpha, 0xFF0000FF, 0xFFFF0000, 0x80FFFFFF, 0x7F007F, //
     "AlphaModulated blend not supported.", "AlphaModulated blend test not uniform."},
};

D3DTestImage Square(uint32_t color)
{
    return D3DTestImage::Create(TestCanvas::kPieceSize, TestCanvas::kPieceSize, color);
}

// Each line of a list is a text to look for in the card's description.
bool MatchCardList(std::string_view list, std::string_view description)
{
    while (!list.empty()) {
        // Takes a line with its line break, the rest of the list, or 3999 characters, whichever is
        // shortest. For "ab\ncd" the lengths are 3 and 2. The length is at least 1, so the loop
        // always moves on.
        const size_t length = std::min({list.find('\n'), list.size() - 1, kMaxPatternLength - 1}) + 1;
        const std::string pattern = Trim(list.substr(0, length));
        // Blank lines are skipped, so they cannot count as a match.
        if (!pattern.empty() && StrFindNoCase(description, pattern) >= 0)
            return true;
        list.remove_prefix(length);
    }
    return false;
}

} // namespace

// m_strCacheKey is built from m_Settings, so m_Settings must stay declared before it.
D3DTester::D3DTester(DisplayHost& host, Os::Display& display)
    : m_Host(host)
    , m_Display(display)
    , m_Settings(host.GetDisplaySettings())
    , m_strCacheKey(RemoveTrailingSlash("SOFTWARE\\" + m_Settings.registryKey) + "\\Test3D")
{
}

void D3DTester::CheckDX(Os::GraphicsResult result, std::string_view context)
{
    if (result != Os::GraphicsResult::Ok)
        throw TestException("DXError - " + DDInterface::DescribeFailure(context, result));
}

void D3DTester::RunTest()
{
    // Playback neither tests the card nor touches the cache. The three sync calls below run either
    // way and in the same order, which a recording depends on.
    if (!m_Settings.playingBack) {
        TestD3D();
        WriteCache();
    }
    m_Host.DemoSyncString(m_strFailureReason);
    m_Host.DemoSyncString(m_strWarning);
    m_Host.DemoSyncBool(m_bFreshResult);
}

void D3DTester::TestD3D()
{
    // For a card that fails before the cache is looked at, any stored verdict counts.
    m_bFreshResult = !Os::Current().GetSettings().Read(m_strCacheKey, "FailureReason");
    try {
        // The format is needed for the memory sum and the canvas, the identity for the cache
        // conditions and card lists, so both come first.
        CheckDX(m_Display.GetDesktopFormat(m_DesktopFormat), "DirectDrawCreateEx");
        CheckDX(m_Display.GetAdapterIdentity(m_Adapter), "GetDeviceIdentifier");
        // Comes before the cache, so a stored pass cannot hide a lack of memory.
        CheckVideoMemory();
        if (ReadCache())
            return;

        // ReadCache may have loaded an old failure, which must not outlive a test that now passes.
        m_strFailureReason.clear();
        m_strWarning = CheckCardLists() ? "" : "Unsupported video card: " + m_Adapter.description;
        TestCanvas canvas(m_Display, m_DesktopFormat);
        canvas.CreateTextures(ChooseTextureFormat(canvas.GetCaps()));
        RunBlendTests(canvas);
    } catch (const TestException& failure) {
        // A warning noted before the failure is kept beside it.
        m_strFailureReason = failure.what();
    }
}

// A card that will not tell is given the benefit of the doubt.
void D3DTester::CheckVideoMemory() const
{
    Os::VideoMemory memory;
    if (m_Display.GetVideoMemory(memory) != Os::GraphicsResult::Ok)
        return;
    const Os::Size screen = Os::Current().GetDesktop().ScreenSize();
    // The desktop's own share is added to the reported total: 1024 x 768 at 32 bits is 3 MB, so a
    // report of 61 MB counts as 64. The sum is rounded down to whole megabytes.
    const int64_t desktopBytes = int64_t(m_DesktopFormat.bitsPerPixel / 8) * screen.width * screen.height;
    if ((int64_t(memory.total) + desktopBytes) >> 20 < m_Settings.minVideoMemory3D)
        throw TestException("Not enough video memory.");
}

// The values that must be the same for a stored verdict to hold.
D3DTester::CacheConditions D3DTester::GetCacheConditions() const
{
    // Written and compared by the same list, so a new condition takes effect in both; the array
    // size in the header must grow with it.
    return {{
        {"Version", Setting::FromNumber(kCacheVersion)},
        {"MinVidMemory", Setting::FromNumber(uint32_t(m_Settings.minVideoMemory3D))},
        {"RecVidMemory", Setting::FromNumber(uint32_t(m_Settings.recommendedVideoMemory3D))},
        {"DisplayGUID", {Os::SettingType::Binary, {m_Adapter.guid.begin(), m_Adapter.guid.end()}}},
    }};
}

// True when the stored verdict stands. A failure never does: the card gets another chance at every start.
bool D3DTester::ReadCache()
{
    // A value that is absent reads as an empty Setting, which fails the comparison below.
    const auto read = [&](std::string_view name) {
        return Os::Current().GetSettings().Read(m_strCacheKey, name).value_or(Setting{});
    };
    // Stays true on each early return, as no stored verdict matched.
    m_bFreshResult = true;
    for (const auto& [name, value] : GetCacheConditions()) {
        if (read(name) != value)
            return false;
    }
    const std::optional<std::string> failureReason = read("FailureReason").AsString();
    const std::optional<std::string> warning = read("Warning").AsString();
    if (!failureReason || !warning)
        return false;
    m_strFailureReason = *failureReason;
    m_strWarning = *warning;
    // Also set for a stored failure, so the result does not count as fresh even though the tests
    // are then run again.
    m_bFreshResult = false;
    return m_strFailureReason.empty();
}

// Runs after a cache hit as well and stores the same values again.
void D3DTester::WriteCache() const
{
    Os::SettingsStore& store = Os::Current().GetSettings();
    for (const auto& [name, value] : GetCacheConditions())
        store.Write(m_strCacheKey, name, value);
    store.Write(m_strCacheKey, "FailureReason", Setting::FromString(m_strFailureReason));
    store.Write(m_strCacheKey, "Warning", Setting::FromString(m_strWarning));
}

bool D3DTester::CheckCardLists() const
{
    // The list of bad cards has the first word; without that file nothing matches and the checks
    // go on.
    if (MatchCardList(Os::ReadFile("vhwb.dat").value_or(""), m_Adapter.description))
        return false;
    // If this list exists it decides alone, and the driver's date and the card's name are not
    // looked at.
    if (const std::optional<std::string> goodCards = Os::ReadFile("vhw.dat"))
        return MatchCardList(*goodCards, m_Adapter.description);

    const std::optional<Os::FileInfo> driver = Os::GetFileInfo(m_Adapter.driver);
    if (driver && !driver->isFolder && driver->modified >= kStartOf2002)
        return true;
    // The blank in the last name keeps it from matching inside words such as "compatible".
    const auto names = [&](std::string_view maker) { return StrFindNoCase(m_Adapter.description, maker) >= 0; };
    return names("nvidia") || names("radeon") || names("ati ");
}

Os::TextureFormat D3DTester::ChooseTextureFormat(const Os::DeviceCaps& caps)
{
    if (caps.Offers(Os::TextureFormat::A8R8G8B8))
        return Os::TextureFormat::A8R8G8B8;
    // Set before the second check, so it remains even if that one throws.
    m_strWarning = "A8R8G8B8 texture format not supported.";
    if (!caps.Offers(Os::TextureFormat::A4R4G4B4))
        throw TestException("A4R4G4B4 and A8R8G8B8 texture formats not supported.");
    return Os::TextureFormat::A4R4G4B4;
}

void D3DTester::RunBlendTests(TestCanvas& canvas)
{
    for (const BlendTest& test : kBlendTests) {
        canvas.Begin(test.blend);
        // The first square lays the ground in plain white light; the second is blended over it at
        // the same place.
        canvas.DrawTestImage(Square(test.firstPixels), 0, 0, kWhite);
        canvas.DrawTestImage(Square(test.secondPixels), 0, 0, test.secondColor);
        int wrongPixels = 0;
        const bool uniform = canvas.CopyPrimary().CheckUniform(test.expected, wrongPixels);
        // Wrong colours are checked first because they are fatal, while unevenness is only a
        // warning.
        if (wrongPixels > 0)
            throw TestException(test.failure);
        if (!uniform)
            m_strWarning = test.warning;
    }

    // Stripes that hang over the edge blur or slip if the device clips badly.
    D3DTestImage stripes = Square(0);
    stripes.FillStripes();
    canvas.Begin(Os::Blend::Alpha);
    // Two pixels hang over the left and top edges, so the device has to clip there. A mismatch
    // only warns and does not fail the card.
    canvas.DrawTestImage(stripes, -2, -2, kWhite);
    if (canvas.CopyPrimary().CountStripeMismatches() > 0)
        m_strWarning = "Clip problem detected.";
}

} // namespace Fw
