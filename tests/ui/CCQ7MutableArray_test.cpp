// @file Tests of the retaining array and the node-vector adapter.
#include <gtest/gtest.h>

#include "host/engine/EngineTestHooks.h"
#include "host/engine/Node.h"
#include "ui/CCQ7.h"
#include "ui/CCQ7MutableArray.h"

namespace {

class CCQ7MutableArrayTest : public ::testing::Test {
protected:
    void SetUp() override { gfx::test::resetEngine(); }
    void TearDown() override { gfx::test::resetEngine(); }
};

}  // namespace

TEST_F(CCQ7MutableArrayTest, RetainsEachElementAndReleasesOnlyWhenAsked) {
    gfx::Node* a = gfx::Node::create();
    gfx::Node* b = gfx::Node::create();
    a->retain();
    b->retain();
    auto* array = new CCQ7MutableArray<gfx::Node>();
    array->addObject(a);
    array->addObject(nullptr);
    array->addObject(b);
    ASSERT_EQ(2u, array->count());
    EXPECT_EQ(b, array->objectAtIndex(1));
    EXPECT_EQ(nullptr, array->objectAtIndex(2));
    EXPECT_EQ(3u, a->getReferenceCount());  // made (autoreleased) + test + array

    array->removeAllObjects(false);
    EXPECT_EQ(0u, array->count());
    EXPECT_EQ(3u, a->getReferenceCount()) << "without release the references stay with the caller";
    a->release();
    b->release();

    array->addObject(a);
    array->addObject(b);
    array->removeAllObjects(true);
    EXPECT_EQ(2u, a->getReferenceCount());
    array->addObject(b);
    array->release();  // the destructor releases what is left
    EXPECT_EQ(2u, b->getReferenceCount());
    a->release();
    b->release();
}

TEST_F(CCQ7MutableArrayTest, AdapterAnswersNullOutsideTheVector) {
    gfx::Node* parent = gfx::Node::create();
    parent->addChild(gfx::Node::create());
    parent->addChild(gfx::Node::create());
    const CCQ7::ArrayAdapter adapter(&parent->getChildren());
    EXPECT_EQ(2, adapter.count());
    EXPECT_EQ(2, adapter.size());
    EXPECT_EQ(parent->getChildren()[1], adapter.at(1));
    EXPECT_EQ(nullptr, adapter.at(-1));
    EXPECT_EQ(nullptr, adapter.at(2));
    EXPECT_EQ(nullptr, CCQ7::ArrayAdapter(nullptr).at(0));
    EXPECT_EQ(gfx::Color4B(1, 2, 3, 4), CCQ7::MakeColor4B(1, 2, 3, 4));
}
