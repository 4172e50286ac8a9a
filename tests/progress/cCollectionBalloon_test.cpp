// @file Tests of the text balloon: the byte bounds of the key lookup, the literal entry, the maximum size and Back.
#include <gtest/gtest.h>

#include <string>

#include "NoticeFixture.h"
#include "progress/cCollectionBalloon.h"
#include "ui/CCQ7Popup.h"

namespace {

class CollectionBalloonTest : public noticetest::NoticeFixture {
protected:
    void SetUp() override {
        NoticeFixture::SetUp();
        loadTexts({{"k234567890123456", "sixteen"}, {"k2345678901234567", "seventeen"}, {"k_auth", "authored"},
                   {"mg1", "short key"}});
    }
    /// A balloon built with the message (literal when asked), added to the popup layer; null when it fails.
    cCollectionBalloon* build(const char* message, bool literal = false, const char* scene = "tip") {
        cCollectionBalloon* balloon = cCollectionBalloon::node();
        if (!balloon) return nullptr;
        const bool built = literal ? balloon->InitWithText("spr/pop_common.q7spr", scene, message, 2)
                                   : balloon->InitWithMessage("spr/pop_common.q7spr", scene, message, 2);
        if (!built) return nullptr;
        popups()->addChild(balloon);
        return balloon;
    }
};

TEST_F(CollectionBalloonTest, OnlyShortMessagesAreLookedUpAndTheLiteralEntryNever) {
    const struct {
        const char* message;
        bool literal;
        const char* shown;
    } rows[] = {
        {"k234567890123456", false, "sixteen"},              // 16 bytes: a key
        {"k2345678901234567", false, "k2345678901234567"},  // 17 bytes: the text itself, even though a key
        {"mg1", false, "short key"},
        {"no such key", false, "no such key"},
        {"", false, "authored"},  // the scene's own body key
        {"mg1", true, "mg1"},     // player-typed text equal to a key stays as typed
        {"k234567890123456", true, "k234567890123456"},
    };
    for (const auto& row : rows) {
        cCollectionBalloon* balloon = build(row.message, row.literal);
        ASSERT_NE(balloon, nullptr) << row.message;
        EXPECT_EQ(balloon->getBodyText(), row.shown) << row.message << (row.literal ? " (literal)" : "");
        EXPECT_EQ(balloon->getResizeDirection(), 2);
        balloon->removeFromParentAndCleanup(true);
    }
    EXPECT_EQ(build("x", false, "missing"), nullptr) << "a scene that does not load";
}

TEST_F(CollectionBalloonTest, AMaximumSizeNeedsBothSidesAndBackClosesWhateverThePolicy) {
    cCollectionBalloon* plain = build("mg1");
    ASSERT_NE(plain, nullptr);
    const gfx::Size authored = plain->getMaxPopupSize();

    cCollectionBalloon* ignored = cCollectionBalloon::node();
    ignored->setMaxSize(gfx::Size(900.0f, 0.0f));
    ASSERT_TRUE(ignored->InitWithMessage("spr/pop_common.q7spr", "tip", "mg1", 2));
    EXPECT_FLOAT_EQ(ignored->getMaxPopupSize().width, authored.width) << "a zero height is ignored";

    cCollectionBalloon* capped = cCollectionBalloon::node();
    capped->setMaxSize(gfx::Size(300.0f, 100.0f));
    ASSERT_TRUE(capped->InitWithMessage("spr/pop_common.q7spr", "tip", "mg1", 2));
    EXPECT_FLOAT_EQ(capped->getMaxPopupSize().width, 300.0f);
    EXPECT_FLOAT_EQ(capped->getMaxPopupSize().height, 100.0f);

    CCQ7Popup::setIsKeypad_allPopupEnabled(false, 0);
    plain->onKeyReleased(5, nullptr);
    EXPECT_FALSE(plain->getIsClosingPopup()) << "other keys are ignored";
    plain->onKeyReleased(6, nullptr);
    EXPECT_TRUE(plain->getIsClosingPopup());
}

}  // namespace
