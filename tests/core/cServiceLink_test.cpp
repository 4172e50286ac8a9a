// The link of a lower folder's service interface: registrations, test doubles and the program's exit.
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "core/cServiceLink.h"

namespace {

/// A service interface of its own, so the links of the game's interfaces stay as they are.
class IAnswerServices {
public:
    virtual ~IAnswerServices() = default;
    virtual const char* answer() { return "neutral"; }
};

class cLinkedAnswer : public IAnswerServices {
public:
    const char* answer() override { return "linked"; }
};

class cDoubleAnswer : public IAnswerServices {
public:
    const char* answer() override { return "double"; }
};

using AnswerLink = cServiceLink<IAnswerServices>;

const char* Answer() { return AnswerLink::get().answer(); }

TEST(ServiceLinkTest, ARegistrationLinksUntilItEndsAndLeavesALaterDoubleLinked) {
    ASSERT_EQ(AnswerLink::linked(), nullptr);
    EXPECT_STREQ(Answer(), "neutral");
    {
        AnswerLink::Registration<cLinkedAnswer> registration;
        EXPECT_STREQ(Answer(), "linked");
        {
            // A registration inside another one gives back the outer one when it ends.
            AnswerLink::Registration<cDoubleAnswer> inner;
            EXPECT_STREQ(Answer(), "double");
        }
        EXPECT_STREQ(Answer(), "linked");
    }
    EXPECT_EQ(AnswerLink::linked(), nullptr);
    EXPECT_STREQ(Answer(), "neutral");

    cDoubleAnswer testDouble;
    IAnswerServices* before = nullptr;
    {
        AnswerLink::Registration<cLinkedAnswer> registration;
        before = AnswerLink::set(&testDouble);
        EXPECT_EQ(before, &registration.implementation);
    }
    // The registration ended while the double was linked: the double stays.
    EXPECT_STREQ(Answer(), "double");
    AnswerLink::set(nullptr);
}

/// Made before the registration, so ended after it at the exit; it asks the service while it ends.
struct cAskAtExit {
    ~cAskAtExit() {
        // The registration's object has ended: the link must not point at it any more.
        std::fprintf(stderr, "link at exit: %s, answer: %s\n", AnswerLink::linked() ? "an ended object" : "none",
                     Answer());
        std::fflush(stderr);
    }
};

TEST(ServiceLinkDeathTest, ACallWhileTheProgramExitsAfterTheRegistrationEndedGetsTheNeutralAnswer) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static cAskAtExit asker;
            static AnswerLink::Registration<cLinkedAnswer> registration;
            std::fprintf(stderr, "answer while running: %s\n", Answer());
            std::exit(0);
        },
        testing::ExitedWithCode(0), "answer while running: linked\nlink at exit: none, answer: neutral");
}

}  // namespace
