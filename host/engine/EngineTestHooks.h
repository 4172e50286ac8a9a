// @file Test hooks of the engine: frame stepping, display inputs, input injection and draw records.
#pragma once

#include <vector>

#include "host/engine/Director.h"
#include "host/engine/EventListener.h"
#include "host/engine/Renderer.h"
#include "host/engine/Types.h"

namespace gfx {
namespace test {

/// One director frame step of dt seconds; the engine time is the sum of the deltas.
void stepFrame(float dt);
void stepFrames(int count, float dt);
/// Director reset, clock override cleared, GL view creation allowed again, fake GL reset.
void resetEngine();

/// Sets the frame size of the director's GL view, creating a view when none is set
/// (nothing when view creation is made to fail). Touch hooks create a view the same way.
void setFrameSize(float width, float height);
/// World size, display mode and maximum ratio in one call.
void setDisplayInputs(const Size& worldSize, int mode, float maxRatio);
void setScreenInsets(float left, float top, float right, float bottom);
void setScreenMargin(float left, float top, float right, float bottom, float extra);
void setSafeArea(const Rect& worldRect);
void setLogicalWindowSize(const Size& size);
void setGLViewCreateFails(bool fail);

/// Touch input in frame pixels (top-left origin), through the GL view.
void touchBegin(int id, float x, float y);
void touchMove(int id, float x, float y);
void touchEnd(int id, float x, float y);
void touchCancel(int id, float x, float y);
/// The frame pixel (top-left origin) of a world point: what a touch there sends.
Vec2 worldToFramePixel(const Vec2& world);
/// Touch input at world points.
void touchBeginAt(int id, const Vec2& world);
void touchMoveAt(int id, const Vec2& world);
void touchEndAt(int id, const Vec2& world);

/// Key down then up (Back = 6, controller codes 1004..1018); true when some listener got either.
bool pressKey(int keyCode);

const std::vector<Renderer::ExecutedCommand>& executedCommands();
unsigned int drawCalls();
unsigned int drawnVertices();
std::vector<EventListener*> listenersInDispatchOrder(EventListener::Type type);

}  // namespace test
}  // namespace gfx
