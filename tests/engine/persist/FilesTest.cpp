/*
 * Checks file writes that replace the target as a whole or leave it untouched, reads that return
 * either text or an error, and the clearing of leftover temporary files. Failures are provoked for
 * real, with a file size limit, folder permissions and forked writers that get killed, so the
 * tests need a POSIX system. Each test works in its own temporary folder and lists its entries to
 * show that nothing extra stays behind. Log lines are counted from a sequence number taken just
 * before the call under test.
 */
#include "engine/persist/Files.h"

#include "engine/log/Log.h"
#include "tests/engine/persist/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <filesystem>
#include <functional>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

using test::TempDir;
namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override { Log::ClearRecord(); }
    TempDir dir_;
};

TEST_F(FilesTest, WritesReplaceWholeFileAndLeaveNothingBehind) {
    const std::string path = dir_.Join("zeri-settings.json");
    EXPECT_FALSE(Files::Exists(path));

    ASSERT_TRUE(Files::WriteTextAtomic(path, std::string(1000, 'x')));
    ASSERT_TRUE(Files::WriteTextAtomic(path, "short"));  // a shorter write must not keep the old tail
    EXPECT_TRUE(Files::Exists(path));
    EXPECT_EQ(Files::ReadText(path).text, "short");

    ASSERT_TRUE(Files::WriteTextAtomic(path, ""));
    EXPECT_EQ(Files::ReadText(path).text, "");

    // The first zero byte comes after four others, so a write that treated this as a C string
    // would store 4 bytes instead of 10.
    const std::uint8_t png[] = {0x89, 'P', 'N', 'G', 0x00, 0x0d, 0x0a, 0x1a, 0x00, 0xff};
    const std::string image = dir_.Join("output_0.png");
    ASSERT_TRUE(Files::WriteBytesAtomic(image, png));
    EXPECT_EQ(Files::ReadText(image).text, std::string(reinterpret_cast<const char*>(png), sizeof png));

    EXPECT_EQ(dir_.Entries(), (std::vector<std::string>{"output_0.png", "zeri-settings.json"}));
    EXPECT_TRUE(Log::Record().empty());
}

TEST_F(FilesTest, ExistsAndReadTextOnWhatIsNotAFile) {
    fs::create_directory(dir_.Join("folder"));
    for (const std::string name : {"missing.json", "folder"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Files::Exists(dir_.Join(name)));
        TextRead read = Files::ReadText(dir_.Join(name));
        EXPECT_FALSE(read.text.has_value());
        EXPECT_FALSE(read.error.empty());
    }
    EXPECT_NE(Files::ReadText(dir_.Join("missing.json")).error.find("No such file"), std::string::npos);
}

// Every failing write: one log line naming the path, false, the old state kept, no temp file left.
TEST_F(FilesTest, FailedWriteKeepsOldContent) {
    struct Case {
        const char* name;
        std::function<std::string()> setUp;  // the target ("" when the case cannot apply here); an old file holds "old"
        std::function<void()> tearDown = [] {};
    };
    // Read before any case lowers the limit, since the lambdas below capture it by reference and
    // restore from it.
    struct rlimit savedLimit {};
    getrlimit(RLIMIT_FSIZE, &savedLimit);
    const Case cases[] = {
        {"target is a folder",
         [&] {
             fs::create_directory(dir_.Join("taken"));
             return dir_.Join("taken");
         }},
        {"folder missing", [&] { return dir_.Join("nowhere/file.json"); }},
        {"file size limit (as on a full disk)",
         [&] {
             EXPECT_TRUE(Files::WriteTextAtomic(dir_.Join("big.json"), "old"));
             // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignoring
             // it turns the overrun into an ordinary failed write.
             std::signal(SIGXFSZ, SIG_IGN);
             struct rlimit small = savedLimit;
             // Less than the 4096 bytes written below. Only the soft limit changes, so the process
             // may raise it again afterwards.
             small.rlim_cur = 1024;
             setrlimit(RLIMIT_FSIZE, &small);
             return dir_.Join("big.json");
         },
         [&] {
             setrlimit(RLIMIT_FSIZE, &savedLimit);
             std::signal(SIGXFSZ, SIG_DFL);
         }},
        {"read-only folder",
         [&] {
             fs::create_directory(dir_.Join("ro"));
             EXPECT_TRUE(Files::WriteTextAtomic(dir_.Join("ro/prefs.json"), "old"));
             // Read and execute still allow listing the folder and opening its files, but no entry
             // can be created or renamed in it.
             fs::permissions(dir_.Join("ro"), fs::perms::owner_read | fs::perms::owner_exec);
             // Root ignores folder permissions.
             return access(dir_.Join("ro").c_str(), W_OK) == 0 ? std::string() : dir_.Join("ro/prefs.json");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string target = c.setUp();
        if (target.empty()) continue;
        const std::string folder = fs::path(target).parent_path().string();
        // False for the folder target and the missing folder, which have no old content to
        // compare.
        const bool hadOld = Files::Exists(target);
        const auto before = TempDir::Entries(folder);
        // Taken after setUp, so only lines logged by the failing write are counted.
        const auto seq = Log::LastSeq();

        const bool ok = Files::WriteTextAtomic(target, std::string(4096, 'n'));
        // Undone before the checks, because the size limit and the signal setting apply to the
        // whole process and would reach later writes.
        c.tearDown();

        EXPECT_FALSE(ok);
        if (hadOld) {
            EXPECT_EQ(Files::ReadText(target).text, "old");
        }
        EXPECT_EQ(TempDir::Entries(folder), before);
        auto lines = Log::RecordSince(seq);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].text.find(target), std::string::npos) << lines[0].text;
    }
}

// A writer killed at random moments must always leave one of its two documents, whole.
TEST_F(FilesTest, KillDuringWritesLeavesOneWholeDocument) {
    const std::string path = dir_.Join("zeri-settings.json");
    const std::string small = R"({"lastSolvedLevelName": "", "musicVolumeLevel": 0.5})";
    // More than 20000 bytes against a few dozen, so a cut-off write or a leftover tail would match
    // neither document.
    const std::string large = nlohmann::json{{"lastSolvedLevelName", "Level3"}, {"pad", std::string(20000, 'p')}}.dump(2);
    ASSERT_TRUE(Files::WriteTextAtomic(path, small));

    // The fixed seed repeats the same delays, though where each kill lands still depends on
    // scheduling.
    std::mt19937 rng(20261223);
    std::uniform_int_distribution<int> delayUs(0, 3000);
    int sawLarge = 0;
    for (int round = 0; round < 200; ++round) {
        // The child sends one byte just before it starts writing and the parent waits for it, so
        // the random delay is not used up by the fork.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(ready[0]);
            (void)!write(ready[1], "r", 1);
            // Starts with the large document, because the file first holds the small one: finding
            // the large one proves that a write finished. The loop has no exit, so the child never
            // returns into the test runner; the parent's SIGKILL ends it.
            for (unsigned i = 0;; ++i) (void)Files::WriteTextAtomic(path, i % 2 ? small : large);
        }
        // Without this the read below would wait forever if the child died before sending its
        // byte, as the parent itself would hold the pipe open.
        close(ready[1]);
        char c;
        (void)!read(ready[0], &c, 1);
        close(ready[0]);
        usleep(static_cast<useconds_t>(delayUs(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        // Reaps the child and makes sure it is gone, so nothing writes while the file is read.
        waitpid(pid, &status, 0);

        TextRead read = Files::ReadText(path);
        ASSERT_TRUE(read.text.has_value()) << "round " << round << ": " << read.error;
        ASSERT_TRUE(*read.text == small || *read.text == large) << "round " << round << ", size " << read.text->size();
        // With exceptions turned off, a parse error comes back as a discarded value.
        ASSERT_FALSE(nlohmann::json::parse(*read.text, nullptr, false).is_discarded());
        sawLarge += *read.text == large;
    }
    EXPECT_GT(sawLarge, 0) << "the writer never finished a write: the kills tested nothing";
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A kill between the write and the rename leaves a temporary file; the next start clears those
// of writers that are gone, and only those.
TEST(FilesStaleTemporaries, OnlyThoseOfDeadWritersGo) {
    test::TempDir dir;
    pid_t dead = fork();
    // _exit skips the exit handlers and stream flushing that the child inherited from the test
    // runner.
    if (dead == 0) _exit(0);
    ASSERT_GT(dead, 0);
    // Until it is reaped, an ended child still holds its process id and would look alive.
    waitpid(dead, nullptr, 0);
    // Builds names such as ".prefs.json.tmp.1234.7": the target file, the writer's process id and
    // a number.
    auto name = [](const std::string& file, pid_t pid, int n) {
        return "." + file + ".tmp." + std::to_string(pid) + "." + std::to_string(n);
    };
    const std::vector<std::string> stale = {name("zeri-settings.json", dead, 0), name("prefs.json", dead, 7)};
    // Besides the files of live writers, these are names that only resemble the pattern: one has x
    // where the process id belongs, another has no file name before ".tmp".
    const std::vector<std::string> kept = {name("zeri-settings.json", getpid(), 1),   // this process, still writing
                                           name("zeri-settings.json", getppid(), 2),  // another live instance
                                           "zeri-settings.json", ".zeri-settings.json.tmp.x.1", ".tmp.1.2",
                                           "zeri-settings.json.bad"};
    for (const auto& f : stale) ASSERT_TRUE(Files::WriteTextAtomic(dir.Join(f), "{"));
    for (const auto& f : kept) ASSERT_TRUE(Files::WriteTextAtomic(dir.Join(f), "{}"));
    EXPECT_EQ(Files::RemoveStaleTemporaries(dir.Path()), 2);
    auto expected = kept;
    // Entries are compared in sorted order.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dir.Entries(), expected);
    // A folder that does not exist counts as nothing to remove.
    EXPECT_EQ(Files::RemoveStaleTemporaries(dir.Join("missing")), 0);
}

}  // namespace
}  // namespace engine
