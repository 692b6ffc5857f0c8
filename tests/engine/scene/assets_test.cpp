#include "engine/scene/assets.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/content_arrival.hpp"
#include "tests/engine/scene/scene_test_support.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/Media.hpp"
#include "tests/support/SourceTree.hpp"

namespace {

using scene_test::BigNote;
using scene_test::Note;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

using oldhouse_test::pngOf;

// Gives an empty vector when the file cannot be opened, so callers that rely on the bytes check
// for that.
std::vector<std::uint8_t> fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// 16-bit PCM with an extra chunk before the samples, as many editors write.
std::vector<std::uint8_t> wavOf(int channels, int rate, int frames) {
    oldhouse_test::Wav wav;
    wav.channels = channels;
    wav.rate = rate;
    wav.frames = frames;
    wav.extraChunk = true;
    return wav.bytes();
}

class AssetsTest : public ::testing::Test {
  protected:
    // Members are built in the order they are declared, so the folder and the registry exist
    // before the store receives them, and they are destroyed after it. The types are registered
    // here, ahead of any load a test makes.
    AssetsTest() : assets(registry, content.root()) { scene_test::registerTestTypes(registry); }

    oldhouse_test::TempContent content;
    engine::TypeRegistry registry;
    engine::Assets assets;
    engine::Problems problems;
};

TEST_F(AssetsTest, SpritesAreDecodedOnceAndShared) {
    // Six RGBA pixels. The faint ones, such as 1, 2, 3 with alpha 4, would come back changed if
    // colours were multiplied by their alpha.
    const std::vector<std::uint8_t> px = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0,  255, 255,
                                          1,   2, 3, 4,   5, 6,   7, 8,   9, 10, 11,  12};
    content.writeBytes("art/tile.png", pngOf(3, 2, px));
    auto a = assets.load<engine::Sprite>("art/tile.png", problems);
    ASSERT_TRUE(a) << problems.format();
    // The size comes from the header; the pixels are decoded when first asked for, once.
    EXPECT_EQ(a->width, 3);
    EXPECT_EQ(a->height, 2);
    EXPECT_FALSE(a->decoded());
    const std::span<const std::uint8_t> first = a->pixels();
    EXPECT_TRUE(a->decoded());
    EXPECT_THAT(first, ElementsAreArray(px));
    // The same address shows that the second call hands out the first buffer and does not decode
    // into a new one.
    EXPECT_EQ(a->pixels().data(), first.data());
    // Three by two pixels give 0.03 by 0.02, a hundred pixels to one unit.
    EXPECT_EQ(a->size(), engine::Vec2(0.03f, 0.02f));
    EXPECT_EQ(a->pivot, engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(a->path, "art/tile.png");

    // The same path, however written, is the same asset.
    auto b = assets.load<engine::Sprite>("./art//tile.png", problems);
    EXPECT_EQ(a, b);
    EXPECT_EQ(assets.size(), 1u);
    EXPECT_EQ(assets.pathOf(a.get()), "art/tile.png");

    // Handles already given out turn false. Loading the path again makes a new asset, which the
    // old handles must not equal.
    assets.unload("art/tile.png");
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    auto c = assets.load<engine::Sprite>("art/tile.png", problems);
    ASSERT_TRUE(c);
    EXPECT_NE(a, c);
}

// A picture decoded ahead on another thread gives what decoding when drawn gives, and one that
// does not decode fails as it would there.
TEST_F(AssetsTest, PicturesDecodedAheadAreTheSameWhenDrawn) {
    std::vector<std::uint8_t> px(64 * 48 * 4);
    // Wraps at 256, so byte 37 is 259 - 256 = 3. All 256 values come up before the pattern
    // repeats, so shifted or swapped pixels would show.
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>(i * 7);
    content.writeBytes("art/room.png", pngOf(64, 48, px));
    const auto png = pngOf(3, 2, std::vector<std::uint8_t>(3 * 2 * 4, 200));
    // A PNG ends with a 12-byte end chunk, so this drops that and eight bytes of the chunk before
    // it. The header with the size stays whole.
    content.writeBytes("art/cut.png", {png.begin(), png.end() - 20});
    auto room = assets.load<engine::Sprite>("art/room.png", problems);
    auto cut = assets.load<engine::Sprite>("art/cut.png", problems);
    ASSERT_TRUE(room && cut) << problems.format();

    room->prefetch();
    room->prefetch();  // once is enough
    cut->prefetch();
    // Nothing here waits for the other thread, so pixels has to give the whole picture whether the
    // early decoding is finished, under way or not yet begun.
    EXPECT_THAT(room->pixels(), ElementsAreArray(px));
    EXPECT_TRUE(room->decoded());
    std::string why;
    // A failure met ahead of time is not lost: asking to decode still fails and still gives a
    // reason.
    EXPECT_FALSE(cut->decode(&why));
    EXPECT_FALSE(why.empty());
    EXPECT_TRUE(cut->pixels().empty());

    // Let go and fetched again; and a picture going away while it is being decoded.
    room->releasePixels();
    EXPECT_FALSE(room->decoded());
    room->prefetch();
    EXPECT_THAT(room->pixels(), ElementsAreArray(px));
    room->releasePixels();
    room->prefetch();
    assets.unload("art/room.png");
    EXPECT_FALSE(room);
}

TEST_F(AssetsTest, AudioClipsKnowTheirLength) {
    content.writeBytes("sounds/click.wav", wavOf(2, 8000, 4000));
    auto wav = assets.load<engine::AudioClip>("sounds/click.wav", problems);
    ASSERT_TRUE(wav) << problems.format();
    // 4000 frames at 8000 a second make half a second. The two channels do not double it, because
    // a frame holds one sample for each channel.
    EXPECT_FLOAT_EQ(wav->length, 0.5f);
    EXPECT_EQ(wav->channels, 2);
    EXPECT_EQ(wav->frequency, 8000);
    // The clip keeps the whole file, header and extra chunk included, not just the samples.
    EXPECT_EQ(wav->bytes().size(), wavOf(2, 8000, 4000).size());

    // A half-second tone made with the reference Vorbis encoder.
    const auto ogg = oldhouse_test::sourcePath("tests/engine/scene/data/tone.ogg");
    std::filesystem::create_directories(content.root() / "music");
    std::filesystem::copy_file(ogg, content.root() / "music/tone.ogg");
    auto tone = assets.load<engine::AudioClip>("music/tone.ogg", problems);
    ASSERT_TRUE(tone) << problems.format();
    EXPECT_NEAR(tone->length, 0.5f, 0.01f);
    EXPECT_EQ(tone->channels, 1);
    EXPECT_EQ(tone->frequency, 22050);
}

// In the browser a file can be on its way: asking for it then fails, but is not remembered as
// missing, so the same asset loads once its file has come.
TEST_F(AssetsTest, AFileStillDownloadingLoadsOnceItHasCome) {
    bool arrived = false;
    const engine::ContentArrival before = engine::SetContentArrival(
        [&](const std::filesystem::path& file) { return arrived || file.stem() != "late"; });
    content.write("notes/late.json", R"({"type": "Note", "txtBody": "texts/late.txt"})");

    engine::Problems referred;
    EXPECT_FALSE(assets.load<Note>("notes/late.json", referred));
    EXPECT_TRUE(referred.mentions("has not downloaded yet")) << referred.format();

    content.write("texts/late.txt", "Spring 1931.");
    arrived = true;
    engine::Problems later;
    const auto note = assets.load<Note>("notes/late.json", later);
    ASSERT_TRUE(note) << later.format();
    ASSERT_TRUE(note->txtBody);
    EXPECT_EQ(note->txtBody->text, "Spring 1931.");
    engine::SetContentArrival(before);
}

// A picture asked for too early (the hint pictures, by the hint list at the menu) is the
// picture all the same: empty until its file comes, then the file's size and pixels.
TEST_F(AssetsTest, APictureAskedForBeforeItsFileCameFillsInOnceItHas) {
    bool arrived = false;
    const engine::ContentArrival before =
        engine::SetContentArrival([&](const std::filesystem::path& file) {
            return arrived || !file.stem().string().starts_with("late");
        });
    const auto sprite = assets.load<engine::Sprite>("art/late.png", problems);
    ASSERT_TRUE(sprite) << problems.format();
    EXPECT_TRUE(problems.empty()) << problems.format();
    EXPECT_FALSE(sprite->arrived());
    EXPECT_EQ(sprite->width, 0);
    EXPECT_EQ(sprite->height, 0);
    EXPECT_TRUE(sprite->pixels().empty());

    // Written but not yet reported as arrived (a package still unpacking): still waiting.
    const std::vector<std::uint8_t> px = {9, 8, 7, 255, 1, 2, 3, 4, 50,  60, 70, 80,
                                          0, 0, 0, 0,   5, 5, 5, 5, 200, 0,  0,  255};
    content.writeBytes("art/late.png", pngOf(3, 2, px));
    EXPECT_FALSE(sprite->arrived());
    EXPECT_EQ(sprite->width, 0);

    arrived = true;
    EXPECT_TRUE(sprite->arrived());
    EXPECT_EQ(sprite->width, 3);
    EXPECT_EQ(sprite->height, 2);
    EXPECT_THAT(sprite->pixels(), ElementsAreArray(px));
    engine::Problems again;
    EXPECT_EQ(assets.load<engine::Sprite>("art/late.png", again), sprite) << again.format();

    // One whose file turns out not to be a picture stays empty, and says why once.
    arrived = false;
    const auto bad = assets.load<engine::Sprite>("art/late-too.png", problems);
    ASSERT_TRUE(bad);
    content.write("art/late-too.png", "not a picture");
    arrived = true;
    oldhouse_test::LogCapture log;
    EXPECT_TRUE(bad->arrived());
    EXPECT_EQ(bad->width, 0);
    EXPECT_TRUE(bad->pixels().empty());
    EXPECT_TRUE(bad->arrived());
    const std::string said = log.text();
    const auto first = said.find("cannot decode picture");
    ASSERT_NE(first, std::string::npos) << said;
    EXPECT_EQ(said.find("cannot decode picture", first + 1), std::string::npos) << said;
    engine::SetContentArrival(before);
}

TEST_F(AssetsTest, TextAndFonts) {
    // The three leading bytes are the UTF-8 byte order mark, which must not end up in the text.
    content.write("texts/intro.txt", "\xEF\xBB\xBFSpring 1931.\nLine two.");
    auto text = assets.load<engine::TextAsset>("texts/intro.txt", problems);
    ASSERT_TRUE(text) << problems.format();
    EXPECT_EQ(text->text, "Spring 1931.\nLine two.");

    content.writeBytes("fonts/f.ttf", fileBytes(engine::contentDir() / "fonts/DejaVuSans.ttf"));
    auto font = assets.load<engine::Font>("fonts/f.ttf", problems);
    ASSERT_TRUE(font) << problems.format();
    EXPECT_EQ(font->file, content.root() / "fonts/f.ttf");
}

// A sound or a font cut short is found when it loads, not when it plays.
TEST_F(AssetsTest, MediaCutShortDoNotLoad) {
    const auto wav = wavOf(1, 8000, 800);
    const auto ogg = fileBytes(oldhouse_test::sourcePath("tests/engine/scene/data/tone.ogg"));
    const auto font = fileBytes(engine::contentDir() / "fonts/DejaVuSans.ttf");
    // An empty vector here means the file was not read. The sizes below would then be wrong, and
    // ogg.size() - 10 would wrap round to a huge number.
    ASSERT_FALSE(ogg.empty());
    ASSERT_FALSE(font.empty());
    const auto cut = [](const std::vector<std::uint8_t>& b, std::size_t keep) {
        return std::vector<std::uint8_t>(b.begin(), b.begin() + static_cast<long>(keep));
    };
    struct Case {
        const char* path;
        std::vector<std::uint8_t> bytes;
        const char* message;
    };
    // The first WAV declares 800 frames of two bytes, 1600 in all, but only 1500 are left. Twelve
    // bytes of a font are just its file header, without the table directory that follows. Half a
    // font still has the directory, but some of its entries point past the end.
    const Case cases[] = {
        {"s/cut.wav", cut(wav, wav.size() - 100), "the data chunk runs past the end"},
        {"s/cut.ogg", cut(ogg, ogg.size() - 10), "truncated"},
        {"s/half.ogg", cut(ogg, ogg.size() / 2), "bad audio clip"},
        {"f/twelve.ttf", cut(font, 12), "the table directory runs past the end"},
        {"f/half.ttf", cut(font, font.size() / 2), "runs past the end of the file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        content.writeBytes(c.path, c.bytes);
        // The list is shared by all rows. Clearing it keeps a message of an earlier row from
        // passing for this one's.
        problems.clear();
        bool loaded = false;
        const std::string ext = std::filesystem::path(c.path).extension().string();
        if (ext == ".wav" || ext == ".ogg")
            loaded = static_cast<bool>(assets.load<engine::AudioClip>(c.path, problems));
        if (ext == ".ttf") loaded = static_cast<bool>(assets.load<engine::Font>(c.path, problems));
        EXPECT_FALSE(loaded);
        EXPECT_TRUE(problems.mentions(c.message)) << problems.format();
    }
}

// A picture cut short after its header loads with its size; the game finds out when it first
// draws it, says so once and draws nothing.
TEST_F(AssetsTest, APictureThatDoesNotDecodeDrawsAsNothing) {
    const auto png = pngOf(3, 2, std::vector<std::uint8_t>(3 * 2 * 4, 200));
    content.writeBytes("art/cut.png", {png.begin(), png.end() - 20});
    auto sprite = assets.load<engine::Sprite>("art/cut.png", problems);
    // Loading reads only the header, which is intact, so no problem is reported yet.
    ASSERT_TRUE(sprite) << problems.format();
    EXPECT_EQ(sprite->size(), engine::Vec2(0.03f, 0.02f));

    oldhouse_test::LogCapture log;
    // Asked twice on purpose: both calls give nothing, but only the first may write to the log.
    EXPECT_TRUE(sprite->pixels().empty());
    EXPECT_TRUE(sprite->pixels().empty());
    const std::string said = log.text();
    const std::string line = "error: art/cut.png: cannot decode picture";
    // The line has to be the first thing logged. The search from position 1 then looks for a
    // repeat.
    EXPECT_EQ(said.find(line), 0u) << said;
    EXPECT_EQ(said.find(line, 1), std::string::npos) << "said twice: " << said;
    std::string why;
    // Asking directly still gives the reason, even after the failure has been logged.
    EXPECT_FALSE(sprite->decode(&why));
    EXPECT_FALSE(why.empty());
}

struct BadAsset {
    const char* name;
    const char* path;
    std::vector<std::uint8_t> bytes;
    int kind;  // 0 sprite, 1 clip, 2 text, 3 font
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup and prints the name of a failing case instead
// of the raw bytes of the struct.
void PrintTo(const BadAsset& c, std::ostream* os) {
    *os << c.name;
}

class BadAssets : public AssetsTest, public ::testing::WithParamInterface<BadAsset> {};

TEST_P(BadAssets, AreReportedWithTheirFile) {
    const BadAsset& c = GetParam();
    content.writeBytes(c.path, c.bytes);
    bool loaded = false;
    switch (c.kind) {
        case 0:
            loaded = static_cast<bool>(assets.load<engine::Sprite>(c.path, problems));
            break;
        case 1:
            loaded = static_cast<bool>(assets.load<engine::AudioClip>(c.path, problems));
            break;
        case 2:
            loaded = static_cast<bool>(assets.load<engine::TextAsset>(c.path, problems));
            break;
        default:
            loaded = static_cast<bool>(assets.load<engine::Font>(c.path, problems));
            break;
    }
    EXPECT_FALSE(loaded);
    // Exactly one problem: a bad file must not set off a chain of further messages.
    ASSERT_EQ(problems.size(), 1u) << problems.format();
    EXPECT_EQ(problems.list()[0].file, c.path);
    EXPECT_THAT(problems.list()[0].message, HasSubstr(c.message));
    // Remembered as failed: asking again neither crashes nor rereads.
    problems.clear();
    // Asks for a text whatever the kind of the case. The failure is remembered by path, so the
    // answer is that the file did not load, not that its kind is wrong.
    EXPECT_FALSE(assets.load<engine::TextAsset>(c.path, problems));
    EXPECT_TRUE(problems.mentions("did not load")) << problems.format();
}

// The wave without data declares four bytes, which cover only the word WAVE, so no chunk follows.
// In the first bad text, 0xC3 opens a two-byte character but 0x28 cannot continue one. 0xC0 0xAF
// spells the slash 0x2F in two bytes where one is enough, which UTF-8 forbids. The lambda makes
// each name part of a test's name, so the names must be distinct and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, BadAssets,
    ::testing::Values(
        BadAsset{"NotAPicture", "art/x.png", {1, 2, 3, 4}, 0, "cannot decode picture"},
        BadAsset{"SpriteOfWrongKind", "art/x.bmp", {1}, 0, "a sprite is a .png or .jpg file"},
        BadAsset{"NotAWave",
                 "s/x.wav",
                 {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '},
                 1,
                 "not a RIFF/WAVE file"},
        BadAsset{"WaveWithoutData",
                 "s/y.wav",
                 {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'},
                 1,
                 "no fmt chunk"},
        BadAsset{"NotAnOgg", "s/x.ogg", {'O', 'g', 'g', 'S', 0, 0}, 1, "not an Ogg Vorbis file"},
        BadAsset{"ClipOfWrongKind", "s/x.mp3", {1}, 1, "a .wav or .ogg file"},
        BadAsset{"BadUtf8", "t/x.txt", {'a', 0xC3, 0x28}, 2, "not valid UTF-8"},
        BadAsset{"OverlongUtf8", "t/y.txt", {0xC0, 0xAF}, 2, "not valid UTF-8"},
        BadAsset{
            "NotAFont", "f/x.ttf", {'a', 'b', 'c', 'd'}, 3, "not a TrueType or OpenType font"}),
    [](const ::testing::TestParamInfo<BadAsset>& info) { return std::string(info.param.name); });

TEST_F(AssetsTest, PathsStayInsideTheContentFolder) {
    // The third path looks harmless at first but goes down one folder and up two, which ends above
    // the root. An absolute path, an empty one and one with a backslash are refused as well.
    for (const char* bad : {"../outside.txt", "/etc/passwd", "a/../../b.txt", "", "a\\b.txt"}) {
        problems.clear();
        EXPECT_FALSE(assets.load<engine::TextAsset>(bad, problems)) << bad;
        EXPECT_TRUE(problems.mentions("bad asset path")) << bad << ": " << problems.format();
    }
    EXPECT_EQ(engine::Assets::normalize("a/./b//c.txt"), "a/b/c.txt");
}

TEST_F(AssetsTest, DataAssetsAreReadThroughTheirTypeAndMayReferToEachOther) {
    // The two notes refer to each other. Loading the first brings in the second, whose reference
    // must lead back to the first, still being loaded, and not start another load.
    content.write("notes/a.note.json",
                  R"({"type": "Note", "strText": "first", "thisNext": "notes/b.note.json",
                                         "txtBody": "texts/body.txt"})");
    content.write("notes/b.note.json", R"({"type": "BigNote", "strText": "second", "iPages": 3,
                                         "thisNext": "notes/a.note.json"})");
    content.write("texts/body.txt", "body");

    auto a = assets.load<Note>("notes/a.note.json", problems);
    ASSERT_TRUE(a) << problems.format();
    EXPECT_EQ(a->strText, "first");
    ASSERT_TRUE(a->txtBody);
    EXPECT_EQ(a->txtBody->text, "body");
    // A Note field takes the BigNote subtype; the cycle back to a is the same asset.
    ASSERT_TRUE(a->thisNext);
    EXPECT_EQ(a->thisNext->strText, "second");
    // Compares addresses, since a second copy of the first note would hold the same text.
    EXPECT_EQ(a->thisNext->thisNext.get(), a.get());
    auto b = assets.load<BigNote>("notes/b.note.json", problems);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->iPages, 3);
    // Converted to the base type so that both sides are Note pointers to the same object.
    EXPECT_EQ(static_cast<Note*>(b.get()), a->thisNext.get());

    // Field paths step through asset references.
    std::string error;
    // Starts at the first note, follows thisNext into the second and reads its iPages, which is 3.
    const auto pages =
        engine::lookupField(registry, {registry.find<Note>(), a.get()}, "thisNext.iPages", &error);
    ASSERT_TRUE(pages.has_value()) << error;
    EXPECT_EQ(pages->toJson(engine::WriteContext{registry}), 3);
    // and write back as paths.
    const engine::Json written =
        engine::writeFields(*registry.find<Note>(), a.get(), {registry, &assets});
    // The writer is given the store as well as the registry, because a reference is written as the
    // path under which the store holds the object and not as its contents.
    EXPECT_EQ(written["thisNext"], "notes/b.note.json");
    EXPECT_EQ(written["txtBody"], "texts/body.txt");

    // The notes refer to each other, yet both go: a cycle of references does not keep assets
    // alive.
    assets.clear();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

// The pointer says where in the JSON the problem lies, such as /iPrice for a bad value. It is
// empty when the problem concerns the whole document, as with malformed text or no type at all.
struct BadData {
    const char* name;
    const char* text;
    const char* pointer;
    const char* message;
};

void PrintTo(const BadData& c, std::ostream* os) {
    *os << c.name;
}

class BadDataAssets : public AssetsTest, public ::testing::WithParamInterface<BadData> {};

TEST_P(BadDataAssets, AreReportedAndNotLoaded) {
    const BadData& c = GetParam();
    content.write("notes/x.note.json", c.text);
    content.write("notes/plain.note.json", R"({"type": "Note"})");
    EXPECT_FALSE(assets.load<BigNote>("notes/x.note.json", problems));
    const auto& list = problems.list();
    // Looks for one matching problem among possibly several, since a bad reference can be reported
    // both for the file it names and for the field that holds it.
    EXPECT_TRUE(std::any_of(list.begin(), list.end(), [&](const engine::Problem& p) {
        return p.pointer == c.pointer && p.message.find(c.message) != std::string::npos;
    })) << problems.format();
    // An object that was only partly filled in must not stay in the store as if it had loaded.
    EXPECT_FALSE(assets.isLoaded("notes/x.note.json"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadDataAssets,
    ::testing::Values(BadData{"Malformed", R"({"type": "BigNote",})", "", "malformed JSON"},
                      BadData{"NoType", R"({"strText": "x"})", "", "a data asset names its type"},
                      BadData{"UnknownType", R"({"type": "BigNot"})", "/type",
                              "unknown data asset type 'BigNot' (did you mean 'BigNote'?)"},
                      BadData{"ComponentIsNotAnAsset", R"({"type": "Probe"})", "/type",
                              "unknown data asset type 'Probe'"},
                      BadData{"UnknownField", R"({"type": "BigNote", "iPage": 1})", "/iPage",
                              "unknown field 'iPage' of BigNote"},
                      BadData{"WrongValue", R"({"type": "BigNote", "iPrice": "cheap"})", "/iPrice",
                              "expected an integer"},
                      BadData{"ReferenceToWrongKind",
                              R"({"type": "BigNote", "thisNext": "texts/none.txt"})", "/thisNext",
                              "file not found: 'texts/none.txt'"},
                      BadData{"SceneReference", R"({"type": "BadNote", "objWhere": "/Root"})",
                              "/objWhere", "allowed only in scenes"}),
    [](const ::testing::TestParamInfo<BadData>& info) { return std::string(info.param.name); });

TEST_F(AssetsTest, AnAssetOfOneTypeIsNotTakenForAnother) {
    content.write("notes/plain.note.json", R"({"type": "Note", "strText": "x"})");
    ASSERT_TRUE(assets.load<Note>("notes/plain.note.json", problems));
    EXPECT_FALSE(assets.load<engine::TextAsset>("notes/plain.note.json", problems));
    EXPECT_TRUE(problems.mentions("is a Note, but a text asset is needed here"))
        << problems.format();
    problems.clear();
    // The rule works one way only: a BigNote may stand where a Note is wanted, but a plain Note is
    // refused where a BigNote is needed.
    EXPECT_FALSE(assets.load<BigNote>("notes/plain.note.json", problems));
    EXPECT_TRUE(problems.mentions("is a Note, but a BigNote is needed here")) << problems.format();
    // A request for the wrong type fails by itself and leaves the asset loaded for those who ask
    // for the right one.
    EXPECT_TRUE(assets.isLoaded("notes/plain.note.json"));
}

TEST_F(AssetsTest, AssetsMadeInCodeCanBeAddedUnderAPath) {
    auto note = std::make_shared<Note>();
    note->strText = "made";
    // No file is written under this path, so the load below can succeed only by finding the object
    // already in the store.
    auto h = assets.add("notes/made.note.json", note);
    EXPECT_EQ(assets.load<Note>("notes/made.note.json", problems), h);
    EXPECT_EQ(assets.pathOf(note.get()), "notes/made.note.json");
}

}  // namespace
