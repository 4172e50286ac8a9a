// @file The cube message handler: receives every broadcast message for the cube queue.
#pragma once

#include <cstdint>

/// Cube message handler held by value by the scene manager; gets every broadcast message.
///
/// Points of attention:
/// - Main thread only.
namespace gfx {
class Node;
}

class cCubeMessage {
public:
    /// Percentage applied to the diamond cost of finishing a cube at once (100 unless changed).
    static int64_t DirectCostValue;

    cCubeMessage() = default;

    // Not wired yet: will handle the cube messages; for now it records the id and length.
    void OnReceive(char* message, int id, int length);
    // Not wired yet: will play the reward effect of a cube direct reward in the cube reward popup; records the
    // call for now.
    void DirectGetEffectForGoodsCubeRewardPopup();
    // Not wired yet: will go on after the cube reward effect; records the call for now.
    void DirectGetProcCubeRewardPopup(gfx::Node* sender);

    int getReceiveCount() const { return m_receiveCount; }
    int getLastId() const { return m_lastId; }
    int getLastLength() const { return m_lastLength; }

private:
    int m_receiveCount = 0;  ///< messages received
    int m_lastId = 0;        ///< id of the last message
    int m_lastLength = 0;    ///< length of the last message
};
