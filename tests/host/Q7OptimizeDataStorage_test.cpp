// @file Tests of the storage-move worker: hook order, the files moved, skipping and failures.
#include "host/render/Q7OptimizeDataStorage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "host/render/Q7FileUtils.h"
#include "support/TempPath.h"

namespace {

namespace fs = std::filesystem;

/// Records the hooks (called on the worker) in order.
class RecordingMove : public Q7OptimizeDataStorageThread {
public:
    void onNeedRetain() override { add("retain"); }
    void onInit(int64_t total) override { add("init " + std::to_string(total)); }
    void onProgress(int64_t done) override { add("progress " + std::to_string(done)); }
    bool checkSkipMove() override {
        // Logged before the answer, so the log shows when the question was asked even if the move
        // is then skipped.
        add("skip?");
        return skip;
    }
    void onComplete() override { add("complete"); }
    void onError(int code) override { add("error " + std::to_string(code)); }
    void onNeedRelease() override { add("release"); }

    // Returns a copy made under the lock, so the caller can go through it while the worker may
    // still be adding entries.
    std::vector<std::string> calls() {
        std::lock_guard<std::mutex> lock(mutex);
        return log;
    }
    // Read by the worker without the lock, so a test sets it before the move is started.
    bool skip = false;

private:
    void add(const std::string& call) {
        std::lock_guard<std::mutex> lock(mutex);
        log.push_back(call);
    }
    std::mutex mutex;
    std::vector<std::string> log;
};

// The temporary stream is closed at the end of its statement, so the file has its full size on
// disk when the function returns.
void writeFile(const fs::path& path, size_t bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << std::string(bytes, 'd');
}

// Builds a source folder with 10 bytes at the top and 20 in a subfolder. The total of 30 in the
// expected hook calls comes from these two files.
class OptimizeDataStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = testsupport::TempPath("storage_move");
        // Removes what an earlier run may have left at this path, since extra files would change
        // the totals and a leftover destination would upset the checks that it does not exist.
        fs::remove_all(root);
        from = root + "/internal/Data";
        to = root + "/external/Data";
        writeFile(from + "/a.dat", 10);
        writeFile(from + "/sub/b.dat", 20);
    }
    void TearDown() override { fs::remove_all(root); }

    std::string root, from, to;
};

TEST_F(OptimizeDataStorageTest, MovesEveryFileAndReportsInOrder) {
    RecordingMove move;
    move.setFolders(from, to);
    ASSERT_TRUE(Q7FileUtils::optimizeDataStorageInfo(&move));
    // The hooks run on the worker, so the log is complete and the files are settled only after the
    // join.
    move.Join();
    const std::vector<std::string> calls = move.calls();
    ASSERT_EQ(7u, calls.size());
    EXPECT_EQ("retain", calls[0]);
    EXPECT_EQ("init 30", calls[1]);
    // calls[3] is left unchecked because it depends on the order in which the folder is listed:
    // "progress 10" if a.dat goes first, "progress 20" if b.dat does. The running total after both
    // is 30 either way.
    EXPECT_EQ("skip?", calls[2]);
    EXPECT_EQ("progress 30", calls[4]);
    EXPECT_EQ("complete", calls[5]);
    EXPECT_EQ("release", calls[6]);
    EXPECT_EQ(10u, fs::file_size(to + "/a.dat"));
    EXPECT_EQ(20u, fs::file_size(to + "/sub/b.dat"));
    // The source folder itself has to be gone, not just the files in it.
    EXPECT_FALSE(fs::exists(from));
    EXPECT_EQ(0u, move.GetExitCode());
}

TEST_F(OptimizeDataStorageTest, ALinkPlantedInTheStorageIsNotFollowedIntoTheNewOne) {
    writeFile(root + "/outside/secret.dat", 7);
    // One link names a file and the other a folder, and both lead to the same 7 bytes. Following
    // one of them would make the announced total 37, following both 44.
    fs::create_symlink(root + "/outside/secret.dat", from + "/sub/link.dat");
    fs::create_directory_symlink(root + "/outside", from + "/linked");
    RecordingMove move;
    move.setFolders(from, to);
    ASSERT_TRUE(Q7FileUtils::optimizeDataStorageInfo(&move));
    move.Join();
    EXPECT_EQ("init 30", move.calls()[1]) << "the link's file is not counted";
    EXPECT_EQ(0u, move.GetExitCode());
    EXPECT_EQ(20u, fs::file_size(to + "/sub/b.dat"));
    // symlink_status looks at the link itself. A plain exists follows the link and would also
    // answer false for a copied link whose target is missing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(to + "/sub/link.dat"))) << "nothing of the link's file is copied";
    EXPECT_FALSE(fs::exists(fs::symlink_status(to + "/linked")));
    EXPECT_EQ(7u, fs::file_size(root + "/outside/secret.dat")) << "the file outside is untouched";
}

TEST_F(OptimizeDataStorageTest, SkippingAndMissingFoldersEndWithoutMoving) {
    {
        RecordingMove move;
        move.skip = true;
        move.setFolders(from, to);
        ASSERT_TRUE(Q7FileUtils::optimizeDataStorageInfo(&move));
        move.Join();
        // The question comes after the size is announced, so a skipped move still reports 30
        // bytes. It ends with "complete" and has no progress entry.
        EXPECT_EQ((std::vector<std::string>{"retain", "init 30", "skip?", "complete", "release"}), move.calls());
        EXPECT_TRUE(fs::exists(from + "/a.dat"));
        EXPECT_FALSE(fs::exists(to));
    }
    {
        RecordingMove move;
        move.setFolders(root + "/nowhere", to);
        ASSERT_TRUE(Q7FileUtils::optimizeDataStorageInfo(&move));
        move.Join();
        // A missing source fails before a total is known, so there is no init. The retain is still
        // paired with a release, and the exit code equals the reported error code.
        EXPECT_EQ((std::vector<std::string>{"retain", "error 1", "release"}), move.calls());
        EXPECT_EQ(1u, move.GetExitCode());
    }
    {
        // The destination is a file: nothing can be copied there, the source stays.
        writeFile(root + "/blocked", 1);
        RecordingMove move;
        move.setFolders(from, root + "/blocked");
        ASSERT_TRUE(Q7FileUtils::optimizeDataStorageInfo(&move));
        move.Join();
        const std::vector<std::string> calls = move.calls();
        ASSERT_FALSE(calls.empty());
        // The last entry is the release, so the error is the one before it. Counting from the end
        // leaves open how many hooks ran before the copy failed.
        EXPECT_EQ("error 2", calls[calls.size() - 2]);
        EXPECT_TRUE(fs::exists(from + "/sub/b.dat"));
    }
    EXPECT_FALSE(Q7FileUtils::optimizeDataStorageInfo(nullptr));
}

TEST_F(OptimizeDataStorageTest, OnlyAWholeMoveSwitchesTheContentDeliveryFolder) {
    // The delivery folder is given without a trailing slash and read back with one, which is why
    // the comparisons below append it.
    Q7FileUtils::SetCDNDataPath(from.c_str());
    writeFile(root + "/blocked", 1);
    {
        RecordingMove move;
        move.setFolders(from, root + "/blocked");
        ASSERT_TRUE(Q7FileUtils::optimizeDataStorageInfo(&move));
        move.Join();
        EXPECT_EQ(Q7FileUtils::GetCDNDataPath(), from + "/");
    }
    // This move starts from the same source as the failed one, so it also depends on that failure
    // having left the files in place.
    RecordingMove move;
    move.setFolders(from, to);
    ASSERT_TRUE(Q7FileUtils::optimizeDataStorageInfo(&move));
    move.Join();
    EXPECT_EQ(Q7FileUtils::GetCDNDataPath(), to + "/");
    // The delivery path is process-wide and would otherwise carry over into later tests.
    Q7FileUtils::ResetForTest();
}

// A storage counts as having a version when its path with "v" appended exists. The test creates
// the files by the same concatenation, so the two have to stay in step.
bool HasVersion(const char* path) { return fs::exists(std::string(path) + "v"); }
// Neither comparison looks at its arguments, so the callback passed in fixes the outcome and the
// contents of the files do not matter.
bool Newer(const char*, const char*) { return true; }
bool Older(const char*, const char*) { return false; }

TEST_F(OptimizeDataStorageTest, TheCheckMovesNewerDataOnTheOtherStorageAndSizesTheMove) {
    Q7FileUtils::SetWritableRoot(root.c_str());
    const std::string internal = Q7FileUtils::GetInternalDataStoragePath();
    const std::string card = Q7FileUtils::GetExternalDataStoragePath();
    Q7FileUtils::SetCDNDataPath(internal.c_str());
    EXPECT_EQ(Q7FileUtils::initOptimize(&HasVersion, &Newer), 0);  // nothing anywhere
    // Only the other storage has data now, which gives the result 1. The size to move is that of
    // the card's single file, 7 bytes.
    writeFile(card + "v", 7);
    EXPECT_EQ(Q7FileUtils::initOptimize(&HasVersion, &Newer), 1);
    EXPECT_EQ(Q7FileUtils::getUsedSizeCurrentStorage(), 7);
    writeFile(internal + "v", 3);
    EXPECT_EQ(Q7FileUtils::initOptimize(&HasVersion, &Older), 0);  // the current data is not older
    EXPECT_EQ(Q7FileUtils::initOptimize(&HasVersion, &Newer), 1);
    EXPECT_GT(Q7FileUtils::getAvailSizeToMoveStorage(), 0);
    // The forced result replaces what the check would find: the same files and callbacks gave 1
    // just above. With 3 the direction turns round, so the used size changes from the card's 7
    // bytes to the internal 3.
    Q7FileUtils::setOptimizeResultForTest(3);
    Q7FileUtils::setAvailSizeForTest(5);
    EXPECT_EQ(Q7FileUtils::initOptimize(&HasVersion, &Newer), 3);
    EXPECT_EQ(Q7FileUtils::getUsedSizeCurrentStorage(), 3);  // the internal data would go to the card
    EXPECT_EQ(Q7FileUtils::getAvailSizeToMoveStorage(), 5);
    Q7FileUtils::ResetForTest();
    EXPECT_FALSE(Q7FileUtils::checkOptimizeOnlyDataStorageCleanup());
}

}  // namespace
