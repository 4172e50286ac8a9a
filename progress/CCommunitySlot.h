// @file One community link row of the lobby guide's community tab.
#pragma once

#include "data/CCommunityInfo.h"
#include "ui/CCQ7UILayerEx.h"

/// A community link row ("spr/guide_n.q7spr", "help_list"): its icon scene, text and button caption; "<btn>Go"
/// opens the link in the device browser when the row's open kind is 0.
///
/// Made by `node()` (autoreleased, null when the layout does not load); owned by the community list.
class CCommunitySlot : public CCQ7UILayerEx {
public:
    static constexpr const char* kFile = "spr/guide_n.q7spr";
    static constexpr const char* kMultiScene = "help_list";

    static CCommunitySlot* node();
    void SetCommunityInfo(const CCommunityInfo& info);
    void OnCommand(gfx::Node* sender, void* command);

protected:
    CCommunitySlot() = default;

private:
    CCommunityInfo m_info;  ///< copy of the row
};
