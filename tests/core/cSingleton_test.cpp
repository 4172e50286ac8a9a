// @file Tests of the single-instance template.
#include <gtest/gtest.h>

#include <type_traits>

#include "core/cSingleton.h"

namespace {

int g_constructed = 0;
int g_destroyed = 0;

class Counted : public cSingleton<Counted> {
public:
    Counted() { ++g_constructed; }
    ~Counted() override { ++g_destroyed; }
};

/// A class that is not made through the template.
class Plain {};

/// A test double of a managed class.
class CountedDouble : public Counted {};

template <class T, class = void>
struct HasInstanceAccessor : std::false_type {};
template <class T>
struct HasInstanceAccessor<T, std::void_t<decltype(cSingleton<T>::getInstance())>> : std::true_type {};

template <class T, class = void>
struct HasSharedClass : std::false_type {};
template <class T>
struct HasSharedClass<T, std::void_t<decltype(cSingleton<T>::sharedClass())>> : std::true_type {};

// A class that never derives from cSingleton<T> would only ever answer null: naming one does not compile.
static_assert(HasInstanceAccessor<Counted>::value && HasSharedClass<Counted>::value, "a managed class");
static_assert(!HasInstanceAccessor<Plain>::value && !HasSharedClass<Plain>::value, "not a managed class");

}  // namespace

TEST(cSingletonTest, CreatesOnFirstUseAndPurgeStartsAfresh) {
    g_constructed = g_destroyed = 0;
    EXPECT_EQ(Counted::getInstance(), nullptr);
    Counted* first = Counted::sharedClass();
    EXPECT_EQ(Counted::sharedClass(), first);
    EXPECT_EQ(g_constructed, 1);

    Counted::purgeSharedClass();
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(Counted::getInstance(), nullptr);
    Counted::purgeSharedClass();  // nothing left to delete
    EXPECT_EQ(g_destroyed, 1);

    Counted::sharedClass();
    EXPECT_EQ(g_constructed, 2);
    Counted::purgeSharedClass();
}

TEST(cSingletonTest, ADoubleTakesThePlaceOfTheInstanceUntilItIsSetBack) {
    CountedDouble stand;
    Counted::setInstance(&stand);
    EXPECT_EQ(Counted::getInstance(), &stand);
    EXPECT_EQ(Counted::sharedClass(), &stand) << "no second instance is made";
    Counted::setInstance(nullptr);
    EXPECT_EQ(Counted::getInstance(), nullptr);
}
