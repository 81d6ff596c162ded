/*
 * Tests the program on itself: it reads the version note from its own executable, and patches its
 * own loaded data and checks that constants are read-only again afterwards. The library test loads
 * the C maths library by its full path and expects its bare name to fail.
 */
#include "platform/ProgramImage.h"

#include "platform/Files.h"
#include "platform/SharedLibrary.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <dlfcn.h>

OS_PRODUCT_VERSION("1.2.3 test");

namespace Os {
namespace {

const char kConstant[] = "before";
char g_Variable[] = "before";

TEST(ProgramImageTest, ReadsTheVersionNoteAndNothingElse)
{
    const Testing::TempFolder folder;
    // Enough for the ELF header but not for the whole file, so the reader meets a file that breaks
    // off.
    std::string start(200, '\0');
    InputFile("/proc/self/exe").ReadAt(0, start.data(), start.size());

    EXPECT_EQ(ReadProductVersion("/proc/self/exe"), "1.2.3 test");
    EXPECT_EQ(ReadProductVersion("/bin/sh"), "");
    EXPECT_EQ(ReadProductVersion(folder.Write("cut short", start)), "");
    EXPECT_EQ(ReadProductVersion(folder.Path("missing")), "");
}

TEST(ProgramImageTest, PatchesLoadedSegmentsAndRestoresTheirProtection)
{
    const auto holdsConstant = [](std::span<const char> run) {
        // The function objects order pointers into unrelated objects, which the plain operators do
        // not promise.
        return std::less_equal()(run.data(), +kConstant) && std::less()(+kConstant, run.data() + run.size());
    };
    EXPECT_EQ(std::ranges::count_if(LoadedSegments(), holdsConstant), 1);

    // Volatile makes the compiler read the memory again instead of assuming "before". Patching
    // from the second letter gives "bXYore".
    for (const volatile char* text : {kConstant, static_cast<const char*>(g_Variable)}) {
        EXPECT_TRUE(PatchProgramImage(const_cast<const char*>(text + 1), std::string_view("XY")));
        EXPECT_EQ((std::string{text[0], text[1], text[2], text[3]}), "bXYo");
    }
    *static_cast<volatile char*>(g_Variable) = 'w';
    // The write runs in a child process, which has to die of it.
    EXPECT_DEATH(*const_cast<volatile char*>(kConstant) = 'w', "");

    const char onStack = 0;
    EXPECT_FALSE(PatchProgramImage(&onStack, std::string_view("X")));
}

TEST(SharedLibraryTest, LoadsTheNamedFileAndSearchesNowhere)
{
    // Asks the loader where cbrt comes from, since the library's folder differs between systems.
    Dl_info maths{};
    ASSERT_TRUE(dladdr(dlsym(RTLD_DEFAULT, "cbrt"), &maths));

    const SharedLibrary library(maths.dli_fname);
    ASSERT_TRUE(library);
    EXPECT_DOUBLE_EQ(library.Find<double(double)>("cbrt")(8), 2);
    EXPECT_EQ(library.Find<void()>("StartEditor"), nullptr);

    const SharedLibrary byNameAlone("libm.so.6");
    EXPECT_FALSE(byNameAlone);
    EXPECT_EQ(byNameAlone.Find<double(double)>("cbrt"), nullptr);
}

} // namespace
} // namespace Os
