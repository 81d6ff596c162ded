/*
 * Tests two stages of sound loading: finding the samples inside a WAV image, and the cache that
 * keeps loaded sounds by name. The cache tests put files into the rig, then Load asks for a name
 * and looks it up at a given time, which also counts for eviction.
 */
#include "framework/media/sound/SoundDataCache.h"

#include "tests/support/SoundRig.h"

#include <gtest/gtest.h>

using namespace Testing;
using namespace std::string_literals;

namespace {

TEST(WavHeaderTest, SearchesFourChunksAndNeverLeavesTheImage)
{
    const std::string start = BytesOf(MakeWavHeader(kMono, 0)).substr(0, 36);
    const std::string list = "LIST\2\0\0\0xy"s;
    const std::string data = "data\4\0\0\0abcd"s;
    // dataSize is the size the chunk claims, samples what the file really holds: the cut file
    // claims 0xFFFFFFFF and yields pq. In 32 bits 0xFFFFFFF8 plus the 8 of the chunk header would
    // be 0 and lead back to the same chunk.
    const struct {
        const char* what;
        std::string file;
        uint32_t dataSize;
        std::string samples;
    } cases[] = {
        {"plain", start + data + list, 4, "abcd"},
        {"the fourth chunk", start + list + list + list + data, 4, "abcd"},
        {"the fourth is taken whatever it is", start + list + list + list + list + data, 2, "xy"},
        {"cut short", start + "data\xFF\xFF\xFF\xFFpq", 0xFFFFFFFF, "pq"},
        {"a size that would wrap round", start + "LIST\xF8\xFF\xFF\xFF" + data, 0xFFFFFFF8, ""},
        {"no data", start + list, 2, ""},
        {"no whole header", start, 0, ""},
    };
    for (const auto& c : cases) {
        const auto samples = WavHeader::FindSamples(AsBytes(c.file));
        EXPECT_EQ(WavHeader::Parse(AsBytes(c.file)).dataSize, c.dataSize) << c.what;
        EXPECT_EQ(std::string(samples.begin(), samples.end()), c.samples) << c.what;
    }
}

struct SoundDataCacheTest : testing::Test, SoundRig {
    const SoundData* Load(const char* name, double now = 0)
    {
        cache.LoadSoundData(name, now);
        return cache.Find(name, now);
    }

    SoundDataCache cache;
};

TEST_F(SoundDataCacheTest, PrefersWavWhateverWasAskedAndMindsCase)
{
    // A sample is two bytes, so 20 stands for the WAV and 60 for bell.ogg.
    AddFile("a.b/door.wav", MakeWav(Samples(10)));
    AddFile("a.b/door.ogg", MakeOgg(Samples(20)));
    AddFile("a.b/bell.ogg", MakeOgg(Samples(30)));

    EXPECT_EQ(Load("a.b\\door.ogg")->header.dataSize, 20u);
    EXPECT_EQ(Load("a.b\\bell.wav")->header.dataSize, 60u);
    EXPECT_EQ(Load("a.b\\bell")->header.dataSize, 60u);
    EXPECT_NE(Load("a.b\\DOOR.ogg"), Load("a.b\\door.ogg"));
    EXPECT_EQ(Load("a.b\\gong.wav"), nullptr);
}

TEST_F(SoundDataCacheTest, ShortFilesAndAbsurdSizesCountAsMissing)
{
    WavHeader header = MakeWavHeader(kMono, 0);
    AddFile("short.ogg", BytesOf(header).substr(1));
    EXPECT_EQ(Load("short.ogg"), nullptr);
    for (const uint32_t size : {0xFFFFFFF0u, 0x70000000u}) {
        header.riffSize = size;
        AddFile("huge.ogg", BytesOf(header));
        EXPECT_EQ(Load("huge.ogg"), nullptr);
    }
}

TEST_F(SoundDataCacheTest, EvictsByLastLookupOnceOverBudget)
{
    // At two fifths of the budget each, two sounds fit and a third makes six fifths. The names
    // big.1 to big.4 all lead to big.ogg but are kept apart.
    AddFile("big.ogg", BytesOf(MakeWavHeader(kMono, SoundDataCache::kBudget * 2 / 5)));
    Load("big.1", 1);
    Load("big.2", 2);
    Load("big.3", 3);
    EXPECT_GT(cache.TotalBytes(), SoundDataCache::kBudget);

    // This lookup at 4 leaves big.2 as the oldest. Dropping it brings the total down to four
    // fifths before big.4 is added, so big.3 can stay.
    Load("big.1", 4);
    Load("big.4", 5);
    EXPECT_FALSE(cache.Find("big.2", 6));
    EXPECT_TRUE(cache.Find("big.1", 6) && cache.Find("big.3", 6) && cache.Find("big.4", 6));
}

} // namespace
