// @file Tests of the renderer's stroke primitive.
#include "host/render/Q7Stroke.h"

#include "host/render/Q7DrawStats.h"

#include <gtest/gtest.h>

namespace {

TEST(Q7Stroke, RendersOnlyWithTwoPointsAndCountsTheStrip)
{
    q7drawCallsVertsClear();
    // The stroke is counted by references and freed through Release, so it is created with new and
    // not as a local.
    Q7Stroke* stroke = new Q7Stroke();
    stroke->SetBrushSize(5.0f);
    stroke->SetColor(Q7ColorB(255, 255, 255, 100));
    stroke->ReserveControl(3);
    // A negative reservation must leave the stroke usable for the points that follow.
    stroke->ReserveControl(-1);
    stroke->AddControl(q7::Vec2(0, 0));
    stroke->Render();
    EXPECT_EQ(q7drawCalls(), 0u);
    stroke->AddControl(q7::Vec2(10, 0));
    stroke->AddControl(q7::Vec2(10, 10));
    stroke->Render();
    EXPECT_EQ(q7drawCalls(), 1u);
    // Three points give six vertices, two for each. The earlier render with one point adds nothing
    // to any of the counts.
    EXPECT_EQ(q7drawVerts(), 6u);
    EXPECT_EQ(stroke->GetRenderCountForTest(), 1);
    EXPECT_EQ(stroke->GetColor().a, 100);
    stroke->Share();
    stroke->Release();
    EXPECT_EQ(stroke->GetRefCount(), 1);
    stroke->Release();
}

}  // namespace
