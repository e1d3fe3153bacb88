// Particle files: what they set, what a bad one does, and how a system emits over time.
#include "engine/particles.h"

#include "engine/sdl/sdl_backends.h"
#include "tests/engine/engine_fixture.h"

namespace engine::test {

namespace {

// Wrats the given keys and values in a one-dictionary plist, so a test spells out only the entries
// it is about.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>" + body + "</dict></plist>\n";
}

class ParticlesTest : public DirectorTest {
protected:
    TempAssets assets_;
    // The base fixture is set up first and torn down last, so the reader is installed and removed
    // while the base set-up still stands.
    void SetUp() override {
        DirectorTest::SetUp();
        setParticleFileReader(createXmlParticleFileReader());
        std::filesystem::create_directories(Assets::root() / "particles");
        assets_.svg("dot", 8, 8);
    }
    void TearDown() override {
        setParticleFileReader(nullptr);
        DirectorTest::TearDown();
    }
};

}  // namespace

TEST_F(ParticlesTest, ReadsTheEmitterSettings) {
    // The values cover each way a setting is written: text, integer, real, a flag given by its tag
    // alone, one component of a vector, and four numbers in one string, of which the second, 0.5,
    // is checked as startColor[1].
    assets_.write("particles/fire.plist",
                  plist("<key>picture</key><string>dot.png</string><key>maxParticles</key><integer>7</integer>"
                        "<key>emissionRate</key><real>12.5</real><key>gravityY</key><real>-3</real>"
                        "<key>startColor</key><string>1 0.5 0.25 1</string><key>additive</key><true/>"));
    auto ps = ParticleSystem::create("fire.plist");
    const ParticleSettings& s = ps->settings();
    EXPECT_EQ(s.picture, "dot.png");
    EXPECT_EQ(s.maxParticles, 7);
    EXPECT_FLOAT_EQ(s.emissionRate, 12.5f);
    EXPECT_FLOAT_EQ(s.gravity.y, -3);
    EXPECT_FLOAT_EQ(s.startColor[1], 0.5f);
    EXPECT_TRUE(s.additive);
}

TEST_F(ParticlesTest, AnUnreadableFileIsRefusedWithAReason) {
    // Each case breaks at another depth: the text is no XML, the XML holds no dictionary, the
    // value is no number, and the last key has nothing after it.
    const std::pair<const char*, std::string> cases[] = {
        {"not XML", "this is not a plist"},
        {"no dict", "<?xml version=\"1.0\"?><plist></plist>"},
        {"bad number", plist("<key>speed</key><real>fast</real>")},
        {"key without value", plist("<key>speed</key>")},
    };
    for (const auto& [what, bytes] : cases) {
        assets_.write("particles/bad.plist", bytes);
        // Fresh for each case, so a reason left by the case before cannot pass for this one's.
        ParticleSettings s;
        std::string error;
        EXPECT_FALSE(loadParticleSettings((Assets::root() / "particles/bad.plist").string(), s, error)) << what;
        EXPECT_FALSE(error.empty()) << what;
    }
}

// The engine reads no XML itself: a host without a reader gets a reason, not settings.
TEST_F(ParticlesTest, TheSettingsComeFromTheReaderTheHostInstalls) {
    // A reader hands over plain text for every value, numbers and flags alike; turning "7" into a
    // count and "1" into true is left to the engine.
    struct OneDictionary : ParticleFileReader {
        bool read(const std::filesystem::path&, Dictionary& out, std::string&) override {
            out = {{"maxParticles", "7"}, {"additive", "1"}};
            return true;
        }
    };
    // The file exists but is no plist, so the 7 below can come only from the installed reader.
    assets_.write("particles/any.plist", "read by the host's reader, not by the engine");
    setParticleFileReader(std::make_unique<OneDictionary>());
    EXPECT_EQ(ParticleSystem::create("any.plist")->settings().maxParticles, 7);
    EXPECT_TRUE(ParticleSystem::create("any.plist")->settings().additive);

    // The same file is now refused, and the reason must name the absent reader rather than the
    // file's content.
    setParticleFileReader(nullptr);
    ParticleSettings s;
    std::string error;
    EXPECT_FALSE(loadParticleSettings((Assets::root() / "particles/any.plist").string(), s, error));
    EXPECT_NE(error.find("no reader"), std::string::npos) << error;
}

TEST_F(ParticlesTest, EmitsAtItsRateUpToItsLimitAndStopsAfterItsDuration) {
    ParticleSettings s;
    s.picture = "dot.png";
    s.emissionRate = 30;
    s.maxParticles = 100;
    // Longer than the 2.5 seconds this test steps through, so no particle dies of age and the
    // count is the number emitted.
    s.lifespan = 10;
    s.duration = 1;
    auto ps = make<ParticleSystem>();
    ps->setSettings(s);
    scene_->addChild(ps.get());
    stepFrames(30);
    // 30 frames are half a second, and 30 a second for 0.5 seconds makes 15; the margin of 1
    // allows for a particle due right at a frame's edge.
    EXPECT_NEAR(static_cast<double>(ps->particleCount()), 15, 1);
    stepFrames(60);
    // 90 frames are 1.5 seconds, which would give 45 if emission went on; stopping at 1 second
    // leaves 30.
    EXPECT_NEAR(static_cast<double>(ps->particleCount()), 30, 1) << "no emission after the duration";
    s.maxParticles = 5;
    s.duration = -1;
    ps->setSettings(s);
    stepFrames(60);
    // The limit is now below both the 30 particles alive before and the 30 that another second
    // would emit, so exactly 5 shows that it holds against old and new ones alike.
    EXPECT_EQ(ps->particleCount(), 5u);
}

// Creation still returns a usable node, not null, so a scene can hold it and step it like any
// other system.
TEST_F(ParticlesTest, AMissingFileMakesASystemThatEmitsNothing) {
    auto ps = ParticleSystem::create("nowhere.plist");
    scene_->addChild(ps.get());
    stepFrames(60);
    EXPECT_EQ(ps->particleCount(), 0u);
}

}  // namespace engine::test
