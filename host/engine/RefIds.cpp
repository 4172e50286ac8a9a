// @file Reference ids of engine objects.
#include "host/engine/RefIds.h"

#include <unordered_map>

#include "host/engine/ScriptEngineManager.h"

namespace gfx {

namespace {

// Hands out numbers for objects on first request and keeps them by address until the object ends.
// Since a later object can get the same address, the entry has to go with the object, while the
// counter runs on.
struct IdTable {
    std::unordered_map<const Ref*, unsigned int> ids;
    unsigned int last = 0;
};

IdTable& table() {
    // Never destroyed: objects may end in static destructors.
    static IdTable* ids = new IdTable();
    return *ids;
}

}  // namespace

unsigned int referenceIdOf(const Ref* object) {
    if (!object) return 0;
    IdTable& t = table();
    auto found = t.ids.find(object);
    if (found != t.ids.end()) return found->second;
    const unsigned int id = ++t.last;
    t.ids.emplace(object, id);
    return id;
}

unsigned int findReferenceId(const Ref* object) {
    const IdTable& t = table();
    auto found = t.ids.find(object);
    return found == t.ids.end() ? 0 : found->second;
}

void forgetReferenceId(Ref* object) {
    IdTable& t = table();
    if (t.ids.empty()) return;
    auto found = t.ids.find(object);
    if (found == t.ids.end()) return;
    if (ScriptEngineProtocol* engine = ScriptEngineManager::getInstance()->getScriptEngine()) {
        engine->removeScriptObjectByObject(object);
    }
    // Looked up again by key, since the engine call above may have changed the table and left the
    // iterator stale.
    t.ids.erase(object);
}

}  // namespace gfx
