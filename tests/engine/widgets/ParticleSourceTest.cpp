/*
 * Checks the particle emitter by itself and then the widget that draws its particles. The emitter
 * tests pass in settings and times directly and count particles or read their spawn points. The
 * widget tests mostly go through DrawOneAt, which lets a single particle be born and draws it at a
 * chosen age, so that place, size and colour can be worked out by hand. Minimum and maximum are
 * set equal where chance would disturb the result.
 */
#include "engine/widgets/hxParticleSource.h"
#include "framework/base/Random.h"
#include "tests/engine/EngineTest.h"

#include <cmath>
#include <set>

namespace {

using namespace Testing;

// How many particles live after the emitter was advanced to each of these times.
size_t CountAfter(const hxEmitterSettings& settings, const std::vector<float>& times, float startDelay = 0)
{
    // The start delay is set before the first call to Advance, since that call starts the
    // emitter's clock.
    hxParticleEmitter emitter;
    emitter.SetStartDelay(startDelay);
    for (const float time : times)
        emitter.Advance(settings, time);
    return emitter.GetParticles().size();
}

hxEmitterSettings Steady(float birthRate, float lifeTime)
{
    hxEmitterSettings settings;
    settings.birthRate = birthRate;
    settings.lifeTime = {lifeTime, lifeTime};
    return settings;
}

TEST(ParticleEmitter, KeepsItsRate)
{
    // The first call gives no particles at all. Steps of 0.07 seconds are worth 0.7 of a particle,
    // and five of them make 3.5, so 3. After the long gap a life of 2.05 seconds allows 20
    // particles and not 4950. At half a particle a second, one life of 2.1 seconds would allow
    // just 1, yet 2 are expected. With the delay, 5 is what the 0.55 seconds since the call at 6.5
    // give; the 0.45 since the delay ran out at 6.6 would give 4.
    EXPECT_EQ(CountAfter(Steady(10, 9), {5}), 0u) << "no burst for the time before";
    EXPECT_EQ(CountAfter(Steady(10, 9), {5, 5.07f, 5.14f, 5.21f, 5.28f, 5.35f}), 3u) << "remainders carry over";
    EXPECT_EQ(CountAfter(Steady(10, 0), {5, 6, 7}), 0u);
    EXPECT_EQ(CountAfter(Steady(0, 9), {5, 6, 7}), 0u);
    EXPECT_EQ(CountAfter(Steady(10, 2.05f), {5, 500}), 20u) << "catches up by one life";
    EXPECT_EQ(CountAfter(Steady(0.5f, 2.1f), {5, 500}), 2u) << "a slow one by more";
    EXPECT_EQ(CountAfter(Steady(10, 9), {5, 6, 6.5f, 7.05f}, 1.6f), 5u) << "waits for its delay";
    EXPECT_NEAR(CountAfter(Steady(1000, 9), {100'000, 100'001}), 1000, 1) << "after a day and more";
    EXPECT_EQ(CountAfter(Steady(1e30f, 9), {5, 6}), hxParticleEmitter::kMostParticles);
}

TEST(ParticleEmitter, TheDeadGoOverAFewCalls)
{
    hxParticleEmitter emitter;
    emitter.Advance(Steady(10, 1), 5);
    // 0.85 seconds at 10 a second make 8 particles. At time 9 they are all dead, and the calls
    // below leave 4, 2, 1 and 0: half of the rest, rounded down. Their birth rate of 0 keeps new
    // ones out of the count.
    emitter.Advance(Steady(10, 1), 5.85f);
    for (const size_t left : {4, 2, 1, 0}) {
        emitter.Advance(Steady(0, 1), 9);
        EXPECT_EQ(emitter.GetParticles().size(), left);
    }
}

TEST(ParticleEmitter, SpawnsInARingOrAlongTheSourcesWay)
{
    // The settings come by value, so the source's move of 1000 does not add up from one use to the
    // next. The move lies between the two calls because the particles are born in the second.
    const auto spawnPoints = [](hxEmitterSettings settings) {
        hxParticleEmitter emitter;
        emitter.Advance(settings, 1);
        settings.source.x += 1000;
        emitter.Advance(settings, 2);
        std::vector<TPoint> points;
        for (const hxParticle& particle : emitter.GetParticles())
            points.push_back(particle.spawn);
        return points;
    };
    hxEmitterSettings settings = Steady(4, 9);
    EXPECT_EQ(spawnPoints(settings), std::vector(3, TPoint{1000, 0}));
    // The source covers 1000 pixels in a second and 4 particles are due in it, so continuous
    // births lie 250 apart. Without this setting they share the place the source has reached.
    settings.continuous = true;
    EXPECT_EQ(spawnPoints(settings), (std::vector<TPoint>{{0, 0}, {250, 0}, {500, 0}}));

    // Linked spawn points are relative to the source, which is why the distances below are
    // measured from (0, 0) in spite of its move. The high rate brings the nearest and farthest
    // points close to the ring's edges. A ring of 10 in a radius of 50 starts at 40; a thickness
    // greater than the radius puts the particles on the rim.
    settings.linked = true;
    settings.birthRate = 500;
    settings.radius = 50;
    for (const auto& [thickness, innerRadius] : {std::pair(10, 40), std::pair(60, 50)}) {
        settings.ringThickness = thickness;
        std::set<double> distances;
        for (const TPoint point : spawnPoints(settings))
            distances.insert(std::hypot(point.x, point.y));
        EXPECT_NEAR(*distances.begin(), innerRadius, 1.5);
        EXPECT_NEAR(*distances.rbegin(), 50, 0.5);
    }
}

struct ParticleSource : EngineTest {
    ParticleSource()
    {
        // The extra width shifts the scene by (1360 - 1024) / 2 = 168, so SourceX 400 appears at
        // 568.
        Restart({.width = 1360});
        WriteImage("spark.png", 16, 16, {Argb::kWhite});
    }

    // One particle of 20 pixels that lives for 4 seconds, born at the window's (568, 300), `age` seconds later.
    Frame DrawOneAt(float age, const Properties& properties, const Properties& afterBirth = {})
    {
        Layouts().DeleteWidget("w");
        source = &dynamic_cast<hxParticleSource&>(Add("Particle Source", "w",
                                                      {{"Image", "spark"},
                                                       {"SourceX", "400"},
                                                       {"SourceY", "300"},
                                                       {"size_min", "20"},
                                                       {"size_max", "20"},
                                                       {"t_min", "4"},
                                                       {"t_max", "4"},
                                                       {"ParticleBirthSpeed", "1"}}));
        Set(*source, properties);
        // This draw starts the clock and the one after 1001 ms bears the particle. Setting the
        // birth speed to 0 then keeps it the only one, unless `afterBirth`, which is applied
        // later, raises it again.
        Draw();
        Wait(1001);
        Draw();
        Set(*source, {{"ParticleBirthSpeed", "0"}});
        Set(*source, afterBirth);
        Wait(uint32_t(age * 1000));
        return Draw();
    }

    hxParticleSource* source = nullptr;
};

TEST_F(ParticleSource, PlaceAndSizeFollowFromTheAge)
{
    // Gravity moves by half of g * t * t: 50 * 4 / 2 = 100 pixels down, or left at an angle of 90.
    // Sizes run from minimum to maximum over the life, 20 to 60 being 40 halfway; a middle size of
    // 100 has fallen to 60 at three quarters. An angular speed of 0.125 is an eighth of a turn
    // after a second, which widens the square to 20 * 1.41 = 28. At 4.1 seconds the life of 4 is
    // over.
    const struct {
        float age;
        Properties properties;
        TRect bounds;
    } cases[] = {
        {1, {}, {558, 290, 20, 20}},
        {2, {{"gravity", "50"}}, {558, 390, 20, 20}},
        {2, {{"gravity", "50"}, {"gravity_angle", "90"}}, {458, 290, 20, 20}},
        {2, {{"size_max", "60"}}, {548, 280, 40, 40}},
        {3, {{"size_middle", "100"}}, {538, 270, 60, 60}},
        {1, {{"angular_min", "0.125"}, {"angular_max", "0.125"}}, {554, 286, 28, 28}},
        {1, {{"AnimScale", "2"}, {"OffsetLeft", "99"}}, {548, 280, 40, 40}},
        {1, {{"AnimScale", "0.9"}, {"OffsetLeft", "-400"}, {"OffsetTop", "10"}}, {602, 309, 18, 18}},
        {4.1f, {}, {}},
    };
    for (const auto& [age, properties, bounds] : cases)
        EXPECT_TRUE(Resembles(DrawOneAt(age, properties).BoundsOfDrawing(), bounds))
            << testing::PrintToString(properties);

    EXPECT_EQ(DrawOneAt(1, {}, {{"SourceX", "500"}}).BoundsOfDrawing().x, 558);
    EXPECT_EQ(DrawOneAt(1, {{"Linked", "1"}}, {{"SourceX", "500"}}).BoundsOfDrawing().x, 658);
}

TEST_F(ParticleSource, TravelIsMirroredAgainstTheSpawnOffset)
{
    // The seed fixes the random direction and has to be set before the particle is born. In 2
    // seconds it travels 60 * 2 + 40 * 4 / 2 = 200 pixels, as far as its spawn point lies from the
    // source. Sideways the two add up to 400, while up and down they cancel, so y stays at 290.
    Fw::SeedRand(2000);
    const TRect bounds = DrawOneAt(2, {{"SourceR", "200"},
                                       {"velocity_min", "60"},
                                       {"velocity_max", "60"},
                                       {"accel_min", "40"},
                                       {"accel_max", "40"}})
                             .BoundsOfDrawing();
    const hxVec2 direction = source->GetParticles()[0].direction;
    // With a direction close to level, the cancelling in y would prove nothing.
    ASSERT_GT(std::abs(direction.y), 0.1f);
    EXPECT_TRUE(Resembles(bounds, {558 + int(direction.x * 400), 290, 20, 20}));
}

TEST_F(ParticleSource, OnlyTurningParticlesOfLayerZeroFollowTheZoom)
{
    // The particle at (568, 300) is (100, 50) from the zoom's centre; doubled, that puts it at
    // (668, 350), still 20 pixels in size. One turn a second leaves it upright after one second,
    // so its bounds do not grow.
    Set(Screen(), {{"Scale", "2"}, {"ScalePointX", "468"}, {"ScalePointY", "250"}});
    const Properties spinning{{"angular_min", "1"}, {"angular_max", "1"}};
    EXPECT_TRUE(Resembles(DrawOneAt(1, {}).BoundsOfDrawing(), {558, 290, 20, 20}));
    EXPECT_TRUE(Resembles(DrawOneAt(1, spinning).BoundsOfDrawing(), {658, 340, 20, 20}));
    EXPECT_TRUE(Resembles(DrawOneAt(1, spinning, {{"Layer", "3"}}).BoundsOfDrawing(), {558, 290, 20, 20}));
}

TEST_F(ParticleSource, ColourKeysLieAQuarterOfTheLifeApart)
{
    // With a life of 4 seconds the keys lie at 0, 1, 2 and 3 seconds, whatever their names
    // suggest. Half a second is midway between red and green. Opaque 0.75 gives a quarter of the
    // strength at 2 seconds and full strength at 3, where AnimColor halves the red of the yellow.
    const Properties keys{
        {"Color000", "0xFFFF0000"}, {"Color033", "0xFF00FF00"}, {"Color066", "0xFF0000FF"}, {"Color100", "0xFFFFFF00"}};
    EXPECT_TRUE(Resembles(DrawOneAt(0.5f, keys).At(568, 300), 0x7F7F00));
    EXPECT_TRUE(Resembles(DrawOneAt(2, keys, {{"Opaque", "0.75"}}).At(568, 300), 0x00003F));
    EXPECT_TRUE(
        Resembles(DrawOneAt(3, keys, {{"Opaque", "0.75"}, {"AnimColor", "0xFF80FFFF"}}).At(568, 300), 0x80FF00));
}

TEST_F(ParticleSource, RunsOnlyWhileDrawnAndCanStartFullyGrown)
{
    auto& snow = dynamic_cast<hxParticleSource&>(
        Add("Particle Source", "snow", {{"FillScreen", "1"}, {"t_min", "20"}, {"t_max", "20"}, {"Visible", "0"}}));
    Draw();
    EXPECT_EQ(snow.GetParticles().size(), 0u);
    snow.Show();
    Draw();
    Draw();
    // No Wait lies between the draws, so this many particles cannot come from births at the normal
    // pace.
    EXPECT_NEAR(snow.GetParticles().size(), 130, 1);
    EXPECT_EQ(WidgetAt(500, 300), "Screen");
}

TEST_F(ParticleSource, AParticleWithoutALifeIsNotDrawn)
{
    // Lives are drawn from -1e9 to 4, so practically all of them are negative. The check at the
    // end shows that such particles do exist and are merely not drawn.
    EXPECT_EQ(DrawOneAt(0, {{"t_min", "-1e9"}}, {{"ParticleBirthSpeed", "5000"}}).BoundsOfDrawing(), TRect{});
    Wait(100);
    EXPECT_EQ(Draw().BoundsOfDrawing(), TRect{});
    EXPECT_FALSE(source->GetParticles().empty());
}

} // namespace
