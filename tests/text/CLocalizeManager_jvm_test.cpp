// @file Localisation manager against the Java stand-ins: the device language on first start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/cZoneManager.h"
#include "host/render/Q7FileUtils.h"
#include "support/TestJvm.h"
#include "text/CLocalizeManager.h"
#include "text/cStringTable.h"

TEST(CLocalizeManagerJvmTest, FirstStartTakesTheDeviceLanguageAndAsksTheCountryOnlyForChinese) {
    ASSERT_NE(testjvm::attach(), nullptr);
    std::string patternText = ::testing::TempDir() + "orvith_localize_jvm_XXXXXX";
    char* pattern = &patternText[0];
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string root = std::string(pattern) + "/";
    // Noted before the manager is used, so that the cleanup purges only a string table that was
    // not there before.
    const bool ownStrings = cStringTable::getInstance() == nullptr;

    const struct {
        const char* language;
        const char* country;
        const char* expected;
        int countryCalls;
    } rows[] = {{"ZH", "TW", "zh-tw", 1}, {"zh", "hk", "zh-cn", 1}, {"En", "tw", "en", 0}};
    for (const auto& row : rows) {
        // The reset comes before setConfig, since it also drops the canned answers; the call
        // counts start at zero again.
        testjvm::resetJavaSide();
        testjvm::setConfig("Device.GetLanguage", row.language);
        testjvm::setConfig("Device.GetCountry", row.country);
        CLocalizeManager::purgeSharedClass();
        CLocalizeManager* manager = CLocalizeManager::sharedClass();
        manager->SetWritableRootPath(root);  // no saved language in a fresh folder
        manager->Init();
        EXPECT_EQ(manager->getLanguage(), row.expected) << row.language;
        EXPECT_EQ(testjvm::callCount("Device.GetCountry"), row.countryCalls) << row.language;
        EXPECT_EQ(testjvm::lastArgs("Gateway.SaveLanguageInfoInstallPath"), std::vector<std::string>{row.expected})
            << row.language;
        // Init() saved its choice here; left in place, the next row would start with a saved
        // language.
        std::remove((root + "LanguageInfo.ini").c_str());
    }
    testjvm::resetJavaSide();
    CLocalizeManager::purgeSharedClass();
    cZoneManager::purgeSharedClass();
    if (ownStrings) cStringTable::purgeSharedClass();
    Q7FileUtils::ResetForTest();
    std::system(("rm -rf '" + root + "'").c_str());
}
