// @file JSON-described popups.
#include "ui/JSONCREATOR.h"

#include <map>
#include <string>

#include "core/cCallTrace.h"
#include "host/engine/Node.h"

namespace {
std::map<std::string, gfx::RefPtr<gfx::Node>> g_popups;  // the last popup made per file
}  // namespace

namespace JSONCREATOR {

gfx::Node* createJsonPopup(const char* file, CCQ7UILayer*, int number) {
    if (!file || !*file) return nullptr;
    cCallTrace::recordCall("JSONCREATOR::createJsonPopup", std::string(file) + ", " + std::to_string(number));
    gfx::Node* popup = gfx::Node::create();
    g_popups[file] = gfx::RefPtr<gfx::Node>(popup);
    return popup;
}

namespace jsonpopupInterface {
bool isJSONFileOpened(const char* file) {
    if (!file) return false;
    auto found = g_popups.find(file);
    return found != g_popups.end() && found->second->getParent() != nullptr;
}
}  // namespace jsonpopupInterface

}  // namespace JSONCREATOR
