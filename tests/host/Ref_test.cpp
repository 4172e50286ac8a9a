// @file Tests of reference counting, the autorelease pool and RefPtr.
#include <gtest/gtest.h>

#include "host/engine/Ref.h"

using namespace gfx;

namespace {

int g_secondBaseDestroyed = 0;

struct SecondBase {
    virtual ~SecondBase() { ++g_secondBaseDestroyed; }
    int payload = 7;
};

// Counts its destruction through a pointer to the test's own variable, which must outlive the
// object. With two bases that both have virtual destructors, deleting through Ref must still
// destroy the SecondBase part.
struct Both : public Ref, public SecondBase {
    explicit Both(int* destroyed) : destroyed_(destroyed) {}
    ~Both() override { ++*destroyed_; }
    int* destroyed_;
};

}  // namespace

TEST(Ref, ReleaseAtZeroDeletesThroughEitherBase) {
    int destroyed = 0;
    g_secondBaseDestroyed = 0;
    auto* object = new Both(&destroyed);
    EXPECT_EQ(1u, object->getReferenceCount());
    object->retain();
    object->release();
    EXPECT_EQ(0, destroyed);
    // The last release is made through the base pointer, so the deletion has to reach Both's
    // destructor by virtual dispatch.
    Ref* asRef = object;
    asRef->release();
    EXPECT_EQ(1, destroyed);
    EXPECT_EQ(1, g_secondBaseDestroyed) << "the second base is destroyed too";
}

TEST(Ref, AutoreleaseReleasesOncePerCallAtDrain) {
    int destroyed = 0;
    auto* object = new Both(&destroyed);
    // The count is 2 and the object enters the pool twice. Draining must release it once per
    // entry, 2 to 0, and delete it once.
    object->retain();  // 2
    object->autorelease();
    object->autorelease();
    EXPECT_TRUE(AutoreleasePool::getInstance()->contains(object));
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(1, destroyed);
    EXPECT_EQ(0u, AutoreleasePool::getInstance()->getObjectCount());
}

TEST(Ref, RefPtrHoldsOneReference) {
    int destroyed = 0;
    auto* object = new Both(&destroyed);
    {
        RefPtr<Both> a(object);
        EXPECT_EQ(2u, object->getReferenceCount());
        RefPtr<Both> b = a;
        EXPECT_EQ(3u, object->getReferenceCount());
        RefPtr<Both>& alias = b;
        b = alias;  // self-assignment keeps the object
        EXPECT_EQ(3u, object->getReferenceCount());
        // A move hands over b's reference, so the count stays 3 and b is empty.
        RefPtr<Both> c(std::move(b));
        EXPECT_FALSE(b);
        EXPECT_EQ(3u, object->getReferenceCount());
        // This leaves the references of a and c; the object goes when the block ends.
        object->release();  // drop the creator's reference
    }
    EXPECT_EQ(1, destroyed);
}
