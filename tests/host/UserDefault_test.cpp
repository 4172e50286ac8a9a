// @file Tests of the settings store: persistence, defaults, the file format and damaged files.
#include "host/engine/UserDefault.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "host/engine/FileUtils.h"

namespace {

using gfx::UserDefault;

// The settings store is a single instance that loads a text file of key=type:value lines and
// writes it back on flush(). Its file location and availability are static, so the fixture sets
// them for each test, inside a temporary folder of the test's own. Tests either write through the
// store and reopen it, or write the file by hand and then open the store on it. Reopening destroys
// the instance, so only flushed values come back.
std::string makeTempDir() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/orvith_ud_XXXXXX";
    char* made = mkdtemp(&pattern[0]);
    return made ? std::string(made) : std::string();
}

void writeFile(const std::string& path, const std::string& content) {
    // Binary mode keeps carriage returns and odd bytes as given. Truncating matters where a test
    // writes the same path again and again with different lengths.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = makeTempDir();
        ASSERT_FALSE(dir_.empty());
        path_ = dir_ + "/settings.txt";
        // The old instance goes first, so the next getInstance() builds a store from the new
        // location and not from an earlier test's values.
        UserDefault::destroyInstance();
        UserDefault::setAvailable(true);
        UserDefault::setFileLocation(path_);
    }
    void TearDown() override {
        UserDefault::destroyInstance();
        UserDefault::setAvailable(true);
        UserDefault::setFileLocation("");
        std::remove(path_.c_str());
        std::remove((path_ + ".tmp").c_str());
        // rmdir() removes only an empty folder, so the settings file and any temporary file left
        // by a flush have to be deleted before it. Removing a file that does not exist merely
        // fails.
        rmdir(dir_.c_str());
    }
    // A new store read from the file, as at the next start.
    UserDefault* reopen() {
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }

    std::string dir_;
    std::string path_;
};

TEST_F(UserDefaultTest, AllFiveTypesSurviveAReopen) {
    const double uid = 1234567890123.4567;  // needs all 17 digits
    const double third = 1.0 / 3.0;
    // Holds the characters the file format itself uses, plus a carriage return, multi-byte text
    // and a NUL. The NUL is added as a single char because inside a plain literal it would end the
    // string.
    const std::string text = std::string("a=b\nc\\d\r \xED\x95\x9C\xEA\xB8\x80 \xC3\xA9 ") + '\0' + "end";
    const char* oddKey = "key=with\nnewline\\and \xED\x82\xA4";

    UserDefault* ud = UserDefault::getInstance();
    ASSERT_NE(ud, nullptr);
    ud->setBoolForKey("bgm", false);
    // The smallest int is written as a subtraction because 2147483648 does not fit an int before
    // the minus is applied.
    ud->setIntegerForKey("AppRuncount", -2147483647 - 1);
    ud->setFloatForKey("bgmvolum", 0.1f);
    ud->setDoubleForKey("reg_ti", uid);
    ud->setDoubleForKey("third", third);
    ud->setDoubleForKey("tiny", DBL_MIN);
    ud->setStringForKey("text", text);
    ud->setStringForKey(oddKey, "v");
    ASSERT_TRUE(ud->flush());

    ud = reopen();
    ASSERT_NE(ud, nullptr);
    // The defaults passed here differ from the stored values, so a key that was lost in the file
    // cannot pass unnoticed.
    EXPECT_FALSE(ud->getBoolForKey("bgm", true));
    EXPECT_EQ(ud->getIntegerForKey("AppRuncount", 5), INT_MIN);
    // The comparison is exact on purpose: the file must hold enough digits to give back the same
    // float.
    EXPECT_EQ(ud->getFloatForKey("bgmvolum", 0.5f), 0.1f);
    EXPECT_EQ(ud->getDoubleForKey("reg_ti", 0.0), uid);
    EXPECT_EQ(ud->getDoubleForKey("third", 0.0), third);
    EXPECT_EQ(ud->getDoubleForKey("tiny", 0.0), DBL_MIN);
    EXPECT_EQ(ud->getStringForKey("text", "x"), text);
    EXPECT_EQ(ud->getStringForKey(oddKey, "x"), "v");
}

TEST_F(UserDefaultTest, FileHoldsOneEscapedLinePerKeyInKeyOrder) {
    UserDefault* ud = UserDefault::getInstance();
    ud->setStringForKey("z", "a=b\nc\\");
    ud->setBoolForKey("bgm", true);
    ud->setIntegerForKey("n", 42);
    ASSERT_TRUE(ud->flush());
    // The keys were set as z, bgm, n and come out sorted. In the value, the equals sign gets a
    // backslash, the newline becomes a backslash and an n, and the backslash is doubled, so a raw
    // newline can only end an entry.
    EXPECT_EQ(readFile(path_), "bgm=b:true\nn=i:42\nz=s:a\\=b\\nc\\\\\n");
}

TEST_F(UserDefaultTest, WritesAreReadableAtOnceAndUnflushedOnesAreLostOnReopen) {
    UserDefault* ud = UserDefault::getInstance();
    ud->setIntegerForKey("k", 1);
    EXPECT_EQ(ud->getIntegerForKey("k", 0), 1);
    ud->setStringForKey("k", "replaced");  // a key may change type
    EXPECT_EQ(ud->getStringForKey("k", ""), "replaced");
    ASSERT_TRUE(ud->flush());
    ud->setStringForKey("k", "not flushed");
    ud = reopen();
    EXPECT_EQ(ud->getStringForKey("k", ""), "replaced");
}

TEST_F(UserDefaultTest, AbsentKeysGiveTheDefaults) {
    UserDefault* ud = UserDefault::getInstance();
    ud->setIntegerForKey("present", 3);
    EXPECT_TRUE(ud->getBoolForKey("FirstRunApp", true));
    // Asking for the same missing key with the opposite default shows that a read does not store
    // the default it returned.
    EXPECT_FALSE(ud->getBoolForKey("FirstRunApp", false));
    EXPECT_EQ(ud->getIntegerForKey("LastLuckyItemSort", 1), 1);
    EXPECT_EQ(ud->getIntegerForKey("ClanHomePlayerPosX", -1), -1);
    EXPECT_EQ(ud->getFloatForKey("sevolum", 0.5f), 0.5f);
    EXPECT_EQ(ud->getDoubleForKey("reg_ti1", 7.25), 7.25);
    EXPECT_EQ(ud->getStringForKey("ClubChatViewTime", "0"), "0");
    EXPECT_EQ(ud->getIntegerForKey(nullptr, 9), 9);
    EXPECT_FALSE(ud->isKeyPresent("Present"));  // keys are case-sensitive
    ud->setIntegerForKey(nullptr, 1);           // ignored
    ud->deleteValueForKey("present");
    EXPECT_EQ(ud->getIntegerForKey("present", -5), -5);
}

TEST_F(UserDefaultTest, MalformedNumbersReadAsTheirLongestValidPrefix) {
    // Each text is read through all the numeric getters, and the results differ by type. For
    // 3.25e2xyz the integer stops at the point and gives 3, while the double takes the exponent
    // and gives 325. The bool follows the word true or a non-zero integer reading, so .5 is false
    // although its double is not zero. 0x10 stops at the x and gives 0, and integers beyond the
    // range are clamped to its ends.
    struct Row {
        const char* stored;
        int asInt;
        double asDouble;
        bool asBool;
    };
    const Row rows[] = {
        {"", 0, 0.0, false},
        {"abc", 0, 0.0, false},
        {"12abc", 12, 12.0, true},
        {"-7x", -7, -7.0, true},
        {"+3", 3, 3.0, true},
        {"  5", 5, 5.0, true},
        {"-", 0, 0.0, false},
        {"1.5", 1, 1.5, true},
        {"3.25e2xyz", 3, 325.0, true},
        {"1e", 1, 1.0, true},
        {".5", 0, 0.5, false},
        {"0x10", 0, 0.0, false},
        {"99999999999", INT_MAX, 99999999999.0, true},
        {"-99999999999", INT_MIN, -99999999999.0, true},
        {"true", 0, 0.0, true},
        {"false", 0, 0.0, false},
        {"0", 0, 0.0, false},
    };
    std::string content;
    for (std::size_t i = 0; i < sizeof(rows) / sizeof(rows[0]); ++i) {
        // The values are stored with the string type, so the number getters have to convert text
        // on reading.
        content += "k" + std::to_string(i) + "=s:" + rows[i].stored + "\n";
    }
    writeFile(path_, content);
    UserDefault* ud = reopen();
    for (std::size_t i = 0; i < sizeof(rows) / sizeof(rows[0]); ++i) {
        const Row& r = rows[i];
        std::string key = "k" + std::to_string(i);
        SCOPED_TRACE(std::string("stored \"") + r.stored + "\"");
        EXPECT_EQ(ud->getIntegerForKey(key.c_str(), 77), r.asInt);
        EXPECT_EQ(ud->getDoubleForKey(key.c_str(), 77.0), r.asDouble);
        EXPECT_EQ(ud->getFloatForKey(key.c_str(), 77.0f), static_cast<float>(r.asDouble));
        // The default is the opposite of the expected value, so falling back to it would fail. The
        // 77 above serves the same purpose, as no row expects it.
        EXPECT_EQ(ud->getBoolForKey(key.c_str(), !r.asBool), r.asBool);
    }
}

TEST_F(UserDefaultTest, OutOfRangeFloatingValuesSaturate) {
    // 1e999 is too large for a double and -1e-999 too small, while 1e39 fits a double but exceeds
    // the largest float, about 3.4e38.
    writeFile(path_, "big=d:1e999\nsmall=d:-1e-999\nfbig=f:1e39\n");
    UserDefault* ud = reopen();
    EXPECT_EQ(ud->getDoubleForKey("big", 0.0), INFINITY);
    EXPECT_EQ(ud->getDoubleForKey("small", 1.0), 0.0);
    EXPECT_EQ(ud->getFloatForKey("fbig", 0.0f), INFINITY);
}

TEST_F(UserDefaultTest, UnreadableLinesAreSkippedAndTheRestLoads) {
    // The array carries a NUL in the middle, so its length is taken from sizeof, less the
    // terminator. Building the string from the pointer alone would stop at that NUL and lose the
    // newline as well.
    const char binary[] = "bin\x01\xff\0ary=garbage\n";
    std::string content = std::string(
                              "good1=i:1\n"
                              "no separator here\n"
                              "=s:empty key\n"
                              "typeless=hello\n"
                              "unknown=x:1\n"
                              "badescape=s:a\\qb\n") +
                          std::string(binary, sizeof(binary) - 1) +
        "dup=i:1\n"
        "dup=i:2\n"
        "crlf=s:v\r\n"
        "good2=s:two\n"
        "cut=s:ab\\";
    writeFile(path_, content);
    UserDefault* ud = reopen();
    EXPECT_EQ(ud->getIntegerForKey("good1", 0), 1);
    EXPECT_EQ(ud->getStringForKey("good2", ""), "two");
    // When a key occurs twice, the later line wins.
    EXPECT_EQ(ud->getIntegerForKey("dup", 0), 2);
    EXPECT_EQ(ud->getStringForKey("crlf", ""), "v\r");  // a raw CR is data, as written by someone else
    // In order: no separator, an empty key, no type, an unknown type, an unknown escape, and an
    // escape cut short by the end of the file. The binary line is covered by the lines after it,
    // which must still load.
    for (const char* key : {"no separator here", "", "typeless", "unknown", "badescape", "cut"}) {
        EXPECT_FALSE(ud->isKeyPresent(key)) << key;
    }
}

TEST_F(UserDefaultTest, EveryTruncationOfAFileLoadsTheWholeLinesBeforeTheCut) {
    UserDefault* ud = UserDefault::getInstance();
    ud->setStringForKey("a", "x=\ny");
    ud->setDoubleForKey("b", 0.1);
    ud->setIntegerForKey("c", -12345);
    ASSERT_TRUE(ud->flush());
    const std::string full = readFile(path_);
    // The range includes 0 and the full size, so the empty file and the complete one are tested
    // too.
    for (std::size_t cut = 0; cut <= full.size(); ++cut) {
        writeFile(path_, full.substr(0, cut));
        ud = reopen();
        ASSERT_NE(ud, nullptr);
        std::size_t wholeLines = 0;
        // Newlines inside values are escaped in the file, so each raw newline before the cut marks
        // one complete entry.
        for (std::size_t i = 0; i < cut; ++i) wholeLines += full[i] == '\n';
        SCOPED_TRACE("cut at " + std::to_string(cut));
        // Only complete lines are checked. Nothing is expected of the line that was cut, since a
        // number that lost its last digits can still look valid.
        if (wholeLines >= 1) {
            EXPECT_EQ(ud->getStringForKey("a", ""), "x=\ny");
        }
        if (wholeLines >= 2) {
            EXPECT_EQ(ud->getDoubleForKey("b", 0.0), 0.1);
        }
        if (wholeLines >= 3) {
            EXPECT_EQ(ud->getIntegerForKey("c", 0), -12345);
        }
    }
}

TEST_F(UserDefaultTest, UnavailableStoreIsNullUntilMadeAvailable) {
    UserDefault::getInstance()->setIntegerForKey("k", 4);
    UserDefault::setAvailable(false);
    EXPECT_EQ(UserDefault::getInstance(), nullptr);
    EXPECT_FALSE(UserDefault::isAvailable());
    UserDefault::setAvailable(true);
    ASSERT_NE(UserDefault::getInstance(), nullptr);
    // The value was never flushed by the test, so making the store unavailable must hide it
    // without losing what it holds.
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("k", 0), 4);
}

TEST_F(UserDefaultTest, FailedFlushReportsFalseAndKeepsTheOldFile) {
    UserDefault* ud = UserDefault::getInstance();
    ud->setIntegerForKey("k", 1);
    ASSERT_TRUE(ud->flush());
    // Without write permission on the folder no new file can be created in it, while the existing
    // settings file stays readable for the check below.
    ASSERT_EQ(chmod(dir_.c_str(), 0500), 0);  // the temporary file cannot be made
    ud->setIntegerForKey("k", 2);
    bool flushed = ud->flush();
    // Restored before any check, so that TearDown can delete the files and the folder whatever the
    // outcome.
    chmod(dir_.c_str(), 0700);
    if (geteuid() != 0) {  // root ignores the folder's permissions
        EXPECT_FALSE(flushed);
        EXPECT_EQ(readFile(path_), "k=i:1\n");
    }

    // A flush does not create missing folders, so this failure shows up for root as well.
    UserDefault::setFileLocation(dir_ + "/missing/folder/settings.txt");
    ud = reopen();
    ud->setIntegerForKey("k", 3);
    EXPECT_FALSE(ud->flush());
}

TEST_F(UserDefaultTest, DefaultFileIsInTheWritablePath) {
    gfx::FileUtils* fu = gfx::FileUtils::getInstance();
    // The path is set without a trailing slash, and the expected file path below has one added
    // between folder and name.
    fu->setWritablePath(dir_);
    UserDefault::setFileLocation("");
    UserDefault* ud = reopen();
    EXPECT_EQ(ud->getFilePath(), dir_ + "/" + UserDefault::kFileName);
    ud->setBoolForKey("se", true);
    EXPECT_TRUE(ud->flush());
    EXPECT_EQ(readFile(dir_ + "/" + UserDefault::kFileName), "se=b:true\n");
    // This file is not the one TearDown deletes, and leaving it would keep the folder from being
    // removed.
    std::remove((dir_ + "/" + UserDefault::kFileName).c_str());
    // The writable path belongs to the shared FileUtils instance, so it must not go on pointing at
    // this test's folder.
    fu->setWritablePath("");
}

}  // namespace
