#include "engine/platform/secure_file_store.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/platform/atomic_file.hpp"
#include "engine/platform/save_key_store.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/OldSaveFile.hpp"
#include "tests/support/ScopedEnv.hpp"
#include "tests/support/TempDir.hpp"

namespace {

using engine::SecureFileStore;
using engine::SecureReadStatus;
using oldhouse_test::ScopedEnv;
using oldhouse_test::TempDataDir;

const std::string kPlain = "<?xml version=\"1.0\"?><ThePlayerData><iGem>37</iGem></ThePlayerData>";

// Puts raw bytes in place of a save, going round the store and its encryption. A failed assertion
// in here ends only this helper, not the test that called it.
void overwrite(const std::filesystem::path& path, const std::string& bytes) {
    ASSERT_TRUE(engine::writeFileAtomic(path, bytes));
}

TEST(SecureFileStore, RoundTripsInTheDataFolderWithoutPlainText) {
    TempDataDir dir;
    SecureFileStore store("playerdata1");
    EXPECT_EQ(store.filePath(), dir / "playerdata1");
    EXPECT_FALSE(store.exists());
    EXPECT_EQ(store.readAll().status, SecureReadStatus::missing);

    // An empty save must read back as ok and not as missing. The explicit length of 3 keeps the
    // leading nul, which would otherwise end the string at once.
    for (const std::string& content : {kPlain, std::string(), std::string("\0\xff\x01", 3)}) {
        std::string error;
        ASSERT_TRUE(store.writeAll(content, &error)) << error;
        const auto read = store.readAll();
        ASSERT_TRUE(read.ok()) << read.error;
        EXPECT_EQ(read.bytes, content);
    }
    // The loop left the three-byte content in the file, where the search below would succeed
    // without proving anything, so the XML is written again first.
    store.writeAll(kPlain);
    EXPECT_EQ(oldhouse_test::readText(store.filePath()).find("ThePlayerData"), std::string::npos);
    // A fresh nonce every write: the same content never gives the same file twice.
    const std::string first = oldhouse_test::readText(store.filePath());
    store.writeAll(kPlain);
    EXPECT_NE(oldhouse_test::readText(store.filePath()), first);
}

TEST(SecureFileStore, EveryChangedByteIsDetected) {
    TempDataDir dir;
    SecureFileStore store("playerdata1");
    ASSERT_TRUE(store.writeAll(kPlain));
    const std::string good = oldhouse_test::readText(store.filePath());
    for (std::size_t i = 0; i < good.size(); ++i) {
        // Starts from the good file each time, so exactly one byte is wrong. Flipping a bit is
        // certain to change the byte, where writing a fixed value might happen to match it.
        std::string bad = good;
        bad[i] = static_cast<char>(bad[i] ^ 0x01);
        overwrite(store.filePath(), bad);
        const auto read = store.readAll();
        ASSERT_FALSE(read.ok()) << "byte " << i;
        // The magic and version say "not ours"; every other byte fails authentication.
        EXPECT_EQ(read.status, i < 5 ? SecureReadStatus::damaged : SecureReadStatus::tampered)
            << "byte " << i;
    }
}

TEST(SecureFileStore, ClassifiesUnreadableFiles) {
    TempDataDir dir;
    SecureFileStore store("playerdata1");
    ASSERT_TRUE(store.writeAll(kPlain));
    const std::string good = oldhouse_test::readText(store.filePath());

    struct Case {
        const char* what;
        std::string bytes;
        SecureReadStatus expected;
    };
    const Case cases[] = {
        {"empty file", "", SecureReadStatus::damaged},
        {"plain xml", kPlain, SecureReadStatus::damaged},
        {"header only", good.substr(0, 8), SecureReadStatus::damaged},
        {"cut before the tag ends", good.substr(0, good.size() - 1), SecureReadStatus::tampered},
        {"appended byte", good + "x", SecureReadStatus::tampered},
        {"future version", good.substr(0, 4) + '\x03' + good.substr(5), SecureReadStatus::damaged},
    };
    for (const auto& c : cases) {
        overwrite(store.filePath(), c.bytes);
        const auto read = store.readAll();
        EXPECT_EQ(read.status, c.expected) << c.what;
        EXPECT_FALSE(read.error.empty()) << c.what;
    }

    std::filesystem::remove(store.filePath());
    std::filesystem::create_directory(store.filePath());
    EXPECT_EQ(store.readAll().status, SecureReadStatus::io_error);
}

TEST(SecureFileStore, ReadsNoMoreThanTheLimitAndWritesNothingItCouldNotRead) {
    TempDataDir dir;
    SecureFileStore store("playerdata1");
    // /dev/zero has no end, so a read that trusted the file to finish would not return.
    std::filesystem::create_symlink("/dev/zero", store.filePath());
    const auto endless = store.readAll();
    EXPECT_EQ(endless.status, SecureReadStatus::io_error);
    // Removes the link and not the device, and clears the path for the check below that a refused
    // write leaves no file.
    ASSERT_TRUE(std::filesystem::remove(store.filePath()));

    std::string error;
    // The content alone fills the limit, so with the header, nonce and tag around it the file
    // would be too large to read. The write must refuse it up front.
    EXPECT_FALSE(store.writeAll(std::string(SecureFileStore::kMaxFileBytes, 'x'), &error));
    EXPECT_NE(error.find("could not be read back"), std::string::npos) << error;
    EXPECT_FALSE(store.exists());
    // Goes round the store, which would refuse such a file, to put one byte more than the limit on
    // disk.
    ASSERT_TRUE(engine::writeFileAtomic(store.filePath(),
                                        std::string(SecureFileStore::kMaxFileBytes + 1, 'x')));
    const auto huge = store.readAll();
    EXPECT_EQ(huge.status, SecureReadStatus::io_error);
    EXPECT_NE(huge.error.find("is larger than"), std::string::npos) << huge.error;
}

TEST(SecureFileStore, AnotherKeyOrAnotherStoreNameReadsAsTampered) {
    TempDataDir dir;
    {
        ScopedEnv key("OLDHOUSE_SAVE_KEY", "first key");
        engine::test_hooks::reloadSaveKey();
        EXPECT_TRUE(engine::saveKeyIsFromEnvironment());
        ASSERT_TRUE(SecureFileStore("playerdata1").writeAll(kPlain));
        ASSERT_TRUE(SecureFileStore("playerdata1").readAll().ok());
        std::filesystem::copy_file(dir / "playerdata1", dir / "otherstore");
        EXPECT_EQ(SecureFileStore("otherstore").readAll().status, SecureReadStatus::tampered);
    }
    {
        ScopedEnv key("OLDHOUSE_SAVE_KEY", "second key");
        engine::test_hooks::reloadSaveKey();
        EXPECT_EQ(SecureFileStore("playerdata1").readAll().status, SecureReadStatus::tampered);
    }
    {
        ScopedEnv key("OLDHOUSE_SAVE_KEY", std::nullopt);
        engine::test_hooks::reloadSaveKey();
        EXPECT_FALSE(engine::saveKeyIsFromEnvironment());  // the installation's own key
        EXPECT_EQ(SecureFileStore("playerdata1").readAll().status, SecureReadStatus::tampered);
    }
    engine::test_hooks::reloadSaveKey();
}

TEST(SecureFileStore, KeepsALastGoodCopyAndRestoresIt) {
    TempDataDir dir;
    SecureFileStore store("playerdata1");
    // With no copy made yet, there is nothing to restore and the call reports failure.
    EXPECT_FALSE(store.restoreBackup());
    ASSERT_TRUE(store.writeAll("old"));
    EXPECT_FALSE(store.backupExists());  // nothing was replaced yet
    ASSERT_TRUE(store.writeAll("new"));
    ASSERT_TRUE(store.backupExists());
    // The last good copy is the save the new one replaced.
    EXPECT_EQ(store.readBackup().bytes, "old");
    ASSERT_TRUE(store.writeAll("newer"));
    EXPECT_EQ(store.readBackup().bytes, "new");

    // A file changed behind the store's back never becomes the last good copy, nor does one
    // that another store wrote but which does not open.
    overwrite(store.filePath(), "garbage");
    // The garbage is replaced but not kept, so the copy is still "new" from two writes earlier.
    ASSERT_TRUE(store.writeAll("after garbage"));
    EXPECT_EQ(store.readBackup().bytes, "new");
    EXPECT_EQ(store.readAll().bytes, "after garbage");
    ASSERT_TRUE(SecureFileStore("playerdata1").writeAll("from another store"));
    EXPECT_EQ(store.readBackup().bytes, "after garbage");
    // The file being replaced was written through another store object, but it opens, so it does
    // become the last good copy.
    ASSERT_TRUE(store.writeAll("new"));
    EXPECT_EQ(store.readBackup().bytes, "from another store");

    overwrite(store.filePath(), "garbage");
    // Moves the bad file to a new name in the same folder instead of deleting it: its bytes stay
    // readable there and the save's own name becomes free.
    const auto aside = store.keepAside("tampered");
    ASSERT_TRUE(aside.has_value());
    EXPECT_EQ(aside->parent_path(), dir.path());
    // rfind from position 0 can match only at the start, so this is a test for the prefix.
    EXPECT_EQ(aside->filename().string().rfind("playerdata1.tampered-", 0), 0u);
    EXPECT_EQ(oldhouse_test::readText(*aside), "garbage");
    EXPECT_FALSE(store.exists());
    // Two in the same second get distinct names.
    overwrite(store.filePath(), "garbage 2");
    const auto second = store.keepAside("tampered");
    ASSERT_TRUE(second.has_value());
    EXPECT_NE(*second, *aside);

    std::string error;
    // The copy still dates from the last write of "new", which replaced "from another store".
    // Keeping files aside has not touched it.
    ASSERT_TRUE(store.restoreBackup(&error)) << error;
    EXPECT_EQ(store.readAll().bytes, "from another store");

    // A last good copy that no longer authenticates is not put back.
    overwrite(store.backupPath(), "garbage");
    EXPECT_FALSE(store.restoreBackup(&error));
    EXPECT_NE(error.find("damaged"), std::string::npos) << error;
    EXPECT_EQ(store.readAll().bytes, "from another store");

    ASSERT_TRUE(store.remove());
    EXPECT_FALSE(store.exists());
    EXPECT_FALSE(store.backupExists());
    EXPECT_TRUE(store.remove());  // nothing left to delete is fine
}

TEST(SecureFileStore, CrashDuringAWriteLeavesAReadableFile) {
    for (const auto step : {engine::AtomicWriteStep::open_temp, engine::AtomicWriteStep::write,
                            engine::AtomicWriteStep::sync_file, engine::AtomicWriteStep::close,
                            engine::AtomicWriteStep::keep_previous, engine::AtomicWriteStep::rename,
                            engine::AtomicWriteStep::sync_dir}) {
        SCOPED_TRACE(static_cast<int>(step));
        TempDataDir dir;
        SecureFileStore store("playerdata1");
        // Two writes, so that both a save ("old") and a last good copy ("older") exist before the
        // crash and either can be lost by a bad step.
        ASSERT_TRUE(store.writeAll("older"));
        ASSERT_TRUE(store.writeAll("old"));
        engine::test_hooks::crashAtomicWriteBefore(step);
        // The result is ignored, as the write is meant to be cut off. The hook is then cleared, or
        // the write of "next" below would be cut off too.
        store.writeAll("new");
        engine::test_hooks::crashAtomicWriteBefore(std::nullopt);
        // A new store object takes the place of the restarted program and carries nothing over
        // from the interrupted write.
        const auto read = SecureFileStore("playerdata1").readAll();
        ASSERT_TRUE(read.ok()) << read.error;
        // Both are right, depending on the step: until the rename the file is still "old", after
        // it the file is "new".
        EXPECT_TRUE(read.bytes == "old" || read.bytes == "new") << read.bytes;
        const auto copy = store.readBackup();
        ASSERT_TRUE(copy.ok()) << copy.error;
        EXPECT_TRUE(copy.bytes == "older" || copy.bytes == "old") << copy.bytes;
        // The next write after the crash works and keeps what the crash left in place.
        ASSERT_TRUE(SecureFileStore("playerdata1").writeAll("next"));
        EXPECT_EQ(store.readBackup().bytes, read.bytes);
    }
}

// A real kill, at random instants of saves of growing numbers: the file always holds the last
// save the writer finished or the one it was writing, and the last good copy always opens.
TEST(SecureFileStore, KillAtAnyInstantLeavesTheLastSaveOrTheNewOne) {
    TempDataDir dir;
    // A fixed seed repeats the same delays in each run, though where a kill lands in a save still
    // depends on scheduling.
    std::mt19937 rng(20261223);
    long finished = 0;  // the last save a writer reported done
    for (int kill = 0; kill < 100; ++kill) {
        // The child reports the number of each finished save through this pipe. What it wrote
        // stays readable after it is killed.
        int done[2];
        ASSERT_EQ(::pipe(done), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(done[0]);
            SecureFileStore store("playerdata1");
            const auto read = store.readAll();
            // A record starts with its number and a space, so "12 rrr" gives 12. Each child goes
            // on from the number on disk, and the numbers keep growing across kills.
            long n = read.ok() ? std::stol(read.bytes.substr(0, read.bytes.find(' '))) : 0;
            for (;;) {
                // Sizes that vary, so that a torn write would show.
                ++n;
                // The filler runs from 1000 to 19000 characters in steps of 3000: save 7 has 1000
                // and save 8 has 4000.
                const std::string record =
                    std::to_string(n) + ' ' + std::string(1000 + (n % 7) * 3000, 'r');
                // _exit skips the destructors and exit handlers inherited from the parent, and the
                // codes 3 and 4 tell the two failures apart in the message below.
                if (!store.writeAll(record)) ::_exit(3);
                // Sent only after the save is done, so a kill between the two leaves the disk one
                // save ahead of the last report.
                if (::write(done[1], &n, sizeof n) != sizeof n) ::_exit(4);
            }
        }
        ::close(done[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 20000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Tells a child ended by the signal from one that gave up with code 3 or 4, whose round
        // would prove nothing about kills.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
        // Both write ends are closed by now, the child's by its death, so the loop below ends
        // after the last number instead of blocking. The last number read is the one that counts.
        long n = 0;
        while (::read(done[0], &n, sizeof n) == sizeof n) finished = n;
        ::close(done[0]);

        const auto read = SecureFileStore("playerdata1").readAll();
        // A kill before the very first save is in place may leave no file. Once a save has been
        // reported, a missing file is a failure.
        if (finished == 0 && read.status == SecureReadStatus::missing) continue;
        ASSERT_TRUE(read.ok()) << "kill " << kill << ": " << read.error;
        const long stored = std::stol(read.bytes.substr(0, read.bytes.find(' ')));
        ASSERT_TRUE(stored == finished || stored == finished + 1)
            << "kill " << kill << ": stored " << stored << ", finished " << finished;
        // Takes over a save that was stored but not reported. If the next child is killed before
        // it reports anything, the file is still compared with the right number.
        finished = stored;
        // The first save replaces nothing, so a last good copy is sure to exist only from the
        // second on.
        if (stored > 1) {
            const auto copy = SecureFileStore("playerdata1").readBackup();
            ASSERT_TRUE(copy.ok()) << "kill " << kill << ": " << copy.error;
        }
    }
    // Fails the test if every child was killed before its first save, when the loop would have
    // checked nothing.
    EXPECT_GT(finished, 0);
}

}  // namespace

namespace {

// Without a key set, each installation makes its own at the first save, readable by its owner
// only; a save of another installation does not open, and the key set in the environment
// still decides when there is one.
TEST(SaveKey, EachInstallationSealsWithItsOwnKey) {
    ScopedEnv unset("OLDHOUSE_SAVE_KEY", std::nullopt);
    engine::test_hooks::reloadSaveKey();
    TempDataDir other;
    ASSERT_TRUE(SecureFileStore("playerdata1", other.path()).writeAll(kPlain));
    TempDataDir dir;
    const auto key = dir / engine::FolderKeyStore::kKeyFile;
    EXPECT_FALSE(std::filesystem::exists(key));
    EXPECT_EQ(SecureFileStore("playerdata1").readAll().status, SecureReadStatus::missing);
    EXPECT_FALSE(std::filesystem::exists(key)) << "reading makes no key";
    SecureFileStore store("playerdata1");
    ASSERT_TRUE(store.writeAll(kPlain));
    ASSERT_TRUE(std::filesystem::exists(key));
    EXPECT_EQ(std::filesystem::status(key).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(oldhouse_test::readText(key).size(), 65u);  // 32 bytes in hex and a newline
    const std::string first_key = oldhouse_test::readText(key);
    ASSERT_TRUE(store.writeAll(kPlain));
    EXPECT_EQ(oldhouse_test::readText(key), first_key) << "made once";
    engine::test_hooks::reloadSaveKey();
    EXPECT_TRUE(SecureFileStore("playerdata1").readAll().ok()) << "read back from the file";

    std::filesystem::copy_file(other / "playerdata1", dir / "playerdata1",
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(SecureFileStore("playerdata1").readAll().status, SecureReadStatus::tampered);

    ScopedEnv set("OLDHOUSE_SAVE_KEY", "a key of our own");
    engine::test_hooks::reloadSaveKey();
    TempDataDir third;
    ASSERT_TRUE(SecureFileStore("playerdata1").writeAll(kPlain));
    EXPECT_FALSE(std::filesystem::exists(third / engine::FolderKeyStore::kKeyFile));
    engine::test_hooks::reloadSaveKey();
}

// Saves of the version before opened once: until the store is written with the installation's
// key. After that a file sealed with the development key (which anyone can make) is refused.
TEST(SaveKey, TheDevelopmentKeyOpensOnlySavesMadeBeforeTheFirstSealedWrite) {
    ScopedEnv unset("OLDHOUSE_SAVE_KEY", std::nullopt);
    engine::test_hooks::reloadSaveKey();
    TempDataDir dir;
    const std::string old_save = oldhouse_test::SealedWithTheDevelopmentKey("playerdata1", kPlain);
    overwrite(dir / "playerdata1", old_save);
    SecureFileStore store("playerdata1");
    const auto read = store.readAll();
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_TRUE(read.developmentKey);
    EXPECT_EQ(read.bytes, kPlain);
    EXPECT_EQ(oldhouse_test::SealedWithTheDevelopmentKey("otherstore", kPlain).size(),
              old_save.size());

    ASSERT_TRUE(store.writeAll(read.bytes));
    const auto resealed = store.readAll();
    ASSERT_TRUE(resealed.ok());
    EXPECT_FALSE(resealed.developmentKey);
    overwrite(dir / "playerdata1",
              oldhouse_test::SealedWithTheDevelopmentKey("playerdata1", kPlain));
    EXPECT_EQ(store.readAll().status, SecureReadStatus::tampered);
}

// Each save counts one up; the installation keeps the newest it wrote (sealed, beside the
// key), so a save or a last good copy older than that is noticed.
TEST(SaveKey, AnOlderSaveOrLastGoodCopyPutBackReadsAsRolledBack) {
    TempDataDir dir;
    SecureFileStore store("playerdata1");
    std::vector<std::string> saves;
    for (const char* plain : {"one", "two", "three"}) {
        ASSERT_TRUE(store.writeAll(plain));
        saves.push_back(oldhouse_test::readText(store.filePath()));
        EXPECT_EQ(store.readAll().generation, saves.size());
    }
    EXPECT_EQ(engine::newestGeneration(dir.path(), "playerdata1"), 3u);
    struct Case {
        const char* what;
        std::string file, copy;
        SecureReadStatus file_status, copy_status;
    };
    const Case cases[] = {
        {"as written", saves[2], saves[1], SecureReadStatus::ok, SecureReadStatus::ok},
        {"the first save put back", saves[0], saves[1], SecureReadStatus::rolled_back,
         SecureReadStatus::ok},
        {"file and copy swapped", saves[1], saves[2], SecureReadStatus::rolled_back,
         SecureReadStatus::ok},
        {"an older copy put back", saves[2], saves[0], SecureReadStatus::ok,
         SecureReadStatus::rolled_back},
        {"both older", saves[1], saves[0], SecureReadStatus::rolled_back,
         SecureReadStatus::rolled_back},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        overwrite(store.filePath(), c.file);
        overwrite(store.backupPath(), c.copy);
        const auto file = store.readAll();
        EXPECT_EQ(file.status, c.file_status) << file.error;
        EXPECT_EQ(store.readBackup().status, c.copy_status);
        if (!file.ok()) {
            EXPECT_TRUE(file.bytes.empty());
            EXPECT_NE(file.error.find("older"), std::string::npos) << file.error;
        }
    }
    // The generations cannot be edited: changed, they count as none, and since what was
    // sealed is then unknown, files of earlier versions are not taken either.
    std::string ledger = oldhouse_test::readText(dir / engine::FolderKeyStore::kGenerationsFile);
    EXPECT_EQ(ledger.find("playerdata1"), std::string::npos) << "sealed";
    ledger.back() = static_cast<char>(ledger.back() ^ 1);
    overwrite(dir / engine::FolderKeyStore::kGenerationsFile, ledger);
    engine::test_hooks::reloadSaveKey();
    EXPECT_EQ(engine::newestGeneration(dir.path(), "playerdata1"), 0u);
    EXPECT_TRUE(engine::sealedBefore(dir.path(), "playerdata1"));
    overwrite(store.filePath(), oldhouse_test::SealedWithTheDevelopmentKey("playerdata1", kPlain));
    EXPECT_EQ(store.readAll().status, SecureReadStatus::tampered);
}

}  // namespace
