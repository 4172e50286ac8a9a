// @file JSON-described popups (so far their creation and the open-file check).
#pragma once

#include <string>

namespace gfx {
class Node;
}
class CCQ7UILayer;

/// Popups described by JSON files.
namespace JSONCREATOR {

// Not wired yet: will build the popup the JSON file describes over the UI layer; records the call and
// answers an empty node (autoreleased) for now; null for a null or empty file name.
gfx::Node* createJsonPopup(const char* file, CCQ7UILayer* layer, int number);

namespace jsonpopupInterface {
// Not wired yet: will answer whether a popup of the file is open; answers whether createJsonPopup made one
// of that file that is still in the scene graph.
bool isJSONFileOpened(const char* file);
}  // namespace jsonpopupInterface

}  // namespace JSONCREATOR
