// Stands in for libFuzzer's main: runs a fuzz target once over every file of a folder.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv)
{
    int replayed = 0;
    std::error_code error;
    // A target may change the working folder.
    const auto folder = std::filesystem::absolute(argc == 2 ? argv[1] : "", error);
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::printf("%s\n", entry.path().c_str());
        std::fflush(stdout);
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<uint8_t> input(std::istreambuf_iterator<char>(file), {});
        LLVMFuzzerTestOneInput(input.data(), input.size());
        ++replayed;
    }
    if (replayed == 0)
        std::fprintf(stderr, "usage: %s FOLDER (which must hold at least one input)\n", argv[0]);
    return replayed == 0;
}
