#include "engine/scene/content_check.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/scene/scene_test_support.hpp"
#include "tests/support/Media.hpp"

namespace {

class ContentCheckTest : public ::testing::Test {
  protected:
    // Members are built in the order they are declared, so content must stay above assets, which
    // needs its root folder, and registry above both of its users.
    ContentCheckTest() : assets(registry, content.root()), loader(registry, assets) {
        scene_test::registerTestTypes(registry);
    }
    std::vector<std::string> lines(const engine::ContentCheck& r) {
        std::vector<std::string> out;
        for (const auto& p : r.problems.list()) out.push_back(p.format());
        return out;
    }

    oldhouse_test::TempContent content;
    engine::TypeRegistry registry;
    engine::Assets assets;
    engine::SceneLoader loader;
};

TEST_F(ContentCheckTest, AnEmptyFolderHasNoProblems) {
    const auto r = engine::checkContent(loader, {content.root()});
    EXPECT_EQ(r.files, 0u);
    EXPECT_TRUE(r.problems.empty());
}

TEST_F(ContentCheckTest, ChecksEveryKindOfFileAndReportsEachProblemOnce) {
    content.write("scenes/Good.scene.json",
                  R"({"objects": [{"name": "A", "components": [{"type": "Probe",
        "txtNote": "texts/ok.txt"}]}, {"template": "templates/t.template.json"}]})");
    content.write(
        "scenes/UsesBroken.scene.json",
        R"({"objects": [{"components": [{"type": "Probe", "txtNote": "texts/bad.txt"}]}]})");
    content.write(
        "scenes/AlsoUsesBroken.scene.json",
        R"({"objects": [{"components": [{"type": "Probe", "txtNote": "texts/bad.txt"}]}]})");
    content.write("templates/t.template.json",
                  R"({"name": "T", "components": [{"type": "Probe", "iCount": 1}]})");
    content.write("notes/n.note.json", R"({"type": "Note", "iPrice": "free"})");
    content.write("texts/ok.txt", "fine");
    content.writeBytes("texts/bad.txt", {0xFF, 0xFE});
    content.write("art/readme.md", "not content");
    // Its header is whole, so the game would only find out when drawing it.
    const auto png = oldhouse_test::pngOf(3, 2, std::vector<std::uint8_t>(3 * 2 * 4, 200));
    // Twenty bytes is more than the 12-byte closing chunk of a PNG, so the chunk before it is
    // damaged as well.
    content.writeBytes("art/cut.png", {png.begin(), png.end() - 20});

    const auto r = engine::checkContent(loader, {content.root()});
    EXPECT_EQ(r.files, 8u);  // the .md file is skipped
    // A line is file, pointer and message; a problem with the whole file has an empty pointer,
    // hence the two colons together. texts/bad.txt is used by two scenes, yet its own fault
    // appears once, plus one line for each scene that names it. The order is left open.
    EXPECT_THAT(lines(r),
                ::testing::UnorderedElementsAre(
                    "notes/n.note.json:/iPrice: expected an integer, got a string",
                    "texts/bad.txt:: text is not valid UTF-8",
                    ::testing::StartsWith("art/cut.png:: cannot decode picture: "),
                    "scenes/AlsoUsesBroken.scene.json:/objects/0/components/0/txtNote: asset "
                    "'texts/bad.txt' did not load",
                    "scenes/UsesBroken.scene.json:/objects/0/components/0/txtNote: asset "
                    "'texts/bad.txt' did not load"));
}

// A missing file is reported where each reference to it stands, never as a line of its own
// that names no referrer.
TEST_F(ContentCheckTest, AMissingFileIsReportedAtEveryFileAndPointerThatRefersToIt) {
    content.write("scenes/A.scene.json",
                  R"({"objects": [{"components": [{"type": "Probe", "txtNote": "texts/gone.txt"}]},
                      {"template": "templates/gone.template.json"}]})");
    content.write("scenes/B.scene.json",
                  R"({"objects": [{"components": [{"type": "Probe", "txtNote": "texts/gone.txt"}]},
                      {"template": "templates/gone.template.json"}]})");
    const auto r = engine::checkContent(loader, {content.root()});
    EXPECT_THAT(lines(r),
                ::testing::UnorderedElementsAre(
                    "scenes/A.scene.json:/objects/0/components/0/txtNote: file not found: "
                    "'texts/gone.txt'",
                    "scenes/A.scene.json:/objects/1/template: file not found: "
                    "'templates/gone.template.json'",
                    "scenes/B.scene.json:/objects/0/components/0/txtNote: file not found: "
                    "'texts/gone.txt'",
                    "scenes/B.scene.json:/objects/1/template: file not found: "
                    "'templates/gone.template.json'"));
}

TEST_F(ContentCheckTest, SingleFilesAndPathsOutsideTheFolder) {
    content.write("scenes/Bad.scene.json", "{");
    const auto one = engine::checkContent(loader, {content.root() / "scenes/Bad.scene.json"});
    EXPECT_EQ(one.files, 1u);
    ASSERT_EQ(one.problems.size(), 1u);
    EXPECT_EQ(one.problems.list()[0].file, "scenes/Bad.scene.json");
    EXPECT_THAT(one.problems.list()[0].message, ::testing::HasSubstr("malformed JSON"));

    // One path exists but lies above the content root, the other lies inside it but does not
    // exist. The first refusal does not stop the second from being looked at.
    const auto outside =
        engine::checkContent(loader, {content.root().parent_path(), content.root() / "nope"});
    EXPECT_EQ(outside.problems.size(), 2u);
    EXPECT_TRUE(outside.problems.mentions("outside the content folder"));
    EXPECT_TRUE(outside.problems.mentions("no such file or folder"));
}

}  // namespace
