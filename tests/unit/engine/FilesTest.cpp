// Asset lookup: what a name resolves to, what a change of the search folders does to it, and
// pictures whose header is not to be trusted.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlFonts.h"
#include "engine/backends/sdl/SdlSoftwareTarget.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Files.h"
#include "support/EngineTestSupport.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Two fresh asset folders, "a" and "b", below a temporary root.
class FilesTest : public ::testing::Test {
protected:
    // The search list starts with "a" alone. "b" exists on disk but is not looked into until a
    // test adds it. mkdtemp writes the final name over the six X in place, so it needs the
    // string's own writable buffer. The ASSERT leaves SetUp at once, before files is given a root.
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "nekoniwa-files-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(tmpl.data()));
        root = tmpl;
        fs::create_directories(root / "a");
        fs::create_directories(root / "b");
        files.setRoot(root.string());
        files.addSearchPath("a");
        // The sink captures this fixture, so TearDown has to take it away before the fixture and
        // its vector are gone.
        setLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        setLogSink({});
        // The Director outlives each test, while its services may hold a pointer to this fixture's
        // files. Both are cleared here, so the next test does not start with a pointer to a dead
        // object.
        Director::instance().reset();
        Director::instance().services() = {};
        fs::remove_all(root);
    }
    void copyPicture(const std::string& folder, const std::string& name) {
        fs::copy_file(NEKONIWA_TEST_DATA "/res/pics/box40x60.png", root / folder / name);
    }
    // The 40 × 60 test picture with the size in its header changed to width × height.
    void writeLyingPicture(const std::string& name, uint32_t width, uint32_t height) {
        std::ifstream in(NEKONIWA_TEST_DATA "/res/pics/box40x60.png", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A PNG starts with 8 signature bytes, then 4 of chunk length and 4 of chunk type, so the
        // width stands at bytes 16 to 19 and the height at 20 to 23, highest byte first. 60000 is
        // 0xEA60 and becomes 00 00 EA 60. The checksum and the pixel data stay those of the 40 ×
        // 60 picture.
        for (int i = 0; i < 4; ++i) {
            bytes[size_t(16 + i)] = char(width >> (24 - 8 * i));
            bytes[size_t(20 + i)] = char(height >> (24 - 8 * i));
        }
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before anyone reads it.
        std::ofstream(root / "a" / name, std::ios::binary) << bytes;
    }
    fs::path root;
    Files files;
    std::vector<std::string> logged;
};

}  // namespace

TEST_F(FilesTest, AChangeOfTheSearchFoldersIsSeen) {
    copyPicture("b", "cat.png");
    // Asking before "b" is added matters: a miss that was remembered past addSearchPath would make
    // the lookups below fail.
    EXPECT_TRUE(files.fullPath("cat.png").empty());
    EXPECT_FALSE(files.pictureSize("cat.png"));
    files.addSearchPath("b");
    EXPECT_EQ(files.fullPath("cat.png"), (root / "b" / "cat.png").string());
    EXPECT_EQ(files.pictureSize("cat.png"), (Size{40, 60}));

    // What was found is remembered for this set of folders, even once the file is gone…
    fs::remove(root / "b" / "cat.png");
    // "a" stands before "b" in the search order, so a fresh search would now answer with this
    // copy. Getting the path in "b" shows that the answer came from memory.
    copyPicture("a", "cat.png");
    EXPECT_EQ(files.fullPath("cat.png"), (root / "b" / "cat.png").string());
    // …and forgotten when the folders or the root change.
    files.addSearchPath("c");
    // No folder "c" was ever made, so it is the call itself that drops the remembered paths, not a
    // new find.
    EXPECT_EQ(files.fullPath("cat.png"), (root / "a" / "cat.png").string());
    EXPECT_EQ(files.pictureSize("cat.png"), (Size{40, 60}));
    fs::remove(root / "a" / "cat.png");
    // The size is remembered as well: the file is already gone, and 40 × 60 still comes back.
    EXPECT_EQ(files.pictureSize("cat.png"), (Size{40, 60}));
    // The root is set to the value it already has, and that alone is enough to forget.
    files.setRoot(root.string());
    EXPECT_TRUE(files.fullPath("cat.png").empty());
    EXPECT_EQ(files.pictureProblem("cat.png"), "not found");
}

TEST_F(FilesTest, APictureIsUsableOnlyWithASaneHeader) {
    copyPicture("a", "good.png");
    writeLyingPicture("huge.png", 60000, 60000);
    // One pixel over the limit on one side only, while edge.png lies exactly on it on both: the
    // limit itself is still allowed.
    writeLyingPicture("wide.png", Files::kMaxPictureSide + 1, 10);
    writeLyingPicture("edge.png", Files::kMaxPictureSide, Files::kMaxPictureSide);
    writeLyingPicture("empty.png", 0, 60);
    // These words are 38 bytes, long enough to reach past the size fields, so the content is what
    // rules the file out. short.png begins like a PNG but ends after 4 bytes, before any size.
    std::ofstream(root / "a" / "text.png") << "this is no picture at all, only words.";
    std::ofstream(root / "a" / "short.png") << "\x89PNG";
    struct Case {
        const char* name;
        std::optional<Size> size;
        const char* problem;
    };
    const Case cases[] = {
        {"good.png", Size{40, 60}, ""},
        {"edge.png", Size{4096, 4096}, ""},
        {"huge.png", std::nullopt, "is refused: "},
        {"wide.png", std::nullopt, "claims 4097 x 10 pixels, more than 4096 on a side"},
        {"empty.png", std::nullopt, "is not a PNG picture"},
        {"text.png", std::nullopt, "is not a PNG picture"},
        {"short.png", std::nullopt, "is not a PNG picture"},
        {"gone.png", std::nullopt, "not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files.pictureSize(c.name), c.size);
        std::string problem = files.pictureProblem(c.name);
        // An empty text is found in every string, so the check below cannot fail for a usable
        // picture. This one makes sure that such a picture has no problem reported at all.
        EXPECT_EQ(problem.empty(), *c.problem == '\0');
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
}

// The names are ones no other test makes a sprite of: a picture is warned about once a process.
TEST_F(FilesTest, ABadPictureIsOneTrueLineAndAnEmptySprite) {
    writeLyingPicture("huge.png", 60000, 60000);
    std::ofstream(root / "a" / "words.png") << "words";
    Director::instance().services().files = &files;
    Scene* scene = enginetest::runScene();
    // "huge.png" comes twice on purpose: four sprites are made, but only three lines may be
    // logged.
    for (const char* name : {"huge.png", "words.png", "gone.png", "huge.png"}) {
        Sprite* s = Node::make<Sprite>(name);
        scene->addChild(s);
        EXPECT_EQ(s->contentSize(), (Size{0, 0})) << name;
    }
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_NE(logged[0].find("\"huge.png\" is refused: "), std::string::npos) << logged[0];
    EXPECT_NE(logged[1].find("\"words.png\" is not a PNG picture"), std::string::npos);
    EXPECT_NE(logged[2].find("\"gone.png\" not found"), std::string::npos);
    DrawList list;
    Director::instance().buildDrawList(list);
    // All four sprites are in the scene, yet a sprite without a usable picture adds no draw
    // command.
    EXPECT_TRUE(list.empty());
}

TEST_F(FilesTest, TheRendererDoesNotDecodeAPictureWhoseHeaderClaimsTooMuch) {
    writeLyingPicture("huge.png", 60000, 60000);
    SdlFonts fonts;
    SdlSoftwareTarget target(files, fonts);
    DrawCommand c;
    c.content = "huge.png";
    c.corners = {Vec2{0, 0}, Vec2{640, 0}, Vec2{640, 1136}, Vec2{0, 1136}};
    // The command goes straight to the target without a Sprite, so the refusal has to come from
    // the drawing side. At 4 bytes a pixel, 60000 × 60000 would decode to 14.4 billion bytes.
    target.render({c});
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("\"huge.png\" is refused: "), std::string::npos) << logged[0];
    // Black is mapped through the surface's own format, so the comparison does not depend on the
    // order of the colour channels. Reading the pixels as Uint32 needs a format of 4 bytes a
    // pixel.
    Uint32 black = SDL_MapRGBA(target.surface()->format, 0, 0, 0, 255);
    EXPECT_EQ(static_cast<Uint32*>(target.surface()->pixels)[0], black);
}
