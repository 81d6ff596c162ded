/*
 * Writes settings through one store and reads them through a second on the same file, as a later
 * run would. One test covers exact bytes, case and erasing; the other a damaged file and an
 * impossible path.
 */
#include "platform/SettingsStore.h"

#include "platform/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace Os {
namespace {

TEST(SettingsStoreTest, KeepsAnyBytesBetweenRunsAndIgnoresCase)
{
    const Testing::TempFolder home;
    const std::string file = home.Path("not/yet/registry.txt");
    // The leading %41 must come back as three characters, not as an A, and the loop adds every
    // byte value, tab, newline and zero included.
    Setting everyByte{SettingType{77}, "%41"};
    for (int byte = 255; byte >= 0; --byte)
        everyByte.bytes += static_cast<char>(byte);

    SettingsStore first(file);
    ASSERT_TRUE(first.Write("SOFTWARE\\Game", "Volume", Setting::FromNumber(1)));
    ASSERT_TRUE(first.Write("software\\game\\", "VOLUME", Setting::FromNumber(0xF1020304)));
    ASSERT_TRUE(first.Write("SOFTWARE\\Game\\Sub", "Volume", Setting::FromString("")));
    ASSERT_TRUE(first.Write("SOFTWARE", "odd\tname\n", everyByte));

    SettingsStore second(file);
    const Setting volume = second.Read("Software\\Game", "volume").value();
    EXPECT_EQ(volume.bytes, "\x04\x03\x02\xF1");
    EXPECT_EQ(volume.AsNumber(), 0xF1020304);
    EXPECT_EQ(volume.AsString(), std::nullopt);
    EXPECT_EQ(second.Read("SOFTWARE", "odd\tname\n"), everyByte);

    EXPECT_TRUE(second.Erase("SOFTWARE\\GAME", "volume"));
    // The erase went through second, so first must not answer from what it wrote itself.
    EXPECT_EQ(first.Read("SOFTWARE\\Game", "Volume"), std::nullopt);
    EXPECT_EQ(first.Read("SOFTWARE\\Game\\Sub", "Volume"), Setting::FromString(""));
}

TEST(SettingsStoreTest, SkipsDamagedLinesAndReportsAFailedWrite)
{
    const Testing::TempFolder home;
    const std::string file =
        home.Write("registry.txt", "\nrubbish\nKey\tBad\tx\t1\nKey\tShort\t4\t%01\nKey\tGood\t1\t5%z %4");
    const SettingsStore store(file);
    EXPECT_EQ(store.Read("Key", "Bad"), std::nullopt);
    // A number needs four bytes and this line holds one, so the setting is there but AsNumber
    // gives nothing.
    EXPECT_EQ(store.Read("Key", "Short").value().AsNumber(), std::nullopt);
    EXPECT_EQ(store.Read("Key", "Good").value().AsString(), "5%z %4");

    EXPECT_FALSE(SettingsStore(file + "/below a file").Write("Key", "Name", Setting::FromNumber(1)));
}

} // namespace
} // namespace Os
