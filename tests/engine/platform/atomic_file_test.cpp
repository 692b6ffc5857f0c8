#include "engine/platform/atomic_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/LogCapture.hpp"
#include "tests/support/ScopedEnv.hpp"
#include "tests/support/TempDir.hpp"

namespace {

using engine::AtomicWriteStep;
using engine::FileReadStatus;
using oldhouse_test::TempDataDir;

// Arms the simulated crash for the lifetime of a scope. The destructor clears it even when an
// assertion leaves the test early; a hook left armed would make later writes fail too.
class CrashGuard {
  public:
    explicit CrashGuard(AtomicWriteStep step) { engine::test_hooks::crashAtomicWriteBefore(step); }
    ~CrashGuard() { engine::test_hooks::crashAtomicWriteBefore(std::nullopt); }
};

TEST(AtomicFile, WritesReplacesAndReadsBack) {
    TempDataDir dir;
    const auto path = dir / "file";
    std::string error;
    // The explicit length of 12 (5 + 1 + 6) keeps the zero byte and what follows it. Built from
    // the bare literal, the string would end after "first" and the test would not cover binary
    // content.
    ASSERT_TRUE(engine::writeFileAtomic(path, std::string("first\0binary", 12), &error)) << error;
    EXPECT_EQ(engine::readFile(path).bytes, std::string("first\0binary", 12));
    // An empty file is valid content: it replaces the old bytes and reads back as ok, not as
    // missing.
    ASSERT_TRUE(engine::writeFileAtomic(path, "", &error)) << error;
    const auto empty = engine::readFile(path);
    EXPECT_EQ(empty.status, FileReadStatus::ok);
    EXPECT_EQ(empty.bytes, "");
    EXPECT_FALSE(std::filesystem::exists(engine::atomicTempPath(path)));
    // The file must not be readable by the group.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::group_read,
              std::filesystem::perms::none);
}

TEST(AtomicFile, ReadTellsMissingFromError) {
    TempDataDir dir;
    EXPECT_EQ(engine::readFile(dir / "nothing").status, FileReadStatus::missing);
    const auto folder = engine::readFile(dir.path());
    EXPECT_EQ(folder.status, FileReadStatus::error);
    EXPECT_FALSE(folder.error.empty());
}

// Only regular files are read, without blocking and never past the limit.
TEST(AtomicFile, ReadRefusesWhatIsNotASmallRegularFile) {
    TempDataDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero");
    std::filesystem::create_symlink("/dev/null", dir / "null");
    // Eleven bytes long, so it is one byte over the limit of 10 used in the loop and exactly at
    // the limit of 11 used after it.
    ASSERT_TRUE(engine::writeFileAtomic(dir / "eleven", "eleven byte"));
    const std::pair<std::filesystem::path, const char*> cases[] = {
        {dir / "fifo", "is not a regular file"},  // would block forever
        {dir / "zero", "is not a regular file"},  // would never end
        {dir / "null", "is not a regular file"},     {dir.path(), "is a folder"},
        {dir / "eleven", "is larger than 10 bytes"},
    };
    for (const auto& [path, why] : cases) {
        SCOPED_TRACE(path.string());
        const auto read = engine::readFile(path, 10);
        EXPECT_EQ(read.status, FileReadStatus::error);
        EXPECT_NE(read.error.find(why), std::string::npos) << read.error;
        EXPECT_TRUE(read.bytes.empty());
    }
    EXPECT_EQ(engine::readFile(dir / "eleven", 11).bytes, "eleven byte")
        << "the limit is inclusive";
}

TEST(AtomicFile, FailedWriteKeepsOldFileAndSaysWhy) {
    TempDataDir dir;
    std::string error;
    // Parent folders are not created by the write; the error has to name the path so the log shows
    // which folder was absent.
    EXPECT_FALSE(engine::writeFileAtomic(dir / "no-such-folder" / "file", "x", &error));
    EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;

    // The target is a folder: the rename fails, the temp file is cleaned up.
    std::filesystem::create_directory(dir / "busy");
    // Gives the folder content, so the check below can show that the failed write left it in
    // place.
    std::filesystem::create_directory(dir / "busy" / "inside");
    EXPECT_FALSE(engine::writeFileAtomic(dir / "busy", "x", &error));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "busy" / "inside"));
    EXPECT_FALSE(std::filesystem::exists(engine::atomicTempPath(dir / "busy")));
}

// A crash at any step leaves either the whole old content or the whole new content, and the
// next write recovers whatever the crash left behind.
TEST(AtomicFile, CrashAtEveryStepLeavesOldOrNewFile) {
    // The two texts differ in both letter and length, so a truncated or mixed file equals neither
    // of them.
    const std::string old_text(10000, 'o');
    const std::string new_text(20000, 'n');
    for (const auto step :
         {AtomicWriteStep::open_temp, AtomicWriteStep::write, AtomicWriteStep::sync_file,
          AtomicWriteStep::close, AtomicWriteStep::keep_previous, AtomicWriteStep::rename,
          AtomicWriteStep::sync_dir}) {
        SCOPED_TRACE(static_cast<int>(step));
        TempDataDir dir;
        const auto path = dir / "file";
        ASSERT_TRUE(engine::writeFileAtomic(path, old_text));
        // Asks for the replaced content to be kept as "file.previous". The first write did not ask
        // for this, so that file exists only if the interrupted write got far enough to make it.
        const engine::AtomicWriteOptions keep{dir / "file.previous"};
        {
            // The inner scope disarms the hook before the recovery write further down, which has
            // to succeed.
            CrashGuard crash(step);
            EXPECT_FALSE(engine::writeFileAtomic(path, new_text, nullptr, keep));
        }
        const auto after = engine::readFile(path);
        ASSERT_TRUE(after.ok());
        const auto previous = engine::readFile(dir / "file.previous");
        // The crash comes before the named step. At sync_dir the rename has already happened, so
        // the new text is in place although the write reported failure; at the earlier steps the
        // old text is still there.
        if (step == AtomicWriteStep::sync_dir) {
            EXPECT_EQ(after.bytes, new_text);
        } else {
            EXPECT_EQ(after.bytes, old_text);
        }
        // Relies on the enum values following the order of the steps. A crash before keep_previous
        // leaves no copy, while one before rename or sync_dir comes after the copy was made.
        if (step > AtomicWriteStep::keep_previous) {
            EXPECT_EQ(previous.bytes, old_text);
        } else {
            EXPECT_EQ(previous.status, engine::FileReadStatus::missing);
        }
        // A temp file left by the crash must not block this write, and it must be gone afterwards.
        ASSERT_TRUE(engine::writeFileAtomic(path, "recovered"));
        EXPECT_EQ(engine::readFile(path).bytes, "recovered");
        EXPECT_FALSE(std::filesystem::exists(engine::atomicTempPath(path)));
    }
}

}  // namespace

namespace {

// A link planted at the temporary name (or at the one the previous copy goes through) is
// removed, not written through: the file it points to, outside the folder, stays as it was.
TEST(AtomicFile, LinksAtTheTemporaryNamesAreNeverFollowed) {
    TempDataDir outside;
    TempDataDir dir;
    const auto victim = outside / "victim";
    ASSERT_TRUE(engine::writeFileAtomic(victim, "outside"));
    const auto path = dir / "file";
    ASSERT_TRUE(engine::writeFileAtomic(path, "old"));
    const std::filesystem::path planted[] = {engine::atomicTempPath(path),
                                             engine::atomicTempPath(dir / "file.previous")};
    for (const auto& link : planted) std::filesystem::create_symlink(victim, link);

    std::string error;
    ASSERT_TRUE(engine::writeFileAtomic(path, "new", &error, {dir / "file.previous"})) << error;
    EXPECT_EQ(engine::readFile(path).bytes, "new");
    EXPECT_EQ(engine::readFile(dir / "file.previous").bytes, "old");
    EXPECT_EQ(engine::readFile(victim).bytes, "outside");
    EXPECT_FALSE(std::filesystem::is_symlink(std::filesystem::symlink_status(path)));
    for (const auto& link : planted) {
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(link))) << link;
    }
}

}  // namespace
