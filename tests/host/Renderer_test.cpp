// @file Tests of the render queue: global-z order with stable ties, counters, commands queued while rendering.
#include <gtest/gtest.h>

#include <vector>

#include "host/engine/Renderer.h"

using namespace gfx;

// Queued commands run in ascending global z when render() is called, and commands with equal z
// keep the order in which they were added. Both tests have the command callbacks push numbers into
// a local vector and compare that vector with the expected order.
TEST(Renderer, RunsByGlobalZWithTiesInArrivalOrderAndEmptiesTheQueue) {
    Renderer renderer;
    std::vector<int> ran;
    CustomCommand commands[5];
    const float z[5] = {1.0f, -2.0f, 1.0f, 0.0f, -2.0f};
    for (int i = 0; i < 5; ++i) {
        commands[i].init(z[i]);
        commands[i].func = [&ran, &renderer, i] {
            ran.push_back(i);
            renderer.addDrawnBatches(1);
            renderer.addDrawnVertices(6);
        };
        renderer.addCommand(&commands[i]);
    }
    renderer.render();
    // Sorted by z the commands are 1 and 4 at -2, then 3 at 0, then 0 and 2 at 1.
    EXPECT_EQ((std::vector<int>{1, 4, 3, 0, 2}), ran);
    EXPECT_EQ(0u, renderer.getQueuedCount());
    EXPECT_EQ(5u, renderer.getExecutedCommands().size());
    EXPECT_EQ(5u, renderer.getDrawnBatches());
    EXPECT_EQ(30u, renderer.getDrawnVertices());

    ran.clear();
    // With nothing queued, a second render must also clear the executed list, which holds one
    // render's commands and does not accumulate.
    renderer.render();
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(renderer.getExecutedCommands().empty());
}

TEST(Renderer, CommandQueuedDuringRenderRunsInTheSameRender) {
    Renderer renderer;
    std::vector<int> ran;
    CustomCommand late;
    // This z would sort ahead of the other command, but late is queued only once first is already
    // running, so it can only come second.
    late.init(-100.0f);
    late.func = [&] { ran.push_back(2); };
    CustomCommand first;
    first.init(0.0f);
    first.func = [&] {
        ran.push_back(1);
        renderer.addCommand(&late);
    };
    renderer.addCommand(&first);
    renderer.addCommand(nullptr);  // refused
    renderer.render();
    EXPECT_EQ((std::vector<int>{1, 2}), ran);
}
