// @file Tests of the localisation manager: language choice, folders, web addresses and number format.
#include "text/CLocalizeManager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "core/cGlobal.h"
#include "core/cZoneManager.h"
#include "data/cPlayer.h"
#include "host/render/Q7FileUtils.h"
#include "text/LANGUAGEFILEDATA.h"
#include "text/_DataStorageUtils.h"
#include "text/cStringTable.h"
#include "ui/cJSONObject.h"

namespace {

// Tests the localisation manager on a temporary writable root, without a Java VM. Each test works
// on a new manager: languages come from LanguageInfo.ini or a JSON document, and the results are
// read back through the getters and the files on disk. The manager, the zone and the file
// utilities are process-wide state, so the fixture resets them before and after each test. The
// chosen language and zone feed the folder paths, while the language also selects the number
// format and fills web addresses.
class CLocalizeManagerTest : public ::testing::Test {
protected:
    // Records which singletons already exist before the manager is created, then drops state left
    // by an earlier test. ASSERT_NE ends only this method, but GoogleTest then skips the test
    // body.
    void SetUp() override {
        m_ownGlobal = cGlobal::getInstance() == nullptr;
        m_ownStrings = cStringTable::getInstance() == nullptr;
        CLocalizeManager::purgeSharedClass();
        cZoneManager::purgeSharedClass();
        Q7FileUtils::ResetForTest();
        std::string patternText = ::testing::TempDir() + "orvith_localize_XXXXXX";
        char* pattern = &patternText[0];
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = std::string(pattern) + "/";
        manager = CLocalizeManager::sharedClass();
    }
    // Purges cGlobal and the string table only when they were absent at the start, so that
    // instances made elsewhere in the process survive.
    void TearDown() override {
        CLocalizeManager::purgeSharedClass();
        cZoneManager::purgeSharedClass();
        if (m_ownGlobal) cGlobal::purgeSharedClass();
        if (m_ownStrings) cStringTable::purgeSharedClass();
        Q7FileUtils::ResetForTest();
        std::system(("rm -rf '" + root + "'").c_str());
    }

    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // An empty file reads as "" because the failed insertion marks `text`, not `in`; a file
        // that cannot be opened gives "(missing)". The tests depend on telling these two apart.
        return in ? text.str() : std::string("(missing)");
    }
    static void writeFile(const std::string& path, const std::string& bytes) {
        // Makes each parent folder in turn, starting after the leading '/'. An mkdir that fails
        // because the folder exists is ignored.
        for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1)) {
            mkdir(path.substr(0, at).c_str(), 0755);
        }
        // The temporary stream closes at the end of this statement, so the bytes are on disk when
        // the caller goes on.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    /// Supported list and default language in one document (sync runs once).
    void useLanguages(const std::string& supported, const std::string& fallback) {
        // `supported` is pasted in as raw JSON items with their own quotes, while `fallback` is
        // quoted here. A backslash in either must already be escaped for JSON.
        cJSONObject document;
        ASSERT_TRUE(document.parse(("{\"SupportLanguage\":[" + supported + "],\"DefaultLanguage\":\"" + fallback + "\"}").c_str()));
        manager->setLanguage(document);
    }

    // Not owned. Purging the singleton leaves this pointer stale, so a test that purges must fetch
    // it again.
    CLocalizeManager* manager = nullptr;
    // Ends with '/', so file names are appended directly.
    std::string root;

private:
    bool m_ownGlobal = false;
    bool m_ownStrings = false;
};

TEST_F(CLocalizeManagerTest, DeviceLanguageRule) {
    const struct {
        const char* language;
        const char* country;
        const char* expected;
    } rows[] = {
        {"en", "us", "en"},       {"ZH", "TW", "zh-tw"}, {"zh", "tw", "zh-tw"}, {"zh", "hk", "zh-cn"},
        {"zh", "", "zh-cn"},      {"Ja", "jp", "ja"},     {"", "", ""},         {"zh-Hant", "tw", "zh-hant"},
    };
    // Case is folded first, and the country matters only when the whole code is "zh": "tw" gives
    // "zh-tw", other countries or none give "zh-cn". "zh-Hant" is not equal to "zh", so it is
    // merely lowercased.
    for (const auto& row : rows) {
        EXPECT_EQ(CLocalizeManager::chooseDeviceLanguage(row.language, row.country), row.expected)
            << row.language << "/" << row.country;
    }
}

TEST_F(CLocalizeManagerTest, InitTakesTheSavedLanguageAndSavesTheCurrentOne) {
    const struct {
        const char* saved;  ///< null = no file
        const char* language;
    } rows[] = {{"ko", "ko"}, {"zh-tw\n", "zh-tw"}, {"", ""}, {nullptr, ""}};
    // A new manager and a removed file keep one row's language out of the next.
    for (const auto& row : rows) {
        CLocalizeManager::purgeSharedClass();
        manager = CLocalizeManager::sharedClass();
        manager->SetWritableRootPath(root);
        std::remove((root + "LanguageInfo.ini").c_str());
        if (row.saved) writeFile(root + "LanguageInfo.ini", row.saved);
        manager->Init();  // no Java side here: the device language is empty
        EXPECT_EQ(manager->getLanguage(), row.language) << (row.saved ? row.saved : "(none)");
        // The language found by Init() also becomes the default.
        EXPECT_EQ(manager->getDefaultLanguage(), row.language);
        // A non-empty language is written back, so "zh-tw\n" ends up without its newline. With an
        // empty language nothing is written: an empty file stays empty and a missing one stays
        // missing.
        const std::string expectedFile = *row.language ? row.language : (row.saved ? row.saved : "(missing)");
        EXPECT_EQ(readFile(root + "LanguageInfo.ini"), expectedFile) << (row.saved ? row.saved : "(none)");
    }
}

TEST_F(CLocalizeManagerTest, SupportedListDecidesTheCurrentLanguage) {
    manager->SetWritableRootPath(root);
    manager->setLanguage("JA");  // no list yet: falls back to the (empty) default
    EXPECT_EQ(manager->getLanguage(), "");

    writeFile(root + "LanguageInfo.ini", "ko");
    manager->Init();
    ASSERT_EQ(manager->getLanguage(), "ko");
    // Strings are lowercased and the number 7 is dropped.
    useLanguages("\"EN\",\"Ja\",\"zh-TW\",7", "EN");
    EXPECT_EQ(manager->getSupportLanguage(), (std::vector<std::string>{"en", "ja", "zh-tw"}));
    EXPECT_EQ(manager->getLanguage(), "en");  // "ko" is not supported

    const struct {
        const char* chosen;
        const char* current;
    } rows[] = {{"JA", "ja"}, {"zh-tw", "zh-tw"}, {"fr", "en"}, {nullptr, "en"}};
    // The choice is lowercased before the lookup. An unlisted code or null falls back to the
    // default "en", and the result is saved each time.
    for (const auto& row : rows) {
        manager->setLanguage(row.chosen);
        EXPECT_EQ(manager->getLanguage(), row.current) << (row.chosen ? row.chosen : "(null)");
        EXPECT_EQ(LANGUAGEFILEDATA::read(), row.current);
    }
    manager->setLanguage("ja");
    EXPECT_TRUE(manager->isCurrentLanguage("ja"));
    // This comparison is exact, unlike setLanguage(), which accepts "JA" for "ja".
    EXPECT_FALSE(manager->isCurrentLanguage("JA"));
    EXPECT_FALSE(manager->isCurrentLanguage(nullptr));
    EXPECT_FALSE(manager->isCommonLanguage());
}

TEST_F(CLocalizeManagerTest, OnlyABareLanguageCodeNamesTheLanguageFolder) {
    manager->SetWritableRootPath(root);
    // The C++ and JSON escapes together turn the sixth item into ko\x. Items with a slash,
    // backslash, dot or space are dropped, as is the empty one; '_', '-' and digits pass.
    useLanguages("\"ja\",\"../../../x\",\"zh_TW-2\",\"a/b\",\"..\",\"ko\\\\x\",\"\",\"k o\"", "ja");
    EXPECT_EQ(manager->getSupportLanguage(), (std::vector<std::string>{"ja", "zh_tw-2"}));
    // A default that is no bare code is refused as a listed one is: the current language is then listed or the
    // (empty) default.
    const struct {
        const char* supported;
        const char* fallback;
        const char* language;
        const char* kept;
    } rows[] = {
        {"\"../x\"", "../x", "", ""},
        {"\"ja\"", "Language/../../x", "", ""},
        {"\"zh-tw\"", "zh-tw", "zh-tw", "zh-tw"},
        {"\"ja\"", "..\\\\x", "", ""},
    };
    // The rows share one manager. Row three sets "zh-tw" as language and default; row four lists
    // only "ja" and has a refused default, so both become empty and the earlier default does not
    // linger.
    for (const auto& row : rows) {
        useLanguages(row.supported, row.fallback);
        EXPECT_EQ(manager->getLanguage(), row.language) << row.fallback;
        EXPECT_EQ(manager->getDefaultLanguage(), row.kept) << row.fallback;
        // An empty language must give no path at all, not the bare Language folder.
        const std::string folder =
            *row.language ? CLocalizeManager::makeWritablePath(root, "Language") + row.language + "/" : std::string();
        EXPECT_EQ(manager->GetLanguagePackPath(), folder) << row.fallback;
    }

    // A saved choice is taken only when it is a bare code.
    CLocalizeManager::purgeSharedClass();
    manager = CLocalizeManager::sharedClass();
    manager->SetWritableRootPath(root);
    writeFile(root + "LanguageInfo.ini", "../../../etc");
    manager->Init();
    EXPECT_EQ(manager->getLanguage(), "");
    EXPECT_EQ(manager->GetLanguagePackPath(), "");
    EXPECT_EQ(readFile(root + "LanguageInfo.ini"), "../../../etc") << "nothing saved in its place";
}

TEST_F(CLocalizeManagerTest, FoldersFollowRootZoneAndLanguage) {
    const struct {
        int zone;
        bool slash;  ///< root given with its trailing '/'
        const char* zonePart;
    } rows[] = {{cZoneManager::ZONE_REAL, true, ""},
                {cZoneManager::ZONE_REAL, false, ""},
                {cZoneManager::ZONE_QA, true, "QA/"},
                {cZoneManager::ZONE_DEV, false, "Dev/"}};
    // One language serves all rows, so the paths differ only by zone and root.
    useLanguages("\"ja\"", "ja");
    for (const auto& row : rows) {
        cZoneManager::sharedClass()->setZone(row.zone);
        // Without its trailing '/' the root must lead to the same folders: ZONE_DEV still gives
        // root + "Dev/Language/ja/".
        manager->SetWritableRootPath(row.slash ? root : root.substr(0, root.size() - 1));
        const std::string base = root + row.zonePart;
        EXPECT_EQ(manager->GetDownloadedCachePath(), base + "Shared/") << row.zonePart;
        EXPECT_EQ(manager->GetLanguagePackPath(), base + "Language/ja/") << row.zonePart;
        EXPECT_EQ(manager->GetContentsPackPath(), base + "Contents/") << row.zonePart;
        EXPECT_EQ(Q7FileUtils::GetDownloadedCachePath(), base + "Shared/") << row.zonePart;
        EXPECT_EQ(Q7FileUtils::GetLanguagePackPath(), base + "Language/ja/") << row.zonePart;
        // A null folder name gives just the root and the zone part.
        EXPECT_EQ(CLocalizeManager::makeWritablePath("r/", nullptr), std::string("r/") + row.zonePart);
        EXPECT_EQ(_DataStorageUtils::DownloadCachePathOfRoot(root.substr(0, root.size() - 1)), base + "Shared/");
        // The language file lies directly under the root, so the saved choice is shared by all
        // zones.
        EXPECT_EQ(LANGUAGEFILEDATA::getFilePath(), root + "LanguageInfo.ini") << row.zonePart;
    }
    // The contents folder is searched.
    cZoneManager::sharedClass()->setZone(cZoneManager::ZONE_REAL);
    manager->SetWritableRootPath(root);
    writeFile(root + "Contents/Data/only_in_contents.txt", "x");
    // The relative name is found although the file was written only below Contents/.
    EXPECT_TRUE(Q7FileUtils::IsFileExist("Data/only_in_contents.txt"));

    // Without a root no folder is made up.
    manager->SetWritableRootPath("");
    // An empty root must not yield relative paths such as "Shared/", which would point into the
    // working directory.
    EXPECT_EQ(manager->GetDownloadedCachePath(), "");
    EXPECT_EQ(manager->GetLanguagePackPath(), "");
    EXPECT_EQ(manager->GetContentsPackPath(), "");
    EXPECT_EQ(LANGUAGEFILEDATA::getFilePath(), "");
}

TEST_F(CLocalizeManagerTest, UrlPlaceholdersAreFilledWithEncodedValues) {
    manager->SetWritableRootPath(root);
    useLanguages("\"zh-tw\"", "zh-tw");
    cGlobal* global = cGlobal::sharedClass();
    global->setloginUUID("P 1/2");
    // Its '#' signs are encoded to %23, so the value comes out as %23%23UID%23%23.
    global->setCountry("##UID##");  // a value that looks like a placeholder is not filled again
    EXPECT_EQ(manager->getURL(LOCAL_URL_TOPHELP), "");

    manager->setURL(LOCAL_URL_NOTICE, "https://n.test/?os=##OSTYPE##&uid=##UID##&sns=##SNSUID##&x=1");
    // A value that is not available is filled with an encoded space, not with nothing.
    EXPECT_EQ(manager->getURL(LOCAL_URL_NOTICE), "https://n.test/?os=AOS&uid=%20&sns=%20&x=1");  // no player

    cPlayer* player = global->GetMyPlayerInfo();
    ASSERT_NE(player, nullptr);
    player->UI.userUID = 1234567890123LL;
    // Relies on the layout of UI: the text for ##SNSUID## starts 16 bytes in. The 7 bytes include
    // the terminating zero.
    std::memcpy(reinterpret_cast<char*>(&player->UI) + 16, "sns+id", 7);

    const struct {
        const char* urlTemplate;
        const char* expected;
    } rows[] = {
        {"https://n.test/?os=##OSTYPE##&uid=##UID##&sns=##SNSUID##&x=1",
         "https://n.test/?os=AOS&uid=1234567890123&sns=sns%2Bid&x=1"},
        {"##PID##|##PIDBASE64##", "P%201%2F2|UCAxLzI%3D"},
        {"##SNSUIDBASE64##", "c25zK2lk"},
        {"c=##COUNTRY##&l=##LANGUAGE##&loc=##LOCALE##", "c=%23%23UID%23%23&l=zh-tw&loc=%20"},
        {"##UID####UID##", "12345678901231234567890123"},
        {"no placeholders", "no placeholders"},
    };
    // The BASE64 placeholders use the standard alphabet and bit order with padding, unlike
    // base64encoding(): "P 1/2" becomes UCAxLzI=, whose '=' is then encoded as %3D. Adjacent
    // placeholders are filled separately, so the number appears twice in a row.
    for (const auto& row : rows) {
        manager->setURL(LOCAL_URL_TERM, row.urlTemplate);
        EXPECT_EQ(manager->getURL(LOCAL_URL_TERM), row.expected) << row.urlTemplate;
    }
    manager->setURL(LOCAL_URL_TERM, nullptr);
    EXPECT_EQ(manager->getURL(LOCAL_URL_TERM), "");
    // The player belongs to cGlobal, which may outlive this test, so the ids set here are cleared.
    player->Clear();
}

TEST_F(CLocalizeManagerTest, NumberFormatFromTheNumpunctTable) {
    // Builds the raw bytes of one file record. Short texts are padded with zeros and long ones cut
    // to the field, which may leave no terminator. Group sizes are digit characters here, so '3'
    // in the file must become the value 3 in the format.
    const auto record = [](const char* language, char separator, char point, const char* grouping) {
        localNumpunct r;
        std::memset(&r, 0, sizeof(r));
        std::memcpy(r.language, language, std::min<size_t>(std::strlen(language), sizeof(r.language)));
        r.thousandsSep = separator;
        r.decimalPoint = point;
        std::memcpy(r.grouping, grouping, std::min<size_t>(std::strlen(grouping), sizeof(r.grouping)));
        return std::string(reinterpret_cast<const char*>(&r), sizeof(r));
    };
    const std::string de = record("de", '.', ',', "3");
    const std::string fr = record("fr", ' ', ',', "32");
    const std::string six = record("abcdef", '\'', '.', "12345678");
    const struct {
        const char* name;
        const char* language;
        const char* file;  ///< null = no file
        std::string bytes;
        char separator;
        char point;
        std::string grouping;  ///< group sizes as values
    } rows[] = {
        {"no file", "en", nullptr, "", ',', '.', std::string("\x03", 1)},
        {"single record whatever its language", "en", "x", de, '.', ',', std::string("\x03", 1)},
        {"matching record", "fr", "x", de + fr, ' ', ',', std::string("\x03\x02", 2)},
        {"no match keeps the defaults", "ja", "x", de + fr, ',', '.', std::string("\x03", 1)},
        {"a cut second record is not a record", "en", "x", de + "abcd", '.', ',', std::string("\x03", 1)},
        {"six-letter code, seven sizes at most", "abcdef", "x", de + six, '\'', '.', std::string("\x01\x02\x03\x04\x05\x06\x07", 7)},
        {"too short to hold a record", "en", "x", "abc", ',', '.', std::string("\x03", 1)},
    };
    manager->SetWritableRootPath(root);
    // A file with a single whole record applies to any language, so "en" takes the "de" format,
    // also when a cut record follows. With two whole records the code must match: "fr" finds the
    // second, "ja" keeps the defaults.
    for (const auto& row : rows) {
        std::remove((root + "Shared/Data/Numpunct.dat").c_str());
        if (row.file) writeFile(root + "Shared/Data/Numpunct.dat", row.bytes);
        // The file is in place before the language is set. The first two rows both use "en", so
        // the table must be read again even when the language stays the same.
        useLanguages(std::string("\"") + row.language + "\"", row.language);
        const stNumFormat& format = manager->getNumFormat();
        EXPECT_EQ(format.thousandsSep, row.separator) << row.name;
        EXPECT_EQ(format.decimalPoint, row.point) << row.name;
        EXPECT_EQ(std::string(format.grouping, strnlen(format.grouping, sizeof(format.grouping))), row.grouping) << row.name;
        // The last byte stays zero, so code that reads the sizes as a string stops there: of the
        // eight digits "12345678" at most seven are kept.
        EXPECT_EQ(format.grouping[sizeof(format.grouping) - 1], '\0') << row.name;
    }
}

}  // namespace
