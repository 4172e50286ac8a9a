// The link of a lower folder's service interface: registrations, test doubles and the program's exit.
#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include <gtest/gtest.h>

#include "core/IClanServices.h"
#include "core/IDamageValueServices.h"
#include "core/IInGameServices.h"
#include "core/IItemServices.h"
#include "core/ILobbyServices.h"
#include "core/IPlatformServices.h"
#include "core/IProfileSceneServices.h"
#include "core/IProgressServices.h"
#include "core/IRollNoticeBoxServices.h"
#include "core/IRoomServices.h"
#include "core/ISceneBaseServices.h"
#include "core/IScriptServices.h"
#include "core/IShopServices.h"
#include "core/ISocialServices.h"
#include "core/IStoryModeServices.h"
#include "core/ITutorialSelectionServices.h"
#include "core/IUtilCurrencyServices.h"
#include "core/IUtilIconServices.h"
#include "core/IUtilUserInfoServices.h"
#include "core/cServiceLink.h"

namespace {

class cNeutralAnswer;

/// A service interface of its own, so the links of the game's interfaces stay as they are.
class IAnswerServices {
public:
    using Neutral = cNeutralAnswer;
    virtual ~IAnswerServices() = default;
    virtual const char* answer() = 0;
};

class cNeutralAnswer : public IAnswerServices {
public:
    const char* answer() override { return "neutral"; }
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

/// The interface is abstract (an implementation that leaves out an operation does not build) and its neutral
/// class answers every operation.
template <class Interface>
constexpr bool kPureWithNeutral = std::is_abstract_v<Interface> && !std::is_abstract_v<typename Interface::Neutral> &&
                                  std::is_base_of_v<Interface, typename Interface::Neutral>;

/// The program links an implementation of the interface, not its neutral class.
template <class Interface>
bool LinksItsOwn() {
    Interface* linked = cServiceLink<Interface>::linked();
    static_assert(kPureWithNeutral<Interface>);
    return linked != nullptr && dynamic_cast<typename Interface::Neutral*>(linked) == nullptr;
}

TEST(ServiceLinkTest, EveryFeatureFolderLinksItsImplementationWhileTheProgramLoads) {
    const struct {
        const char* name;
        bool linked;
    } links[] = {
        {"clan", LinksItsOwn<IClanServices>()},
        {"ingame", LinksItsOwn<IInGameServices>()},
        {"ingame: the damage values' board", LinksItsOwn<IDamageValueServices>()},
        {"items", LinksItsOwn<IItemServices>()},
        {"items: the utilities' icons", LinksItsOwn<IUtilIconServices>()},
        {"items: the rolling notice box's reward", LinksItsOwn<IRollNoticeBoxServices>()},
        {"lobby", LinksItsOwn<ILobbyServices>()},
        {"lobby: the scene base's bars", LinksItsOwn<ISceneBaseServices>()},
        {"lobby: the user-info popups", LinksItsOwn<IUtilUserInfoServices>()},
        {"platform", LinksItsOwn<IPlatformServices>()},
        {"platform: the profile widget's nearby players", LinksItsOwn<IProfileSceneServices>()},
        {"progress", LinksItsOwn<IProgressServices>()},
        {"room", LinksItsOwn<IRoomServices>()},
        {"script", LinksItsOwn<IScriptServices>()},
        {"shop", LinksItsOwn<IShopServices>()},
        {"shop: the currency checks", LinksItsOwn<IUtilCurrencyServices>()},
        {"social", LinksItsOwn<ISocialServices>()},
        {"story", LinksItsOwn<IStoryModeServices>()},
        {"script: the tutorial selection", LinksItsOwn<ITutorialSelectionServices>()},
    };
    for (const auto& link : links) EXPECT_TRUE(link.linked) << link.name;
}

}  // namespace
