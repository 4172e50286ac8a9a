// @file The content area shared by the lobby and in-game guides: sub tab selection and the page or list shown.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/ClientGuideRecords.h"

class CCQ7UILayer;
class CCQ7UILayerEx;
class CCQ7ScrollLayer;


namespace guidecontent {

/// "spr/" + the table's file name; "" for "-1", an empty name or one that is not a bare file name.
std::string SprFile(const std::string& name);

/// One sub tab as a guide numbers it ("<btn>tab_%d" of `number`).
struct Tab {
    int number;
    _GUIDESUBINFO row;
};

/// The remembered sub tab under the key (written and flushed at once; 1 when none).
void SaveTab(const char* key, int sub);
int LoadTab(const char* key);

/// Selects tab `sub` among the tabs (buttons and caption styles) and fills the content area of `controls`:
/// a page, a content list, or one page as a scroll item. `bind` gets every page made, to route its commands.
void ShowSubTab(CCQ7UILayer* controls, const std::vector<Tab>& tabs, int sub,
                const std::function<void(CCQ7UILayerEx*)>& bind);

/// The content rows of list `sub` ("Data/GuideContentListInfo.dat" order) into the scroll; "<layer>content" of
/// `controls` is emptied and hidden.
void FillContentList(CCQ7UILayer* controls, CCQ7ScrollLayer* scroll, int sub);

}  // namespace guidecontent
