// @file Tests of the generic factory: arguments reach init, a failed init deletes the object.
#include "ui/create_func.h"

#include <gtest/gtest.h>

#include <string>

#include "host/HostEngineFixture.h"
#include "host/engine/Node.h"

namespace {

class Made : public gfx::Node {
public:
    using gfx::Node::init;
    bool init(const std::string& name, int value) {
        if (value < 0) return false;
        setName(name);
        setTag(value);
        return true;
    }
    ~Made() override { ++s_destroyed; }
    static int s_destroyed;
};
int Made::s_destroyed = 0;

class create_funcTest : public HostEngineFixture {};

}  // namespace

TEST_F(create_funcTest, InitTakesTheArgumentsAndAFailedInitGivesNull) {
    Made* made = create_func<Made>::create(std::string("a"), 7);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getName(), "a");
    EXPECT_EQ(made->getTag(), 7);
    EXPECT_EQ(made->getReferenceCount(), 1u);  // held by the autorelease pool only
    Made::s_destroyed = 0;
    EXPECT_EQ(create_func<Made>::create(std::string("b"), -1), nullptr);
    EXPECT_EQ(Made::s_destroyed, 1);
}
