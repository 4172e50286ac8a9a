// @file The renderer library's log function: it writes to the engine's one log.
#include "host/render/Q7Log.h"

#include <cstdarg>

#include "host/engine/EngineLog.h"

void Q7Log(const char* fmt, ...)
{
    if (fmt == nullptr) {
        return;
    }
    va_list args;
    va_start(args, fmt);
    gfx::logv(fmt, args);
    va_end(args);
}

namespace Q7LogCapture {

void Start() { gfx::startLogCapture(); }
std::vector<std::string> Stop() { return gfx::stopLogCapture(); }
std::vector<std::string> Lines() { return gfx::capturedLogLines(); }
bool IsCapturing() { return gfx::isCapturingLog(); }

}  // namespace Q7LogCapture
