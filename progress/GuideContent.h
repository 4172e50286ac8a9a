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
/// `lobby` picks the lobby guide's row classes.
void ShowSubTab(CCQ7UILayer* controls, const std::vector<Tab>& tabs, int sub,
                const std::function<void(CCQ7UILayerEx*)>& bind, bool lobby = false);

/// The content rows of list `sub` ("Data/GuideContentListInfo.dat" order) into the scroll; "<layer>content" of
/// `controls` is emptied and hidden.
void FillContentList(CCQ7UILayer* controls, CCQ7ScrollLayer* scroll, int sub, bool lobby = false);
/// Every enhancement row ("Data/GuideEnhanceInfo.dat" order) into the scroll, as `FillContentList`.
void FillEnhanceList(CCQ7UILayer* controls, CCQ7ScrollLayer* scroll, bool lobby = false);

/// The question tooltip `n` of (main group, sub tab) on "<layer>tooltip%d" of the first item of the
/// "<scroll>content" of `controls`: the last question row of that number, group and sub tab gives the text and
/// the tooltip file (tag 537, closing on any touch). Nothing without the scroll, its item, the layer or a row.
void ShowQuestionToolTip(CCQ7UILayer* controls, int main, int sub, int n);
/// The tooltip number of a "<btn>tooltip%d" command (1 to 30), else 0.
int ToolTipNumber(const std::string& command);

/// A command of a guide or puzzle screen: "" while the screen's 0.3 s command delay runs; else sound 7 plays,
/// the scripts see the command and its name is answered.
std::string TakeCommand(void* command);

/// The tag of the question tooltip.
constexpr int kQuestionToolTipTag = 537;

}  // namespace guidecontent
