// @file Tests of the file gate: names judged and resolved paths kept inside their folder for every read by name,
// and the absolute-path door.
#include "host/engine/FileGate.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/engine/FileUtils.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Log.h"
#include "support/EscapeNames.h"
#include "support/ScopedTempDir.h"

namespace {

namespace fs = std::filesystem;
using gfx::FileGate;
using testsupport::EscapeFolder;
using testsupport::ScopedTempDir;

/// The bytes `Q7FileUtils::GetFileData` answers for a name ("" for none), and whether it answered any.
struct Read {
    // Kept apart from the bytes, which alone could not tell an empty file from a refused name.
    bool found = false;
    std::string bytes;
};

// The returned array belongs to the caller, so a unique_ptr for arrays frees it. The bytes are
// copied by the reported size, so zero bytes in a file do not cut the result short.
Read ReadByName(const std::string& name) {
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> data(Q7FileUtils::GetFileData(name.c_str(), "rb", &size));
    Read read;
    read.found = data != nullptr;
    if (data) read.bytes.assign(reinterpret_cast<const char*>(data.get()), size);
    return read;
}

// Search paths, the log capture and the engine's FileUtils instance all outlive a test. The
// fixture therefore clears the paths on both sides, and drops the instance at the end so that
// search paths set on it do not carry over.
class FileGateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Q7FileUtils::ResetForTest();
        Q7LogCapture::Start();
    }
    void TearDown() override {
        Q7LogCapture::Stop();
        Q7FileUtils::ResetForTest();
        gfx::FileUtils::destroyInstance();
    }
};

// Runs one table of escaping names through the different readers, so a reader that went round the
// gate would fail here. The readable file at the end shows that the refusals come from the names
// and not from a search path that was not set.
TEST_F(FileGateTest, EveryReadByNameRefusesTheTableOfEscapes) {
    EscapeFolder escapes("gate_escapes");
    escapes.plant("secret");
    escapes.writeInside("kept.txt", "kept");
    Q7FileUtils::SetResourcePath(escapes.folder().c_str());
    gfx::FileUtils* engine = gfx::FileUtils::getInstance();
    engine->setSearchPaths({escapes.folder()});

    for (const EscapeFolder::Row& row : escapes.rows()) {
        SCOPED_TRACE(row.what);
        const char* name = row.given.c_str();
        EXPECT_FALSE(ReadByName(name).found);
        bool stored = false;
        // The callback hands out storage for the size it is told. Setting the flag inside it
        // catches a reader that asks for storage first and refuses only afterwards.
        EXPECT_FALSE(Q7FileUtils::ReadFileInto(name, [&stored](unsigned long size) {
            stored = true;
            static unsigned char sink[64];
            return size <= sizeof(sink) ? sink : nullptr;
        }));
        EXPECT_FALSE(stored) << "nothing was read into the caller's storage";
        EXPECT_FALSE(Q7FileUtils::IsFileExist(name));
        // A failed search hands back the name it was given, so an unchanged name means nothing was
        // resolved.
        EXPECT_EQ(Q7FileUtils::FindFileBySearchPath(name, true), name) << "answered as not found";
        unsigned long size = 0;
        // Wrapped so that an array returned against expectation is freed as well.
        EXPECT_EQ(std::unique_ptr<unsigned char[]>(Q7FileUtils::GetFileDataInFolder("", name, &size)), nullptr);
        EXPECT_TRUE(engine->getDataFromFile(name).empty());
        EXPECT_FALSE(engine->isFileExist(name));
        // Takes the std::string and not the C string used above, which would end at the first zero
        // byte and so hide the rest of such a name from the gate.
        const FileGate::Opened opened = FileGate::OpenByName(row.given, {escapes.folder()});
        EXPECT_EQ(opened.fd, -1) << "the gate itself, with the whole name";
        if (opened.fd >= 0) ::close(opened.fd);
    }
    // The control: a name inside is read by each of them.
    EXPECT_EQ(ReadByName("kept.txt").bytes, "kept");
    EXPECT_TRUE(Q7FileUtils::IsFileExist("kept.txt"));
    // The folder string already ends in a slash, unlike the path of a ScopedTempDir, to which
    // other tests add one.
    EXPECT_EQ(Q7FileUtils::FindFileBySearchPath("kept.txt", true), escapes.folder() + "kept.txt");
    EXPECT_EQ(engine->getDataFromFile("kept.txt").size(), 4u);
}

// The cache folder is searched before the resource folder, and both hold a "linkfile". A refusal
// in the first must not end the search: the plain file in the second is still found.
TEST_F(FileGateTest, ALinkOutOfAnEarlierFolderIsPassedOverForTheNextOne) {
    EscapeFolder cache("gate_cache");
    cache.plant("secret");
    ScopedTempDir package("gate_package");
    EscapeFolder::write(package.file("linkfile"), "package");
    Q7FileUtils::SetDownloadedCachePath(cache.folder().c_str());
    Q7FileUtils::SetResourcePath(package.path().c_str());

    Q7LogCapture::Start();
    EXPECT_EQ(ReadByName("linkfile").bytes, "package");
    // The capture ends before the path lookup below, so the single expected line belongs to the
    // read alone.
    const std::vector<std::string> lines = Q7LogCapture::Stop();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("leads outside its folder"), std::string::npos) << lines[0];
    EXPECT_EQ(Q7FileUtils::FindFileBySearchPath("linkfile", true), package.path() + "/linkfile");
}

// The rule concerns where a path ends up, not whether links occur on the way. Both sides must be
// resolved before comparing: "folder/sub/a.txt" resolves to "real/sub/a.txt", which lies under the
// resolved "real" but not under the spelling "folder".
TEST_F(FileGateTest, LinksThatStayInsideAndAFolderReachedByALinkAreRead) {
    ScopedTempDir dir("gate_inside");
    EscapeFolder::write(dir.file("real/sub/a.txt"), "a");
    fs::create_directory_symlink(dir.file("real"), dir.file("folder"));      // the search folder is a link
    fs::create_symlink(dir.file("real/sub/a.txt"), dir.file("real/b.txt"));  // a link inside it
    fs::create_directory_symlink(dir.file("real/sub"), dir.file("real/alias"));
    Q7FileUtils::SetResourcePath(dir.file("folder").c_str());

    EXPECT_EQ(ReadByName("sub/a.txt").bytes, "a");
    EXPECT_EQ(ReadByName("b.txt").bytes, "a");
    EXPECT_EQ(ReadByName("alias/a.txt").bytes, "a");
    // Accepted links leave no log line, unlike the refused one in the test before.
    EXPECT_TRUE(Q7LogCapture::Lines().empty());
}

// The boundary depends on the call. A read in a sub-folder is held to that sub-folder, while a
// plain read is held to the search folder, so the same link is refused by one and followed by the
// other.
TEST_F(FileGateTest, InASubFolderTheResolvedPathMustStayInIt) {
    ScopedTempDir dir("gate_within");
    EscapeFolder::write(dir.file("Script/a.lua"), "a");
    EscapeFolder::write(dir.file("Other/b.lua"), "b");
    fs::create_symlink(dir.file("Other/b.lua"), dir.file("Script/b.lua"));
    Q7FileUtils::SetResourcePath(dir.path().c_str());

    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> inside(Q7FileUtils::GetFileDataInFolder("Script", "a.lua", &size));
    EXPECT_NE(inside, nullptr);
    EXPECT_EQ(std::unique_ptr<unsigned char[]>(Q7FileUtils::GetFileDataInFolder("Script", "b.lua", &size)), nullptr)
        << "inside the search folder, but out of the script folder";
    EXPECT_EQ(ReadByName("Script/b.lua").bytes, "b") << "the same link read as a name of the search folder";
    // The folder argument is judged too: climbing out with it gets nothing, even with a plain file
    // name.
    EXPECT_EQ(std::unique_ptr<unsigned char[]>(Q7FileUtils::GetFileDataInFolder("../x", "a.lua", &size)), nullptr);
}

TEST_F(FileGateTest, AnAbsoluteNameIsTakenOnlyUnderAFolderAProgramDeclared) {
    // A named local, so that it lasts until the end of the test and not just for this statement.
    const testsupport::NoAbsoluteNames asInTheGame;
    ScopedTempDir dir("gate_declared");
    // The files contain their own relative names, so the bytes read tell which one was opened.
    for (const char* name : {"tables/a.dat", "tablesX/a.dat", "other/b.dat"}) EscapeFolder::write(dir.file(name), name);
    fs::create_symlink(dir.file("other/b.dat"), dir.file("tables/link.dat"));
    EXPECT_FALSE(ReadByName(dir.file("tables/a.dat")).found) << "none declared, as in the game";

    FileGate::AcceptAbsoluteNamesUnder(dir.file("tables"));
    FileGate::AcceptAbsoluteNamesUnder("relative");  // not a folder of the program's: ignored
    // The folder is stored with a closing slash. Without it, "tablesX/a.dat" would match the
    // prefix "tables".
    EXPECT_EQ(FileGate::AbsoluteNameFolders(), std::vector<std::string>{dir.file("tables/")});
    EXPECT_EQ(ReadByName(dir.file("tables/a.dat")).bytes, "tables/a.dat");
    // A backslash counts as a separator, so this names the same file.
    EXPECT_EQ(ReadByName(dir.file("tables\\a.dat")).bytes, "tables/a.dat");
    // In turn: a sibling sharing the prefix, a different folder, a climb with "..", a link whose
    // target lies outside, and a name with a colon.
    for (const std::string& name : {dir.file("tablesX/a.dat"), dir.file("other/b.dat"), dir.file("tables/../other/b.dat"),
                                    dir.file("tables/link.dat"), dir.file("tables/c:a.dat")}) {
        EXPECT_FALSE(ReadByName(name).found) << name;
    }
}

TEST_F(FileGateTest, APlantedPipeAnswersAtOnceAsNoFile) {
    ScopedTempDir dir("gate_pipe");
    // Opening a pipe for reading normally waits for a writer. None exists here, so a plain
    // blocking open would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
    Q7FileUtils::SetResourcePath(dir.path().c_str());
    EXPECT_FALSE(ReadByName("pipe").found);
    EXPECT_FALSE(Q7FileUtils::IsFileExist("pipe"));
}

TEST_F(FileGateTest, TheAbsoluteDoorTakesOnlyAbsolutePaths) {
    ScopedTempDir dir("gate_absolute");
    EscapeFolder::write(dir.file("here.txt"), "here");
    // From inside the folder, the relative name would name the file.
    const std::string before = fs::current_path().string();
    fs::current_path(dir.path());
    const int relative = FileGate::OpenAbsolute("here.txt", O_RDONLY);
    std::FILE* relativeFile = FileGate::FopenAbsolute("here.txt", "rb");
    std::vector<unsigned char> bytes;
    const bool relativeRead = FileGate::ReadAbsolute("here.txt", bytes);
    // The current folder belongs to the whole process, so it is put back before the results are
    // checked.
    fs::current_path(before);
    EXPECT_EQ(relative, -1);
    EXPECT_EQ(relativeFile, nullptr);
    EXPECT_FALSE(relativeRead);
    if (relative >= 0) ::close(relative);
    if (relativeFile) std::fclose(relativeFile);

    ASSERT_TRUE(FileGate::ReadAbsolute(dir.file("here.txt"), bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "here");
    EXPECT_EQ(FileGate::OpenZipAbsolute("here.zip"), nullptr);

    // Joins with a single slash whether or not the folder ends in one, and turns backslashes into
    // slashes. A refusal is an empty string, given for a bad name and also for a folder that is
    // not absolute.
    EXPECT_EQ(FileGate::PathUnder(dir.path(), "a\\b.txt"), dir.path() + "/a/b.txt");
    EXPECT_EQ(FileGate::PathUnder(dir.path() + "/", "b.txt"), dir.path() + "/b.txt");
    for (const char* name : {"../b.txt", "/etc/b.txt", "c:b.txt", ""}) {
        EXPECT_EQ(FileGate::PathUnder(dir.path(), name), "") << name;
    }
    EXPECT_EQ(FileGate::PathUnder("relative", "b.txt"), "");
}

TEST_F(FileGateTest, ACopyTakesARegularFileNeverALink) {
    ScopedTempDir dir("gate_copy");
    EscapeFolder::write(dir.file("from.dat"), "payload");
    // The old content is 16 bytes and the new one 7. A copy that did not truncate would leave
    // "payloadnd longer".
    EscapeFolder::write(dir.file("to.dat"), "older and longer");
    fs::create_symlink(dir.file("from.dat"), dir.file("link.dat"));
    ASSERT_TRUE(FileGate::CopyAbsolute(dir.file("from.dat"), dir.file("to.dat")));
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(FileGate::ReadAbsolute(dir.file("to.dat"), bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "payload") << "the target is replaced";
    // The link's target is a regular file that was copied just above, so only the link itself can
    // be the reason for the refusal. No target file may be left behind either.
    EXPECT_FALSE(FileGate::CopyAbsolute(dir.file("link.dat"), dir.file("copy.dat")));
    EXPECT_FALSE(fs::exists(dir.file("copy.dat")));
    EXPECT_FALSE(FileGate::CopyAbsolute(dir.file("missing.dat"), dir.file("copy.dat")));
}

}  // namespace
