// @file The lobby's floating event banner (so far what the lobby calls).
#pragma once

#include <string>

#include "host/engine/Node.h"

struct stFloatingData;

/// The lobby's rolling banner of running events. Made by `create` (autoreleased), owned by its clipping layer.
///
/// Points of attention:
/// - Main thread only.
class cEventFloatingBanner : public gfx::Node {
public:
    /// A new node (autoreleased); null when it cannot be made.
    static cEventFloatingBanner* create();
    // Not wired yet: will build the banner pages of the running events from the file and scene; keeps the
    // values and takes a 200 x 80 size for now.
    bool init(int kind, const char* file, const char* scene);
    using gfx::Node::init;
    // Not wired yet: will stop the banner's page timer; counts the calls for now.
    void stopSchedule() { ++m_stopCount; }
    // Not wired yet: will run the link of the banner's row (its link type and value); records
    // "cEventFloatingBanner::ActiveBannerCommand(event number)" for now.
    static void ActiveBannerCommand(const stFloatingData& record);
    int getKindForTest() const { return m_kind; }
    const std::string& getFileForTest() const { return m_file; }
    const std::string& getSceneForTest() const { return m_scene; }
    int getStopCountForTest() const { return m_stopCount; }

protected:
    cEventFloatingBanner() = default;

private:
    int m_kind = 0;        ///< the banner kind
    std::string m_file;    ///< its sprite file
    std::string m_scene;   ///< its multi-scene
    int m_stopCount = 0;   ///< stopSchedule calls
};
