// @file Tests of the patch installer against the local HTTPS server: lists, downloads, unpacking, stored files.
#include "net/PatchManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "host/render/Q7Device.h"
#include "host/render/Q7Log.h"
#include "host/render/Q7Thread.h"
#include "net/PatchTestFixture.h"
#include "platform/TovikLogAPI.h"
#include "text/CompressUtil.h"
#include "text/Sha256.h"
#include "support/ProbeRecorder.h"

namespace {

using testsupport::ZipEntry;

// Adds to the patch fixture a one-call way to read a shared list, and test data that zlib can or
// cannot shrink. The tests write lists and archives to the server, set the installed version, read
// the lists and then install; the version must be set before the read, which compares against it.
class PatchManagerTest : public net_test::PatchFixture {
protected:
    /// A shared list "<name>.json" with the elements and an empty language list; reads both.
    int readShared(PatchManager& patch, const std::vector<std::string>& elements) {
        putList("shared.json", elements);
        // The language list has to exist even when a test does not care about it, since a missing
        // one fails the whole read. Left empty, it adds no files.
        putList("lang.json", {});
        return readLists(patch, fileUrl("shared.json"), fileUrl("lang.json"));
    }
    std::string shared(const std::string& name) const { return folder(RESOURCE_SHARED) + name; }
    /// A string of `size` bytes that zlib shrinks a lot.
    static std::string compressible(size_t size) { return std::string(size, 'a'); }
    /// A string of `size` bytes that zlib cannot shrink.
    static std::string noise(size_t size) {
        std::string bytes(size, '\0');
        // This is a xorshift generator. Its state must start nonzero, because zero would stay zero
        // for ever. The start is fixed, so two calls with the same size give equal strings, which
        // the resume test relies on when it compares the unpacked file.
        uint32_t x = 2463534242u;
        for (char& c : bytes) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            c = static_cast<char>(x);
        }
        return bytes;
    }
    static std::vector<std::string> requestsOf(const std::string& prefix) { return server().requests(prefix); }
};

// --- versions ---

TEST_F(PatchManagerTest, VersionFilesOfTheFoldersAndOfContentPacks) {
    EXPECT_EQ(PatchManager::ReadVersion(RESOURCE_SHARED, ""), 0) << "no file";
    ASSERT_TRUE(PatchManager::WriteVersion(folder(RESOURCE_SHARED), RESOURCE_SHARED, 7, ""));
    EXPECT_EQ(readFile(shared("VersionInfo.ini")), versionText(7)) << "no newline";
    // The stored number keeps the client's version, 54, in the high 32 bits and the patch version
    // in the low 32.
    EXPECT_EQ(PatchManager::ReadVersion(RESOURCE_SHARED, ""), (54LL << 32) | 7);
    ASSERT_TRUE(PatchManager::WriteVersion(folder(RESOURCE_LANGUAGE), RESOURCE_LANGUAGE, -1, ""));
    // The sign extension of -1 sets every bit of the 64-bit number, and or-ing in the client's
    // version changes nothing, so the result reads back as plain -1.
    EXPECT_EQ(PatchManager::ReadVersion(RESOURCE_LANGUAGE, ""), -1LL) << "a negative version fills the high word";

    const std::string contents = folder(RESOURCE_CONTENTS) + "VersionInfo.ini";
    // One file holds the lines of all content packs. The spaces around "abc : 5" and the line
    // without a colon check that reading trims names and numbers, and that a rewrite drops what it
    // cannot parse.
    writeFile(contents, "def:3\n abc : 5 \nbroken line\n");
    ASSERT_TRUE(PatchManager::WriteVersion(folder(RESOURCE_CONTENTS), RESOURCE_CONTENTS, 12, "abc"));
    // The other pack's line must survive the rewrite. Here and in the content pack test, the name
    // written last is expected first.
    EXPECT_EQ(readFile(contents), "abc:12\ndef:3\n");
    EXPECT_EQ(PatchManager::ReadVersion(RESOURCE_CONTENTS, "abc"), 12);
    EXPECT_EQ(PatchManager::ReadVersion(RESOURCE_CONTENTS, "def"), 3);
    EXPECT_EQ(PatchManager::ReadVersion(RESOURCE_CONTENTS, "xyz"), 0);
    EXPECT_FALSE(PatchManager::WriteVersion(folder(RESOURCE_CONTENTS), RESOURCE_CONTENTS, 1, "")) << "a name is needed";
    // A resource type without a folder gives an empty path.
    EXPECT_EQ(PatchManager::GetDownloadPath(7), "");
    EXPECT_EQ(PatchManager::GetDownloadPath(RESOURCE_WRITABLE_ROOT), root.path() + "/");
}

// --- stored files ---

TEST_F(PatchManagerTest, StoredFilesAreCompressedOnlyWhenItPays) {
    // Each row isolates one reason to store data as it is: the size limit, the extension in either
    // case, noise that does not shrink, an existing mark, or the setting. The limit is exclusive,
    // so 1,024 bytes stay plain and 1,025 are compressed.
    const struct {
        const char* name;
        bool localCompress;
        const char* file;
        std::string data;
        bool compressed;
    } rows[] = {
        {"compressible data file", true, "a.dat", compressible(2000), true},
        {"1,024 bytes are never compressed", true, "b.dat", compressible(1024), false},
        {"1,025 bytes are", true, "c.dat", compressible(1025), true},
        {"an .ogg file is stored as it is", true, "d.ogg", compressible(1025), false},
        {"upper-case extension too", true, "e.PNG", compressible(4000), false},
        {"data that does not shrink", true, "f.dat", noise(2000), false},
        {"already compressed data", true, "g.dat", "Y4Z@" + compressible(2000), false},
        {"local compression off", false, "h.dat", compressible(2000), false},
    };
    for (const auto& row : rows) {
        // The setting is static and would carry over from the row before, so each row sets it.
        PatchManager::usingLocalCompress = row.localCompress;
        const std::string path = root.file(row.file);
        // The buffer is allocated with new[] and handed over: nothing here deletes it, neither
        // after these calls nor after the failing one below.
        char* buffer = new char[row.data.size()];
        std::copy(row.data.begin(), row.data.end(), buffer);
        ASSERT_TRUE(PatchManager::reCompressBuffer2File(buffer, static_cast<unsigned>(row.data.size()), path.c_str()))
            << row.name;
        const std::string stored = readFile(path);
        if (!row.compressed) {
            EXPECT_EQ(stored, row.data) << row.name;
            continue;
        }
        // A compressed file begins with eight bytes, the four-byte mark and the plain length, and
        // the zlib stream follows.
        ASSERT_GT(stored.size(), 8u) << row.name;
        EXPECT_EQ(stored.substr(0, 4), "Y4Z@") << row.name;
        // The length is little-endian: 2000 is stored as D0 07 00 00, and 0xD0 | 0x07 << 8 = 208 +
        // 1792. The casts keep a signed char from spreading its sign, and the top byte is widened
        // to unsigned first so that the shift by 24 cannot reach an int's sign bit.
        const uint32_t length = uint8_t(stored[4]) | uint8_t(stored[5]) << 8 | uint8_t(stored[6]) << 16 |
                                uint32_t(uint8_t(stored[7])) << 24;
        EXPECT_EQ(length, row.data.size()) << row.name;
        std::vector<unsigned char> plain(length);
        // The length goes in as the room available. The call reports success by returning the
        // compression kind it was given, 40, and not zero.
        unsigned long plainLength = length;
        ASSERT_EQ(UtilDecompress(40, plain.data(), plainLength,
                                 reinterpret_cast<const unsigned char*>(stored.data()) + 8, stored.size() - 8),
                  40)
            << row.name;
        EXPECT_EQ(std::string(plain.begin(), plain.end()), row.data) << row.name;
    }
    EXPECT_FALSE(PatchManager::reCompressBuffer2File(new char[4], 4, root.file("none/x.dat").c_str()))
        << "a folder that does not exist";

    // With local compression off, reCompressFile tells the user in a message box. The record is
    // cleared first so that the count covers this call alone.
    Q7MessageBoxRecord::clear();
    PatchManager::usingLocalCompress = false;
    PatchManager::reCompressFile(root.file("a.dat").c_str(), false);
    ASSERT_EQ(Q7MessageBoxRecord::shown().size(), 1u);
    EXPECT_EQ(Q7MessageBoxRecord::shown()[0].title, "Notification");
    PatchManager::usingLocalCompress = true;
    writeFile(root.file("r.dat"), compressible(3000));
    PatchManager::reCompressFile(root.file("r.dat").c_str(), false);
    EXPECT_EQ(readFile(root.file("r.dat")).substr(0, 4), "Y4Z@");
    // The count is still one, so the successful compression showed no box of its own.
    EXPECT_EQ(Q7MessageBoxRecord::shown().size(), 1u);
}

// --- names and archives ---

TEST_F(PatchManagerTest, NamesThatLeaveTheFolderAreRefused) {
    // The rule of every name from data: ':' nowhere, and '\\' a separator as the file layer reads it.
    for (const char* name : {"", "/etc/passwd", "\\x.dat", "../x.dat", "a/../../x.dat", "a/..", "C:x.dat", "c:\\x",
                             "ab:c.dat", "..\\x.dat", "a\\..\\..\\x.dat"})
        EXPECT_FALSE(PatchManager::isSafeName(name)) << name;
    // A backslash inside a name is allowed, because it is a separator there and does not leave the
    // folder.
    for (const char* name : {"a.dat", "Data/a.dat", "a/b/c.png", "a\\b.dat"}) EXPECT_TRUE(PatchManager::isSafeName(name)) << name;
}

TEST_F(PatchManagerTest, ArchivesUnpackIntoTheFolderAndAreDeleted) {
    // Nothing here creates this folder or Data/sub, so unpacking has to make both.
    const std::string target = root.file("out") + "/";
    const std::string archive = root.file("a.zip");
    // The entries cover a file at the top, a folder entry of its own, a nested file, an empty file
    // and one stored without compression.
    ASSERT_TRUE(testsupport::WriteZip(archive, {{"top.dat", "top"}, {"Data/", ""}, {"Data/sub/x.png", "png"},
                                                {"empty.dat", ""}, {"raw.dat", "stored", false}}));
    DOWNLOADINFO info;
    ASSERT_TRUE(PatchManager::_ExtractFile(archive.c_str(), target, &info));
    EXPECT_EQ(readFile(target + "top.dat"), "top");
    EXPECT_EQ(readFile(target + "Data/sub/x.png"), "png");
    EXPECT_EQ(readFile(target + "empty.dat"), "");
    EXPECT_EQ(readFile(target + "raw.dat"), "stored");
    // raw.dat is the last entry of the archive, and the record keeps the latest name.
    EXPECT_EQ(info.getCurrentFile(), target + "raw.dat") << "the record names each unpacked file";
    EXPECT_FALSE(exists(archive)) << "deleted after unpacking";
    EXPECT_FALSE(PatchManager::_ExtractFile(archive.c_str(), target, &info)) << "no archive";
    writeFile(archive, "not a zip");
    EXPECT_FALSE(PatchManager::_ExtractFile(archive.c_str(), target, &info));
    EXPECT_FALSE(exists(archive)) << "deleted after a failure too";
}

TEST_F(PatchManagerTest, ArchivesWithEscapingOrDamagedEntriesWriteNothing) {
    const std::string target = root.file("out") + "/";
    // The folder is made beforehand so that it can hold a link to a sibling folder. An entry named
    // link/escaped.dat looks harmless as text and would leave the folder only through the file
    // system.
    ASSERT_EQ(::mkdir(root.file("out").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(root.file("elsewhere").c_str(), 0755), 0);
    ASSERT_EQ(::symlink(root.file("elsewhere").c_str(), (target + "link").c_str()), 0);
    const struct {
        const char* name;
        ZipEntry bad;
    } rows[] = {
        {"parent folder", {"../escaped.dat", "x"}},
        {"parent inside", {"Data/../../escaped.dat", "x"}},
        {"absolute", {"/tmp/orvith_escaped.dat", "x"}},
        {"drive", {"C:escaped.dat", "x"}},
        {"backslash", {"\\escaped.dat", "x"}},
        {"through a link", {"link/escaped.dat", "x"}},
        {"damaged CRC", {"crc.dat", "some bytes", true, -1, true}},
        {"size larger than the data", {"short.dat", "abc", true, 1000}},
        {"entry over the size limit", {"huge.dat", "abc", true, int64_t(PatchManager::kMaxEntryBytes) + 1}},
    };
    for (const auto& row : rows) {
        const std::string archive = root.file("bad.zip");
        // The bad entry comes second. Code that checked each name just before writing it would
        // already have put first.dat on disk. The archive is written anew for each row because a
        // failure deletes it too.
        ASSERT_TRUE(testsupport::WriteZip(archive, {{"first.dat", "first"}, row.bad})) << row.name;
        EXPECT_FALSE(PatchManager::_ExtractFile(archive.c_str(), target, nullptr)) << row.name;
        EXPECT_FALSE(exists(archive)) << row.name;
        EXPECT_FALSE(exists(root.file("escaped.dat"))) << row.name;
        EXPECT_FALSE(exists(root.file("elsewhere/escaped.dat"))) << row.name;
        // Rows with a forged size or checksum are left out: there the names are fine, so this
        // promise about names does not cover them, and first.dat may have been written.
        if (row.bad.claimedSize < 0 && !row.bad.badCrc) {
            EXPECT_FALSE(exists(target + "first.dat")) << row.name << ": names are checked before anything is written";
        }
        ::unlink((target + "first.dat").c_str());
    }
    EXPECT_TRUE(logged("refused archive entry"));
}

// --- reading lists ---

TEST_F(PatchManagerTest, ListsGiveTheStepsNewerThanTheInstalledVersion) {
    // Versions 1 and 5 are installed, so the shared element 1 and the language element 5 are not
    // newer and must not become steps.
    ASSERT_TRUE(PatchManager::WriteVersion(folder(RESOURCE_SHARED), RESOURCE_SHARED, 1, ""));
    ASSERT_TRUE(PatchManager::WriteVersion(folder(RESOURCE_LANGUAGE), RESOURCE_LANGUAGE, 5, ""));
    PatchManager patch;
    putList("lang5.json", {net_test::PatchFixture::element(5, {"l.zip"})});
    // Besides the old element there are one without files and one without a version, and both are
    // skipped. That leaves versions 2 and 4.
    putList("shared.json", {net_test::PatchFixture::element(1, {"old.zip"}),
                                 "{\"Version\":2,\"command\":\"x\",\"File\":[{\"FileName\":\"a.zip\",\"size\":"
                                 "5000000000},{\"FileName\":\"b.zip\",\"size\":7}]}",
                                 "{\"Version\":3}", "{\"File\":[]}",
                                 net_test::PatchFixture::element(4, {"c.zip"}, "https://other.example/")});
    ASSERT_EQ(readLists(patch, fileUrl("shared.json"), fileUrl("lang5.json")), PatchManager::STATE_LIST_READ);
    const std::vector<PATCHFILE_LIST>& steps = patch.getPatchList();
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].version, 2);
    EXPECT_EQ(steps[0].resourceType, RESOURCE_SHARED);
    EXPECT_EQ(steps[0].command, server().url("/files/")) << "a one-character command downloads from the base";
    EXPECT_EQ(steps[0].files, (std::vector<std::string>{"a.zip", "b.zip"}));
    EXPECT_EQ(steps[1].command, "https://other.example/");
    // The first size is above 4,294,967,295, so a 32-bit sum would wrap. The last 100 is the
    // listed size of c.zip.
    EXPECT_EQ(patch.getDownloadSize(), 5000000000LL + 7 + 100) << "64-bit sizes";
    EXPECT_EQ(patch.getTotalFiles(), 3);
    EXPECT_EQ(patch.getDoneFiles(), 0);
    EXPECT_EQ(patch.getInstallSize(), PatchManager::kDefaultRequiredSize);
    EXPECT_EQ(TovikLogAPI::getCurrentPatchVersion(), 5) << "the language list is read last";
    EXPECT_EQ(TovikLogAPI::getUpdatePatchVersion(), 5);
}

TEST_F(PatchManagerTest, ListFailuresAndNothingToDo) {
    // One object serves all rows, so each read must start without traces of the failure before it;
    // the last row still has to come out as up to date.
    PatchManager patch;
    put("nobase.json", "{\"UpdateFileList\":[]}");
    put("nolist.json", "{\"UpdateBaseURL\":\"x\"}");
    putList("empty.json", {});
    putList("escape.json", {net_test::PatchFixture::element(1, {"../x.zip"})});
    putList("baddigest.json", {net_test::PatchFixture::element(1, {"a.zip"}, "", {"12ab"})});
    const struct {
        const char* name;
        std::string shared;
        std::string language;
        int state;
    } rows[] = {
        {"missing list", fileUrl("missing.json"), fileUrl("empty.json"), PatchManager::STATE_FAILED},
        {"missing language list", fileUrl("empty.json"), fileUrl("missing.json"), PatchManager::STATE_FAILED},
        {"no UpdateBaseURL", fileUrl("nobase.json"), fileUrl("empty.json"), PatchManager::STATE_FAILED},
        {"no UpdateFileList", fileUrl("nolist.json"), fileUrl("empty.json"), PatchManager::STATE_FAILED},
        {"a name leaving the folder", fileUrl("escape.json"), fileUrl("empty.json"), PatchManager::STATE_FAILED},
        {"a malformed digest", fileUrl("baddigest.json"), fileUrl("empty.json"), PatchManager::STATE_FAILED},
        {"a list over plain http", server().httpUrl("/files/empty.json"), fileUrl("empty.json"),
         PatchManager::STATE_FAILED},
        {"nothing newer", fileUrl("empty.json"), fileUrl("empty.json"), PatchManager::STATE_UP_TO_DATE},
    };
    for (const auto& row : rows) {
        // Writing version 0 also stores this client's version in both files. Without a file the
        // folder would count as another client's and be reset.
        ASSERT_TRUE(PatchManager::WriteVersion(folder(RESOURCE_SHARED), RESOURCE_SHARED, 0, ""));
        ASSERT_TRUE(PatchManager::WriteVersion(folder(RESOURCE_LANGUAGE), RESOURCE_LANGUAGE, 0, ""));
        EXPECT_EQ(readLists(patch, row.shared, row.language), row.state) << row.name;
    }
    EXPECT_TRUE(logged("refused file name"));
}

TEST_F(PatchManagerTest, AnotherClientVersionEmptiesTheFoldersAndFetchesEverything) {
    // The file carries client version 53 with patch version 9. Although 9 is above the listed
    // version 1, that step must still be fetched, because patch versions of another client do not
    // count.
    writeFile(shared("VersionInfo.ini"), std::to_string((53LL << 32) | 9));
    writeFile(shared("stale.dat"), "stale");
    putZip("v1.zip", {{"one.dat", "1"}});
    PatchManager patch;
    ASSERT_EQ(readShared(patch, {net_test::PatchFixture::element(1, {"v1.zip"})}), PatchManager::STATE_LIST_READ);
    // The language folder has no version file at all, which is treated like another client's, so
    // it gets a reset as well.
    ASSERT_EQ(patch.getPatchList().size(), 3u) << "a folder reset per folder, then version 1";
    EXPECT_EQ(patch.getPatchList()[0].command, "$REMOVEFOLDER$");
    EXPECT_EQ(patch.getTotalFiles(), 1) << "resets are no files";
    EXPECT_EQ(install(patch), PatchManager::STATE_INSTALLED);
    EXPECT_FALSE(exists(shared("stale.dat")));
    EXPECT_EQ(readFile(shared("one.dat")), "1");
    EXPECT_EQ(readFile(shared("VersionInfo.ini")), versionText(1));
    // The language list was empty, yet the reset leaves a version file behind, so the next read
    // finds the folder up to date.
    EXPECT_EQ(readFile(folder(RESOURCE_LANGUAGE) + "VersionInfo.ini"), versionText(0));

    // Another client's file with nothing to fetch: the folder is still reset.
    writeFile(shared("VersionInfo.ini"), std::to_string((53LL << 32) | 9));
    // There is no install call after this read: with nothing to fetch, the read itself has to
    // carry out the reset.
    EXPECT_EQ(readShared(patch, {}), PatchManager::STATE_UP_TO_DATE);
    EXPECT_FALSE(exists(shared("one.dat")));
    EXPECT_EQ(readFile(shared("VersionInfo.ini")), versionText(0));
}

// --- installing ---

TEST_F(PatchManagerTest, InstallsEveryStepInOrderAndWritesItsVersion) {
    PatchManager::usingLocalCompress = true;
    // Both archives contain Data/a.dat, so its final content shows whether the steps ran in list
    // order.
    putZip("v1.zip", {{"Data/a.dat", compressible(3000)}, {"b.png", compressible(3000)}});
    putZip("v2.zip", {{"Data/a.dat", "new"}});
    writeFile(shared("gone.dat"), "x");
    // The link points out of the folder at a file written on the next line. Removing linked.dat
    // may delete the link but not that file.
    ASSERT_EQ(::symlink(root.file("keep.dat").c_str(), shared("linked.dat").c_str()), 0);
    writeFile(root.file("keep.dat"), "keep");
    PatchManager patch;
    ASSERT_TRUE(PatchManager::WriteVersion(folder(RESOURCE_SHARED), RESOURCE_SHARED, 0, ""));
    // The middle step lists files to delete. never.dat does not exist, and its absence must not
    // fail the step.
    ASSERT_EQ(readShared(patch, {net_test::PatchFixture::element(1, {"v1.zip"}),
                                 net_test::PatchFixture::element(2, {"gone.dat", "linked.dat", "never.dat"},
                                                                 "$REMOVEFILE$"),
                                 net_test::PatchFixture::element(3, {"v2.zip"})}),
              PatchManager::STATE_LIST_READ);
    EXPECT_EQ(install(patch), PatchManager::STATE_INSTALLED);
    EXPECT_EQ(readFile(shared("Data/a.dat")), "new");
    EXPECT_EQ(readFile(shared("b.png")), compressible(3000)) << "pictures are stored as they are";
    EXPECT_FALSE(exists(shared("gone.dat")));
    EXPECT_EQ(readFile(root.file("keep.dat")), "keep") << "removal never follows a link";
    EXPECT_FALSE(exists(shared("v1.zip")));
    EXPECT_EQ(readFile(shared("VersionInfo.ini")), versionText(3));
    // Only the two archives count; the names in the removal step are not downloads.
    EXPECT_EQ(patch.getDoneFiles(), 2);
    EXPECT_EQ(patch.getCurrentFile(), shared("Data/a.dat"));

    // A compressed install: the data file carries the mark.
    putZip("v4.zip", {{"Data/c.dat", compressible(3000)}});
    ASSERT_EQ(readShared(patch, {net_test::PatchFixture::element(4, {"v4.zip"})}), PatchManager::STATE_LIST_READ);
    EXPECT_EQ(install(patch), PatchManager::STATE_INSTALLED);
    EXPECT_EQ(readFile(shared("Data/c.dat")).substr(0, 4), "Y4Z@");
}

TEST_F(PatchManagerTest, ADigestMismatchFailsTheStepAndKeepsEarlierSteps) {
    // putZip returns the bytes of the archive, so the digest can be computed over exactly what the
    // server sends.
    const std::string good = putZip("d1.zip", {{"one.dat", "1"}});
    putZip("d2.zip", {{"two.dat", "2"}});
    // This digest is well formed, so the list is accepted. The mismatch can only show once the
    // archive has been downloaded.
    const std::string wrong = Sha256::ofBytes("other", 5);
    PatchManager patch;
    ASSERT_TRUE(PatchManager::WriteVersion(folder(RESOURCE_SHARED), RESOURCE_SHARED, 0, ""));
    std::string upper = Sha256::ofBytes(good.data(), good.size());
    // Upper-case digits must match as well, so the comparison has to ignore case. The cast to
    // unsigned char is needed because toupper is undefined for negative values other than EOF.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    ASSERT_EQ(readShared(patch, {net_test::PatchFixture::element(1, {"d1.zip"}, "", {upper}),
                                 net_test::PatchFixture::element(2, {"d2.zip"}, "", {wrong})}),
              PatchManager::STATE_LIST_READ);
    EXPECT_EQ(install(patch), PatchManager::STATE_FAILED);
    EXPECT_EQ(readFile(shared("one.dat")), "1") << "the matching archive was installed";
    EXPECT_FALSE(exists(shared("two.dat"))) << "the mismatching one was not unpacked";
    EXPECT_FALSE(exists(shared("d2.zip")));
    // The version is written after each completed step and not once at the end, so a failure in
    // step 2 does not undo step 1.
    EXPECT_EQ(readFile(shared("VersionInfo.ini")), versionText(1)) << "the next run resumes after step 1";
    EXPECT_TRUE(logged("does not match its listed digest"));
}

TEST_F(PatchManagerTest, AMismatchInAStepUnpacksNoneOfItsFiles) {
    const std::string first = putZip("s1.zip", {{"first.dat", "new"}});
    putZip("s2.zip", {{"second.dat", "2"}});
    writeFile(shared("first.dat"), "old");
    PatchManager patch;
    ASSERT_TRUE(PatchManager::WriteVersion(folder(RESOURCE_SHARED), RESOURCE_SHARED, 0, ""));
    // Only the second archive of the step has a wrong digest. All archives of a step must
    // therefore be downloaded and checked before the first one is unpacked, or first.dat would
    // already be new.
    ASSERT_EQ(readShared(patch, {net_test::PatchFixture::element(1, {"s1.zip", "s2.zip"}, "",
                                                                 {Sha256::ofBytes(first.data(), first.size()),
                                                                  Sha256::ofBytes("other", 5)})}),
              PatchManager::STATE_LIST_READ);
    EXPECT_EQ(install(patch), PatchManager::STATE_FAILED);
    EXPECT_EQ(readFile(shared("first.dat")), "old") << "the matching archive of the step was not unpacked";
    EXPECT_FALSE(exists(shared("second.dat")));
    // Both archives are removed, the matching one included, so the failed step leaves no downloads
    // in the folder.
    EXPECT_FALSE(exists(shared("s1.zip")));
    EXPECT_FALSE(exists(shared("s2.zip")));
    EXPECT_EQ(readFile(shared("VersionInfo.ini")), versionText(0));
}

TEST_F(PatchManagerTest, TransferFailuresRetriesAndRefusedSchemes) {
    const std::string bytes = putZip("r.zip", {{"r.dat", "r"}});
    // A file gets three attempts. Two cut transfers leave one that succeeds, while three cut ones
    // use them all up. Plain http must be refused before a request goes out, hence the zero.
    const struct {
        const char* name;
        std::string command;
        int state;
        int requests;  ///< requests of the path (-1: not counted)
    } rows[] = {
        {"two cut transfers, then the whole file", server().url("/flaky/2/"), PatchManager::STATE_INSTALLED, 3},
        {"three cut transfers fail", server().url("/flaky/3/"), PatchManager::STATE_FAILED, 3},
        {"404 fails after three attempts", server().url("/missing/"), PatchManager::STATE_FAILED, -1},
        {"plain http is refused", server().httpUrl("/files/"), PatchManager::STATE_FAILED, 0},
        {"a redirect to plain http is refused", server().url("/to-http/files/"), PatchManager::STATE_FAILED, -1},
    };
    for (const auto& row : rows) {
        ::unlink(shared("r.dat").c_str());
        PatchManager patch;
        ASSERT_TRUE(PatchManager::WriteVersion(folder(RESOURCE_SHARED), RESOURCE_SHARED, 0, ""));
        const std::string prefix = row.command.substr(row.command.find('/', 8));
        // The server keeps its counts from earlier transfers, so only the difference is compared.
        const int before = server().requestCount(prefix + "r.zip");
        ASSERT_EQ(readShared(patch, {net_test::PatchFixture::element(1, {"r.zip"}, row.command)}),
                  PatchManager::STATE_LIST_READ)
            << row.name;
        EXPECT_EQ(install(patch), row.state) << row.name;
        if (row.requests >= 0) {
            EXPECT_EQ(server().requestCount(prefix + "r.zip") - before, row.requests) << row.name;
        }
        EXPECT_EQ(exists(shared("r.dat")), row.state == PatchManager::STATE_INSTALLED) << row.name;
        EXPECT_FALSE(exists(shared("r.zip"))) << row.name << ": no partial file is left";
    }
    EXPECT_TRUE(logged("refused address"));
}

// One stalled transfer per case: each waits the stall time-out once.
TEST_F(PatchManagerTest, AStalledBodyTimesOutAndTheNextAttemptResumesIt) {
    // A short stall limit keeps the wait brief. The first request stops in the middle of the body
    // and the second completes the file.
    net_test::stallAfter(net_test::kQuickStallMilliseconds);
    putZip("s.zip", {{"s.dat", "s"}});
    PatchManager patch;
    ASSERT_TRUE(PatchManager::WriteVersion(folder(RESOURCE_SHARED), RESOURCE_SHARED, 0, ""));
    ASSERT_EQ(readShared(patch, {net_test::PatchFixture::element(1, {"s.zip"}, server().url("/stallfirst/1/"))}),
              PatchManager::STATE_LIST_READ);
    EXPECT_EQ(install(patch), PatchManager::STATE_INSTALLED);
    EXPECT_EQ(server().requestCount("/stallfirst/1/s.zip"), 2) << "the stalled attempt, then the rest";
    EXPECT_EQ(readFile(shared("s.dat")), "s");
    EXPECT_FALSE(exists(shared("s.zip")));
}

TEST_F(PatchManagerTest, APartialFileResumesOnlyOnAMatchingRange) {
    // Noise hardly shrinks, so the archive is sure to be longer than the 1,000 bytes planted below
    // as an interrupted download.
    const std::string bytes = putZip("p.zip", {{"p.dat", noise(3000)}});
    const struct {
        const char* name;
        const char* base;
        // The server logs "-" for a request without a Range header, so a second entry of "-" means
        // a restart from an empty file.
        std::vector<std::string> ranges;  ///< the Range headers of the requests, in order
    } rows[] = {
        {"206 with the asked range resumes", "/files/", {"bytes=1000-"}},
        {"200 to a range restarts from empty", "/norange/", {"bytes=1000-", "-"}},
        {"206 from another offset restarts", "/badrange/", {"bytes=1000-", "-"}},
    };
    for (const auto& row : rows) {
        PatchManager patch;
        ASSERT_TRUE(PatchManager::WriteVersion(folder(RESOURCE_SHARED), RESOURCE_SHARED, 0, ""));
        ASSERT_EQ(readShared(patch, {net_test::PatchFixture::element(1, {"p.zip"}, server().url(row.base))}),
                  PatchManager::STATE_LIST_READ);
        // Exactly 1,000 bytes are present, so the first request must ask for "bytes=1000-". If the
        // server answers with the whole file or from another offset, appending that answer would
        // damage the archive, and the part has to be thrown away.
        writeFile(shared("p.zip"), bytes.substr(0, 1000));  // an interrupted run's part
        const size_t before = requestsOf(std::string(row.base) + "p.zip").size();
        EXPECT_EQ(install(patch), PatchManager::STATE_INSTALLED) << row.name;
        EXPECT_EQ(readFile(shared("p.dat")), noise(3000)) << row.name;
        // Each logged line ends with the range, so the text after its last space is compared. The
        // lines that were there before this row are skipped.
        const std::vector<std::string> lines = requestsOf(std::string(row.base) + "p.zip");
        ASSERT_EQ(lines.size() - before, row.ranges.size()) << row.name;
        for (size_t i = 0; i < row.ranges.size(); ++i)
            EXPECT_EQ(lines[before + i].substr(lines[before + i].rfind(' ') + 1), row.ranges[i]) << row.name;
    }

    // A failed resumed transfer starts the retry from an empty file.
    PatchManager patch;
    ASSERT_TRUE(PatchManager::WriteVersion(folder(RESOURCE_SHARED), RESOURCE_SHARED, 0, ""));
    ASSERT_EQ(readShared(patch, {net_test::PatchFixture::element(1, {"p.zip"}, server().url("/flaky/1/"))}),
              PatchManager::STATE_LIST_READ);
    writeFile(shared("p.zip"), bytes.substr(0, 1000));
    EXPECT_EQ(install(patch), PatchManager::STATE_INSTALLED);
    const std::vector<std::string> lines = requestsOf("/flaky/1/p.zip");
    // The first request continues the planted part and is cut. The retry asks for no range, so it
    // does not build on what the cut transfer left behind.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(lines[0].rfind(' ') + 1), "bytes=1000-");
    EXPECT_EQ(lines[1].substr(lines[1].rfind(' ') + 1), "-");
}

TEST_F(PatchManagerTest, StopPatchEndsBeforeTheNextFile) {
    putZip("s1.zip", {{"s1.dat", "1"}});
    putZip("s2.zip", {{"s2.dat", "2"}});
    PatchManager patch;
    ASSERT_TRUE(PatchManager::WriteVersion(folder(RESOURCE_SHARED), RESOURCE_SHARED, 0, ""));
    ASSERT_EQ(readShared(patch, {net_test::PatchFixture::element(1, {"s1.zip", "s2.zip"}, server().url("/slow/400/"))}),
              PatchManager::STATE_LIST_READ);
    // Stopping while nothing runs must not carry over into the next start, which is expected to
    // reach the download state.
    patch.StopPatch();
    EXPECT_FALSE(patch.IsPatchRunning());
    patch.StartPatchIt();
    // The install runs on a worker, so the test waits up to 5,000 sleeps of one millisecond. A
    // stop before the first transfer could end the run without a request, and the count of 1 below
    // would not hold.
    for (int i = 0; i < 5000 && patch.getState() != PatchManager::STATE_DOWNLOADING; ++i) Q7Sleep(1);
    ASSERT_EQ(patch.getState(), PatchManager::STATE_DOWNLOADING);
    EXPECT_TRUE(patch.IsPatchRunning());
    patch.StopPatch();
    // The state and the files may be checked only after the worker has ended.
    patch.waitForWorkersForTest();
    EXPECT_EQ(patch.getState(), PatchManager::STATE_STOPPED);
    EXPECT_EQ(server().requestCount("/slow/400/s1.zip"), 1) << "the running file's transfer ends";
    EXPECT_FALSE(exists(shared("s1.dat"))) << "a stopped step unpacks none of its files";
    EXPECT_FALSE(exists(shared("s1.zip")));
    EXPECT_FALSE(exists(shared("s2.dat")));
    EXPECT_EQ(server().requestCount("/slow/400/s2.zip"), 0);
    EXPECT_EQ(readFile(shared("VersionInfo.ini")), versionText(0)) << "the step is not complete";
}

TEST_F(PatchManagerTest, DestructionAbortsTheRunningTransferAndJoinsTheWorker) {
    // Stalls are given ten minutes: only the abort lets the destructor return in time.
    net_test::trustSuiteCA("ca.pem", 600);
    // Waits until the server has seen the request, so that the object is destroyed during a
    // transfer and not before it began.
    const auto waitForRequest = [](const std::string& path, int count) {
        for (int i = 0; i < 10000 && server().requestCount(path) < count; ++i) Q7Sleep(1);
        return server().requestCount(path) >= count;
    };

    // The list worker, waiting for a list that never comes.
    const int lists = server().requestCount("/stall");
    auto reading = std::make_unique<PatchManager>();
    reading->StartLoadPatchInfo(server().url("/stall").c_str(), fileUrl("lang.json").c_str(), "");
    ASSERT_TRUE(waitForRequest("/stall", lists + 1));
    // Capture starts just before the destructor. As that joins the worker, all of the worker's
    // lines are in when the capture stops.
    Q7LogCapture::Start();
    reading.reset();
    const std::vector<std::string> lines = Q7LogCapture::Stop();
    // The abort at exit is reported as such, not as a list that cannot be read.
    const auto says = [&lines](const std::string& part) {
        return std::any_of(lines.begin(), lines.end(),
                           [&part](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(says("was aborted")) << ::testing::PrintToString(lines);
    EXPECT_FALSE(says("cannot be read")) << ::testing::PrintToString(lines);

    // The install worker, in the middle of a body that stops coming.
    putZip("a.zip", {{"a.dat", std::string(4000, 'a')}});
    auto installing = std::make_unique<PatchManager>();
    ASSERT_TRUE(PatchManager::WriteVersion(folder(RESOURCE_SHARED), RESOURCE_SHARED, 0, ""));
    ASSERT_EQ(readShared(*installing, {net_test::PatchFixture::element(1, {"a.zip"}, server().url("/stallbody/"))}),
              PatchManager::STATE_LIST_READ);
    const int files = server().requestCount("/stallbody/a.zip");
    installing->StartPatchIt();
    ASSERT_TRUE(waitForRequest("/stallbody/a.zip", files + 1));
    installing.reset();
    // The destructor has joined the worker, so no further request can follow and the count is
    // final.
    EXPECT_EQ(server().requestCount("/stallbody/a.zip"), files + 1) << "an aborted transfer is not retried";
    EXPECT_FALSE(exists(shared("a.dat")));
    EXPECT_EQ(readFile(shared("VersionInfo.ini")), versionText(0));
}

TEST_F(PatchManagerTest, WithoutATransferHandleNothingIsInstalled) {
    putZip("h.zip", {{"h.dat", "h"}});
    PatchManager patch;
    ASSERT_TRUE(PatchManager::WriteVersion(folder(RESOURCE_SHARED), RESOURCE_SHARED, 0, ""));
    ASSERT_EQ(readShared(patch, {net_test::PatchFixture::element(1, {"h.zip"})}), PatchManager::STATE_LIST_READ);
    // The failure is switched on only after the lists have been read, so that it meets the install
    // alone. It is a global switch, and no ASSERT stands between here and the line that turns it
    // off.
    testprobe::setHttpHandleCreationFails(true);
    EXPECT_EQ(install(patch), PatchManager::STATE_FAILED);
    testprobe::setHttpHandleCreationFails(false);
    EXPECT_FALSE(exists(shared("h.dat")));
    EXPECT_EQ(server().requestCount("/files/h.zip"), 0);
    EXPECT_TRUE(logged("no transfer handle"));
}

// --- content packs ---

TEST_F(PatchManagerTest, ContentPacksInstallIntoTheirOwnLines) {
    // The marker in the address is replaced by the name of the pack, so one template serves all of
    // them.
    const std::string tmpl = fileUrl("pack_##ContentsName##.json");
    putList("pack_map7.json", {net_test::PatchFixture::element(2, {"m7.zip"})});
    putList("pack_map8.json", {net_test::PatchFixture::element(5, {"m8.zip"})});
    putZip("m7.zip", {{"map7/board.dat", "seven"}});
    putZip("m8.zip", {{"map8/board.dat", "eight"}});
    PatchManager patch;
    patch.StartInstallContentsInfo("map7", tmpl.c_str());
    EXPECT_EQ(patch.getContentAddress(), fileUrl("pack_map7.json"));
    EXPECT_EQ(patch.getPackName(), "map7");
    // StartInstallContentsInfo reads the list on a worker; state and steps are final only after
    // this wait.
    patch.waitForWorkersForTest();
    ASSERT_EQ(patch.getState(), PatchManager::STATE_LIST_READ);
    ASSERT_EQ(patch.getPatchList().size(), 1u);
    EXPECT_EQ(patch.getPatchList()[0].targetName, "map7");
    EXPECT_EQ(install(patch), PatchManager::STATE_INSTALLED);
    EXPECT_EQ(readFile(folder(RESOURCE_CONTENTS) + "map7/board.dat"), "seven");
    EXPECT_EQ(PatchManager::ReadVersion(RESOURCE_CONTENTS, "map7"), 2);

    // The start-up lists read the packs that are installed or forced.
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    // The flag marks a pack as forced. map7 counts because the install above gave it version 2,
    // map8 because it is forced, and map9 for neither reason.
    global->getContentManager().insert("map7", false);
    global->getContentManager().insert("map8", true);
    global->getContentManager().insert("map9", false);
    putList("shared.json", {});
    putList("lang.json", {});
    // The list now offers version 3 with the same archive. Without the higher number, map7 would
    // be up to date and add no step.
    putList("pack_map7.json", {net_test::PatchFixture::element(3, {"m7.zip"})});
    // Current version files keep folder resets out of the step list, which must hold exactly the
    // two packs below.
    ASSERT_TRUE(PatchManager::WriteVersion(folder(RESOURCE_SHARED), RESOURCE_SHARED, 0, ""));
    ASSERT_TRUE(PatchManager::WriteVersion(folder(RESOURCE_LANGUAGE), RESOURCE_LANGUAGE, 0, ""));
    ASSERT_EQ(readLists(patch, fileUrl("shared.json"), fileUrl("lang.json"), tmpl), PatchManager::STATE_LIST_READ);
    ASSERT_EQ(patch.getPatchList().size(), 2u) << "map9 is neither installed nor forced";
    EXPECT_EQ(patch.getPatchList()[0].targetName, "map7");
    EXPECT_EQ(patch.getPatchList()[1].targetName, "map8");
    EXPECT_EQ(install(patch), PatchManager::STATE_INSTALLED);
    EXPECT_EQ(readFile(folder(RESOURCE_CONTENTS) + "VersionInfo.ini"), "map8:5\nmap7:3\n");

    // map10 is forced but the server has no list for it. A pack list that cannot be read must fail
    // the read and must not be skipped silently.
    global->getContentManager().insert("map10", true);
    EXPECT_EQ(readLists(patch, fileUrl("shared.json"), fileUrl("lang.json"), tmpl), PatchManager::STATE_FAILED)
        << "one failing content list fails all";
}

}  // namespace
