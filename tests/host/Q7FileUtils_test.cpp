// @file Tests of the renderer library's file utilities: search order, reads, zip entries, data folders.
#include "host/render/Q7FileUtils.h"

#include "host/render/Q7Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <minizip/zip.h>
#include <string>
#include <thread>
#include <vector>

#include "support/EscapeNames.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer with a macro, while Clang answers through __has_feature below.
#define ORVITH_MALLOC_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test sits in an #if of its own because a compiler without __has_feature could not
// parse it in a shared condition.
#define ORVITH_MALLOC_HOOKS 1
#endif
#endif

#ifdef ORVITH_MALLOC_HOOKS
// Declared by hand and only under the macro, since the sanitizer's runtime is what supplies the
// function.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace {

namespace fs = std::filesystem;

/// The largest single allocation made while it lives (0 without the sanitizer's allocator hooks).
class LargestAllocation {
public:
    LargestAllocation()
    {
#ifdef ORVITH_MALLOC_HOOKS
        // A static local, so the hooks are installed once per process. They stay in place
        // afterwards, and Watching() decides whether they count.
        static const int installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
        (void)installed;
#endif
        // Reset before watching starts; the other way round, an allocation already counted could
        // be wiped out.
        Largest() = 0;
        Watching() = true;
    }
    ~LargestAllocation() { Watching() = false; }
    size_t largest() const { return Largest(); }

private:
    // The hooks are plain functions without an object, so the tally is static. That makes it
    // shared: allocations of all threads count, and only one watcher should live at a time.
    static std::atomic<size_t>& Largest()
    {
        static std::atomic<size_t> largest{0};
        return largest;
    }
    static std::atomic<bool>& Watching()
    {
        static std::atomic<bool> watching{false};
        return watching;
    }
    // Runs inside the allocator, so it must not allocate; it touches nothing but the two atomics.
    static void OnMalloc(const volatile void*, size_t size)
    {
        if (!Watching()) return;
        size_t seen = Largest();
        // A failed exchange loads the current maximum into `seen`, so the loop ends once this size
        // is stored or another thread has stored one at least as large.
        while (size > seen && !Largest().compare_exchange_weak(seen, size)) {
        }
    }
    // Nothing to do: the tally is about the largest single request, not the memory in use.
    static void OnFree(const volatile void*) {}
};

/// Puts a 32-bit little-endian value at `at`.
void Put32(std::string& bytes, size_t at, uint32_t value)
{
    // Lowest byte first: 1 << 30 is stored as 00 00 00 40. The caller makes sure that four bytes
    // exist from `at` on.
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// Takes ownership of a buffer returned by the file utilities and frees it with delete[] at the end
// of the scope.
struct Bytes {
    unsigned char* data = nullptr;
    unsigned long size = 0;
    ~Bytes() { delete[] data; }
    // A missing file reads as "<null>" and an empty one as "", so a comparison tells them apart.
    // The text is built by size, which keeps embedded zero bytes.
    std::string Text() const { return data ? std::string(reinterpret_cast<char*>(data), size) : "<null>"; }
};

class Q7FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tmp = getenv("TMPDIR");
        // A TMPDIR that is set but empty counts as unset.
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/q7files_XXXXXX";
        // mkdtemp() overwrites the X characters in place, so it needs a writable buffer with a
        // terminator.
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        ASSERT_NE(mkdtemp(buffer.data()), nullptr);
        m_root = std::string(buffer.data()) + "/";
        // The paths are static state shared by all tests in the process, so each test starts from
        // a reset.
        Q7FileUtils::ResetForTest();
        Q7FileUtils::SetWritableRoot((m_root + "writable").c_str());
    }

    void TearDown() override
    {
        Q7FileUtils::ResetForTest();
        std::error_code error;
        // The overload with an error code does not throw, so a failed removal cannot break the
        // tear-down.
        fs::remove_all(m_root, error);
    }

    /// Writes `content` to root + relative path (folders created); answers the full path.
    std::string Write(const std::string& relative, const std::string& content)
    {
        const std::string path = m_root + relative;
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    std::string m_root;  ///< the test's own folder, ending in '/'
};

TEST_F(Q7FileUtilsTest, EarlierFolderWinsForTheSameName)
{
    // The content-delivery folder is not set directly: it is derived from the writable root that
    // SetUp() chose.
    ASSERT_TRUE(Q7FileUtils::updateCDNDataPath("VersionInfo.ini"));
    const std::string cdn = Q7FileUtils::GetCDNDataPath();
    ASSERT_EQ(cdn, m_root + "writable/CDNData/");
    // Search order: cache, language pack, content delivery, added paths in order, package.
    const std::vector<std::string> folders = {m_root + "cache/", m_root + "lang/", cdn,
                                              m_root + "added1/", m_root + "added2/", m_root + "package/"};
    // Some paths are given with a final '/' and some without; the results below are expected with
    // it in both cases.
    Q7FileUtils::SetDownloadedCachePath((m_root + "cache").c_str());
    Q7FileUtils::SetLanguagePackPath(folders[1].c_str());
    Q7FileUtils::addSearchPath(folders[3].c_str(), 2, 3);
    Q7FileUtils::addSearchPath((m_root + "added2").c_str(), 2, 3);
    Q7FileUtils::addSearchPath(folders[3].c_str(), 0, 0);  // already present: order unchanged
    Q7FileUtils::SetResourcePath(folders[5].c_str());

    // Goes through every pair of the six folders, 15 in all.
    for (size_t earlier = 0; earlier < folders.size(); ++earlier) {
        for (size_t later = earlier + 1; later < folders.size(); ++later) {
            // A name of its own for each pair, so that files left by other pairs cannot answer for
            // it.
            const std::string name = "pair_" + std::to_string(earlier) + "_" + std::to_string(later) + ".txt";
            std::ofstream(folders[later] + name) << "later";
            fs::create_directories(folders[earlier]);
            std::ofstream(folders[earlier] + name) << "earlier";
            Bytes bytes;
            bytes.data = Q7FileUtils::GetFileData(name.c_str(), "rb", &bytes.size);
            EXPECT_EQ(bytes.Text(), "earlier") << folders[earlier] << " before " << folders[later];
            EXPECT_EQ(Q7FileUtils::FindFileBySearchPath(name.c_str(), true), folders[earlier] + name);
        }
    }
    // Cleared search paths drop only the added folders.
    Q7FileUtils::ClearSearchPath();
    // This file lies in a folder that was searched until the clear, so not finding it shows that
    // the folder was dropped.
    Write("added1/only_added.txt", "x");
    Write("package/only_package.txt", "p");
    EXPECT_FALSE(Q7FileUtils::IsFileExist("only_added.txt"));
    EXPECT_TRUE(Q7FileUtils::IsFileExist("only_package.txt"));
}

TEST_F(Q7FileUtilsTest, MissingFileIsNullWithSizeZeroAndLoggedWhenAsked)
{
    Q7FileUtils::SetResourcePath((m_root + "package").c_str());
    Write("package/empty.txt", "");
    Write("package/folder/inner.txt", "x");

    Q7LogCapture::Start();
    // Starts at a value that is neither 0 nor a real size, so the checks show that a failed read
    // sets it.
    unsigned long size = 77;
    EXPECT_EQ(Q7FileUtils::GetFileData("missing.txt", "rb", &size), nullptr);
    EXPECT_EQ(size, 0u);
    size = 77;
    EXPECT_EQ(Q7FileUtils::GetFileData("folder", "rb", &size), nullptr) << "a folder is not a file";
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(Q7FileUtils::GetFileData(nullptr, "rb", &size), nullptr);
    const std::vector<std::string> lines = Q7LogCapture::Stop();
    // Three reads fail but two lines are expected, and the first of them names the missing file.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("missing.txt"), std::string::npos);

    // With the notification off, the same failed read logs nothing.
    Q7FileUtils::SetIsPopupNotify(false);
    Q7LogCapture::Start();
    EXPECT_EQ(Q7FileUtils::GetFileData("missing.txt", "rb", &size), nullptr);
    EXPECT_TRUE(Q7LogCapture::Stop().empty());

    Bytes empty;
    empty.size = 77;
    empty.data = Q7FileUtils::GetFileData("empty.txt", "r", &empty.size);
    // Size 0 alone does not tell a missing file from an empty one; a caller has to look at the
    // pointer.
    EXPECT_NE(empty.data, nullptr) << "an empty file exists";
    EXPECT_EQ(empty.size, 0u);
    // A name that is not found comes back unchanged, so the answer is no proof that the file
    // exists.
    EXPECT_EQ(Q7FileUtils::FindFileBySearchPath("missing.txt", true), "missing.txt");
}

TEST_F(Q7FileUtilsTest, BackslashesAndTextModeReadTheSameAnAbsoluteNameIsRefused)
{
    Q7FileUtils::addSearchPath((m_root + "data").c_str(), 2, 3);
    // The length is given because the literal holds a zero byte: 7 + 5 + 1 + 4 = 17. Without it
    // the string would end after "line2".
    const std::string content("line1\r\nline2\0tail", 17);
    const std::string full = Write("data/SkillData/skill.dat", content);

    // Text mode must neither turn the line ends into "\n" nor stop at the zero byte.
    for (const char* mode : {"rb", "r"}) {
        Bytes bytes;
        // The leading ".\" is dropped and the backslashes act as '/', which leads to
        // SkillData/skill.dat in the added folder.
        bytes.data = Q7FileUtils::GetFileData(".\\SkillData\\skill.dat", mode, &bytes.size);
        EXPECT_EQ(bytes.Text(), content) << mode;
    }
    EXPECT_TRUE(Q7FileUtils::IsFileExist(".\\SkillData\\skill.dat"));

    // A name of the search folder, never a path: the file gate refuses an absolute one (with a line saying so).
    const testsupport::NoAbsoluteNames asInTheGame;
    Q7LogCapture::Start();
    Bytes absolute;
    // The file exists at this path, so a null here comes from the refusal and not from a missing
    // file.
    absolute.data = Q7FileUtils::GetFileData(full.c_str(), "rb", &absolute.size);
    EXPECT_EQ(absolute.data, nullptr);
    EXPECT_EQ(absolute.size, 0u);
    EXPECT_FALSE(Q7FileUtils::IsFileExist(full.c_str()));
    EXPECT_EQ(Q7FileUtils::FindFileBySearchPath(full.c_str(), true), full) << "answered as not found";
    const std::vector<std::string> lines = Q7LogCapture::Stop();
    // Three calls are given the absolute name, yet one line in total is expected.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("refused"), std::string::npos) << lines[0];
    Q7FileUtils::ClearSearchPath();
    EXPECT_FALSE(Q7FileUtils::IsFileExist("SkillData/skill.dat"));
}

TEST_F(Q7FileUtilsTest, ZipEntriesAreRead)
{
    const std::string zipPath = m_root + "package.apk";
    zipFile zip = zipOpen(zipPath.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    const std::string big(100000, 'z');
    // Over 3 MiB of changing numbers, so the content is not one repeated byte as in `big`.
    std::string large;  // over one read chunk: the buffer grows while the entry inflates
    for (long i = 0; large.size() < (3u << 20) + 17; ++i) large += std::to_string(i * 7919 % 10007) + ",";
    const struct {
        const char* name;
        const std::string* content;
    } entries[] = {{"assets/a.txt", nullptr}, {"assets/big.bin", &big}, {"assets/large.bin", &large}};
    const std::string small = "hello zip";
    for (const auto& entry : entries) {
        // A null content in the table stands for the small text.
        const std::string& content = entry.content ? *entry.content : small;
        ASSERT_EQ(zipOpenNewFileInZip(zip, entry.name, nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                      Z_DEFAULT_COMPRESSION),
                  ZIP_OK);
        ASSERT_EQ(zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size())), ZIP_OK);
        ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    }
    // Closing writes the archive's central directory, without which no entry could be found.
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);

    Bytes a;
    a.data = Q7FileUtils::GetFileDataFromZip(zipPath.c_str(), "assets/a.txt", &a.size);
    EXPECT_EQ(a.Text(), small);
    Bytes b;
    // Entry names may use backslashes as well.
    b.data = Q7FileUtils::GetFileDataFromZip(zipPath.c_str(), "assets\\big.bin", &b.size);
    EXPECT_EQ(b.Text(), big);
    Bytes c;
    c.data = Q7FileUtils::GetFileDataFromZip(zipPath.c_str(), "assets/large.bin", &c.size);
    // Compared as a bool so that a failure prints the size and not megabytes of text.
    EXPECT_TRUE(c.Text() == large) << c.size << " bytes";

    Q7FileUtils::SetIsPopupNotify(false);
    const std::string garbage = Write("garbage.zip", "PK not really a zip archive");
    // The first entry's local header and directory record both claim 1 GiB for its 9 bytes.
    std::string claims;
    {
        std::ifstream in(zipPath, std::ios::binary);
        claims.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_EQ(claims.compare(0, 4, "PK\x03\x04"), 0);
    // The first local header starts at byte 0 and keeps the uncompressed size at offset 22.
    Put32(claims, 22, 1u << 30);
    const size_t directory = claims.find("PK\x01\x02");
    ASSERT_NE(directory, std::string::npos);
    // The directory record keeps the same size at offset 24. Both are changed so that they agree,
    // and only the inflated data can contradict them.
    Put32(claims, directory + 24, 1u << 30);
    const std::string claimsPath = Write("claims.apk", claims);
    const struct {
        const char* name;
        std::string zip;
        const char* entry;
    } misses[] = {
        {"missing entry", zipPath, "assets/none.txt"},
        {"wrong case", zipPath, "Assets/a.txt"},
        {"missing archive", m_root + "none.zip", "assets/a.txt"},
        {"not an archive", garbage, "assets/a.txt"},
        {"claims more than it holds", claimsPath, "assets/a.txt"},
    };
    for (const auto& miss : misses) {
        unsigned long size = 5;
        // Made anew for each row, so every miss is measured from zero and watching ends with the
        // row.
        LargestAllocation memory;
        EXPECT_EQ(Q7FileUtils::GetFileDataFromZip(miss.zip.c_str(), miss.entry, &size), nullptr) << miss.name;
        EXPECT_EQ(size, 0u) << miss.name;
        // The limit is 4 MiB against a claim of 1 GiB. Without the sanitizer's hooks the tally
        // stays 0 and this check always passes.
        EXPECT_LT(memory.largest(), 4u << 20) << miss.name << ": memory follows the bytes, not the claim";
    }
}

TEST_F(Q7FileUtilsTest, DataFoldersLiveUnderTheWritableRoot)
{
    EXPECT_EQ(Q7FileUtils::GetCDNDataPath(), "") << "unset until asked";
    const std::string temp = Q7FileUtils::GetTempPath();
    // Asking for the folder also creates it, as the next check shows.
    EXPECT_EQ(temp, m_root + "writable/Temp/");
    EXPECT_TRUE(fs::is_directory(temp));

    // The stored information brings back the content-delivery folder it names.
    ASSERT_TRUE(Q7FileUtils::updateCDNDataPath("VersionInfo.ini"));
    EXPECT_TRUE(fs::is_directory(m_root + "writable/CDNData/"));
    ASSERT_TRUE(Q7FileUtils::saveDataStorageInfo());
    // Replaces the saved information: the folder is on the first line and the version file's name
    // on the second. Loading it adds the final '/' and creates the folder.
    Write("writable/DataStorage.info", m_root + "moved\nVersionInfo.ini\n");
    ASSERT_TRUE(Q7FileUtils::loadDataStorage());
    EXPECT_EQ(Q7FileUtils::GetCDNDataPath(), m_root + "moved/");
    EXPECT_TRUE(fs::is_directory(m_root + "moved/"));
    ASSERT_TRUE(Q7FileUtils::saveDataStorageInfo());
    // Save, reset and load act out a restart: the folder must come back from the file, not from
    // memory.
    Q7FileUtils::ResetForTest();
    Q7FileUtils::SetWritableRoot((m_root + "writable/").c_str());
    ASSERT_TRUE(Q7FileUtils::loadDataStorage());
    EXPECT_EQ(Q7FileUtils::GetCDNDataPath(), m_root + "moved/");

    // Without stored information the default folder is used.
    Q7FileUtils::SetWritableRoot((m_root + "fresh").c_str());
    ASSERT_TRUE(Q7FileUtils::loadDataStorage());
    EXPECT_EQ(Q7FileUtils::GetCDNDataPath(), m_root + "fresh/CDNData/");

    Q7FileUtils::SetWritableRoot(nullptr);
    // A null root selects the default one.
    const std::string fallback = Q7FileUtils::GetWritableRoot();
    // The expected ending has 17 characters, final '/' included.
    EXPECT_EQ(fallback.substr(fallback.size() - 17), "/orvith_writable/");

    // A desktop run names its own folder (ORVITH_WRITABLE_DIR), as the engine's file utilities take it.
    ASSERT_EQ(setenv("ORVITH_WRITABLE_DIR", (m_root + "run").c_str(), 1), 0);
    // The variable counts here because no root has been set since the null above.
    EXPECT_EQ(Q7FileUtils::GetWritableRoot(), m_root + "run/");
    ASSERT_TRUE(Q7FileUtils::loadDataStorage());
    EXPECT_EQ(Q7FileUtils::GetCDNDataPath(), m_root + "run/CDNData/");
    // The environment belongs to the whole process, so the variable must not stay for later tests.
    // The next check also shows that the root is worked out again on each call.
    unsetenv("ORVITH_WRITABLE_DIR");
    EXPECT_EQ(Q7FileUtils::GetWritableRoot(), fallback);
}

TEST_F(Q7FileUtilsTest, ReadsFromWorkersWhilePathsChange)
{
    // Set before the threads start and left alone by the clears below, so shared.txt can be found
    // at every moment.
    Q7FileUtils::SetResourcePath((m_root + "package").c_str());
    Write("package/shared.txt", "shared");
    // The workers only count mismatches, and the main thread checks the total after joining them.
    std::atomic<int> wrong{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&wrong]() {
            for (int i = 0; i < 200; ++i) {
                Bytes bytes;
                bytes.data = Q7FileUtils::GetFileData("shared.txt", "rb", &bytes.size);
                if (bytes.Text() != "shared") {
                    ++wrong;
                }
            }
        });
    }
    for (int i = 0; i < 200; ++i) {
        // Added folders are searched before the package, so each one lengthens the list that the
        // readers walk while it changes.
        Q7FileUtils::addSearchPath((m_root + "extra" + std::to_string(i)).c_str(), 2, 3);
        // Clears at 49, 99, 149 and 199, so the list shrinks as well as grows while reads are
        // under way.
        if (i % 50 == 49) {
            Q7FileUtils::ClearSearchPath();
        }
    }
    for (std::thread& reader : readers) {
        // Every thread has to be joined before its object is destroyed, and before `wrong` is read
        // or goes out of scope.
        reader.join();
    }
    EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
