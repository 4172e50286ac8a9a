// @file The native side of the platform SDK (so far only the session reset the zone manager asks for).
#pragma once

/// Static bridge to the platform SDK on the Java side. Only the members called so far exist.
///
/// Points of attention:
/// - Main thread only.
class cVelmoraS {
public:
    cVelmoraS() = delete;

    // Not wired yet: will ask the Java side ("resetSession" (I)V) to reset the SDK session and report a
    // failed operation to the result handler when the method is missing; records the call only.
    static void resetSession(int state);
};
