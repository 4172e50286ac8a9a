// @file The special stages of story mode (so far only its singleton).
#pragma once

#include <cstdint>
#include <map>

#include "core/cSingleton.h"

namespace STORYMODE {

/// The special stages of story mode (cSingleton<STORYMODE::CStorySpecialStageModeManager>). Only its singleton exists yet; the application object deletes it
/// at the end of the process.
///
/// Points of attention:
/// - Main thread only.
class CStorySpecialStageModeManager : public cSingleton<CStorySpecialStageModeManager> {
public:
    CStorySpecialStageModeManager();
    // Not wired yet: will free the special-stage state.
    ~CStorySpecialStageModeManager() override;

    /// One special-stage entry of a group as the server keeps it (int32 at 12: the charges used).
    struct SpecialStageInfo {
        int32_t values[3];
        int32_t chargeCount;  ///< +12
    };
    // Not wired yet: the special-stage messages will fill the entries; the entry of a group, or null. Holds
    // what setSpecialStageInfo gave for now.
    const SpecialStageInfo* GetSpecialStageInfo(int group) const;
    void setSpecialStageInfo(int group, const SpecialStageInfo& info) { m_entries[group] = info; }

private:
    std::map<int, SpecialStageInfo> m_entries;  ///< entries by group
};

}  // namespace STORYMODE
