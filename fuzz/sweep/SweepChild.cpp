// @file The binding sweep's child: probing a member's argument places, calling it with hostile values, the pool of
// objects of every class.
#include "fuzz/sweep/SweepChild.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" {
#include <lauxlib.h>
}

#include "fuzz/ScriptWorld.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/LuaGuard.h"
#include "script/CLua.h"
#include "script/binding/LuaBindingSupport.h"
#include "script/CScriptMgr.h"
#include "script/cLuaManager.h"

namespace sweep {

namespace {

/// Other methods called after a method that takes objects kept them (sweepKept), at most.
constexpr size_t kKeptCalls = 48;

/// An engine frame after this many calls.
constexpr std::uint64_t kCallsPerFrame = 256;

/// The calls of one way of calling a member are numbered from its index times this.
constexpr int kFormCalls = 1 << 24;

/// What one call did.
struct Outcome {
    bool ran = false;        ///< the chunk ran to its end (its values were made)
    int notes = 0;           ///< calls noted (1, or 2 when it was made again)
    bool ok = false;         ///< the first call returned
    bool accepted = false;   ///< the checks let the first call through
    Refusal refusal;         ///< what its error says
    std::string error;       ///< its error
    std::string resultType;  ///< the class of its first result ("" for none)
    std::string failure;     ///< the chunk's own error
};

Outcome* g_outcome = nullptr;
int g_valuePlace = 0;

/// The registry's name of the type of the box at `index` ("" for anything else).
std::string boxType(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TUSERDATA || !lua_getmetatable(L, index)) return "";
    lua_rawget(L, LUA_REGISTRYINDEX);
    std::string name = lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : "";
    lua_pop(L, 1);
    return name;
}

// __sweep_note(ok, result or error, ...): notes a call's outcome; true when the first call's checks let it through.
int note(lua_State* L) {
    Outcome* out = g_outcome;
    if (!out) return 0;
    if (++out->notes == 1) {
        out->ok = lua_toboolean(L, 1) != 0;
        if (out->ok) {
            out->accepted = true;
            out->resultType = boxType(L, 2);
        } else {
            const char* text = lua_tostring(L, 2);
            out->error = text ? text : "(an error with no message)";
            out->refusal = ReadRefusal(out->error, g_valuePlace);
            out->accepted = !out->refusal.refused;
        }
    }
    lua_pushboolean(L, out->accepted ? 1 : 0);
    return 1;
}

// __sweep_alive(value): false for a box whose object ended (the binding emptied it).
int alive(lua_State* L) {
    const bool emptied = lua_type(L, 1) == LUA_TUSERDATA && lua_objlen(L, 1) >= sizeof(void*) &&
                         *static_cast<void**>(lua_touserdata(L, 1)) == nullptr;
    lua_pushboolean(L, emptied ? 0 : 1);
    return 1;
}

// __sweep_takes(object, class): whether the binding's own class check takes the object as the class.
int takes(lua_State* L) {
    lua_settop(L, 2);
    lua_pushcfunction(L, [](lua_State* S) -> int {
        tolua_toclass2(S, 1, lua_tostring(S, 2));
        return 0;
    });
    lua_insert(L, 1);
    lua_pushboolean(L, lua_pcall(L, 2, 0, 0) == 0 ? 1 : 0);
    return 1;
}

/// One argument place of a member, as the probe learned it.
struct Place {
    std::string type;     ///< what its check expects ("" when nothing refused a value there)
    int cls = -1;         ///< the class the type names
    Value good;           ///< a value its check takes
    bool object = false;  ///< the good value is an object (deleted after a call, a victim of deleting tables)
    bool self = false;    ///< the object whose variable the member reads or writes (its own objects only)
    /// No check refused a value here although a later place has one: a place that takes anything (or an object
    /// the binding does not check), given the objects of every class.
    bool open = false;
};

/// How a member is called: the callee and the places it has before any probing.
struct Form {
    std::string what;  ///< "call", "read", "write"
    std::string calleeRun, calleeAlone;
    std::vector<Place> fixed;
    bool learn = false;  ///< places after the fixed ones are learned
    int valuePlace = 0;  ///< the place an assignment's refusal names
};

struct Plan {
    std::string label;
    const Form* form = nullptr;
    std::vector<Value> args;
    bool repeat = true;
    /// After the other arguments were deleted and garbage collected, this member of the object (a1) is called
    /// instead of the call again: whatever the first call kept of them is used ("" for none).
    std::string thenRun, thenAlone;
};

/// True for an object the pool made from another object (a member, an element, a getter's answer): a pointer
/// into something that may move or end.
bool reachedThrough(const Value& v) {
    return v.run.compare(0, 12, "__sweep_obj(") == 0 &&
           (v.alone.find("):") != std::string::npos || v.alone.find(").") != std::string::npos ||
            v.alone.find(")[") != std::string::npos);
}

std::string chunkText(const Plan& plan, bool alone) {
    std::string t;
    if (alone) t += "-- " + plan.label + "\n";
    t += "local F = " + (alone ? plan.form->calleeAlone : plan.form->calleeRun) + "\n";
    size_t count = 0;
    while (count < plan.args.size() && !plan.args[count].absent) ++count;
    std::string list = "F";
    bool rows = false;
    if (count) {
        t += "local ";
        for (size_t i = 0; i < count; ++i) t += (i ? ", a" : "a") + std::to_string(i + 1);
        t += "\n";
        for (size_t i = 0; i < count; ++i) {
            t += "a" + std::to_string(i + 1) + " = " + (alone ? plan.args[i].alone : plan.args[i].run) + "\n";
            list += ", a" + std::to_string(i + 1);
            rows = rows || reachedThrough(plan.args[i]);
        }
    }
    const auto del = [](size_t i) { return "pcall(function() a" + std::to_string(i + 1) + ":delete() end)\n"; };
    std::string others;  // every argument but the first (a method's object), which goes last
    for (size_t i = 1; i < count; ++i) others += del(i);
    const std::string call = alone ? "print(pcall(" + list + "))\n" : "__sweep_note(pcall(" + list + "))\n";
    std::string after;
    if (!plan.thenRun.empty()) {
        // What the call kept of the other arguments, used by another member once they ended.
        after = others + "collectgarbage()\n" +
                (alone ? "print(pcall(" + plan.thenAlone + ", a1))\n" : "__sweep_note(pcall(" + plan.thenRun + ", a1))\n");
    } else if (plan.repeat) {
        // A pointer into a row of a container: the same call many times (the container grows under it). Then the
        // call again after the other arguments ended, and again after the object did.
        if (rows) after += "for i = 1, 40 do pcall(" + list + ") end\n";
        if (alone) after += "collectgarbage()\n";
        after += others + call + (count ? del(0) + call : "");
    }
    if (alone) t += "print(pcall(" + list + "))\n" + after;
    else t += "if __sweep_note(pcall(" + list + ")) then\n" + after + "end\n";
    return t;
}

void copyText(char* into, size_t size, const std::string& text) {
    const size_t n = std::min(size - 1, text.size());
    std::memcpy(into, text.data(), n);
    into[n] = '\0';
}

/// The sweep of one class in this process.
class Sweeper {
public:
    Sweeper(const Shared& shared, const Task& task, Board* board, lua_State* L)
        : shared_(shared), task_(task), board_(board), L_(L), index_(shared.classes), basics_(BasicValues(shared.linkNames)) {
        chooseMarkers();
    }

    void sweepClass();
    void findPool();

    /// Runs a chunk of the sweep's own (its set-up), protected.
    bool runText(const std::string& text, const char* what) {
        gfx::LuaEntry entry(L_, what);
        return entry.run([&text](lua_State* S) {
            if (luaL_loadbuffer(S, text.data(), text.size(), "=sweep") != 0) lua_error(S);
            lua_call(S, 0, 0);
        });
    }

private:
    const SweptClass& cls() const { return shared_.classes[task_.cls]; }

    /// Makes (or skips) the call numbered `call_` of the current member.
    Outcome make(const Plan& plan, bool probe);
    std::vector<Form> forms(const Member& member) const;
    std::vector<Place> probe(const Form& form);
    /// Sets the place's type and good value from a refusal's expected type: false when it names none known.
    bool learn(Place& place, const std::string& expected) const;
    void sweepMember(const Member& member);
    void sweepPlace(const Form& form, const std::vector<Place>& places, size_t at);
    void sweepKept(const Form& form, const std::vector<Place>& places);
    std::vector<Value> objectValues(const Place& place, int wanted) const;
    void afterMember(const std::string& name);
    /// Appends a line of `fields` and the call's script to the class's notes of the kind.
    void note(const char* kind, const std::string& fields, const Plan& plan);
    void noteForeign(const Plan& plan, int place, const std::string& wanted, int given);
    /// The value the last check chunk left in `__sweep_verdict`.
    bool verdict();

    Value ownObject() const {
        const int own = index_.objectOf(task_.cls, pool());
        return own >= 0 ? pool().object(own, shared_.classes[own].name) : Value{"nil", "nil", "nil", false};
    }
    Value deadObject(int c) const {
        const std::string make = "(function() local o = " + pool().makers[c] +
                                 " pcall(function() o:delete() end) return o end)()";
        return Value{"a " + shared_.classes[c].name + " deleted", make, make, false};
    }
    Value face(int c) const {
        const std::string& path = shared_.classes[c].path;
        return Value{"the class table " + shared_.classes[c].name, path, path, false};
    }
    const Pool& pool() const { return pool_ ? *pool_ : shared_.pool; }
    bool isMarker(int c) const {
        return std::any_of(markers_.begin(), markers_.end(),
                           [&](const Value& m) { return m.run == "__sweep_obj(" + std::to_string(c) + ")"; });
    }
    /// Two objects of classes apart from the others (no base, none derived), or a table in the tutorial state.
    void chooseMarkers() {
        markers_.clear();
        if (task_.cls >= 0 && cls().state != StateKind::First) {
            markers_.push_back(Value{"a table", "{}", "{}", false});
            return;
        }
        for (size_t c = 0; c < shared_.classes.size() && markers_.size() < 2; ++c) {
            const SweptClass& each = shared_.classes[c];
            if (!pool().has(static_cast<int>(c)) || !each.bases.empty() || index_.hasDerived(static_cast<int>(c)) ||
                each.name.find("::") != std::string::npos)
                continue;
            markers_.push_back(pool().object(static_cast<int>(c), each.name));
        }
    }

    const Shared& shared_;
    const Task& task_;
    Board* board_;
    lua_State* L_;
    ClassIndex index_;
    std::vector<Value> basics_;
    const Pool* pool_ = nullptr;  ///< the pool the pool child grows (else the shared one)
    std::vector<Value> markers_;  ///< values an object place refuses, naming the class it wants
    int member_ = 0;
    int call_ = 0;
    int slowInForm_ = 0;  ///< slow calls of the current way of calling a member
    bool resuming_ = false;  ///< inside the member a dead child stopped in
};

Outcome Sweeper::make(const Plan& plan, bool probe) {
    Outcome out;
    const int call = call_++;
    // A call that killed a child is not made again; one before the resume point is not either (probes are: the
    // calls after them need what they learn).
    if (task_.skip.count({member_, call}) || (resuming_ && !probe && call < task_.resumeCall)) {
        out.failure = "skipped";
        return out;
    }
    board_->member = member_;
    board_->call = call;
    copyText(board_->label, Board::kLabel, plan.label);
    copyText(board_->ring[board_->written % Board::kRing], Board::kText, chunkText(plan, true));
    ++board_->written;
    ++board_->progress;
    ++board_->calls;
    const std::string text = chunkText(plan, false);
    static const bool trace = std::getenv("ORVITH_SWEEP_TRACE") != nullptr;  // each chunk into the child's log
    if (trace) std::fprintf(stderr, "-- %s\n%s", plan.label.c_str(), text.c_str());
    g_outcome = &out;
    g_valuePlace = plan.form->valuePlace;
    const auto begin = std::chrono::steady_clock::now();
    {
        gfx::LuaEntry entry(L_, "sweep call");
        out.ran = entry.run([&text](lua_State* S) {
            if (luaL_loadbuffer(S, text.data(), text.size(), "=sweep") != 0) lua_error(S);
            lua_call(S, 0, 0);
        });
        if (!out.ran) out.failure = entry.message();
    }
    g_outcome = nullptr;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    if (seconds > Board::kSlowSeconds) {
        ++board_->slow;
        ++slowInForm_;
        note("slow", plan.label + "\t" + std::to_string(static_cast<int>(seconds)) + " s", plan);
    }
    if (trace)
        std::fprintf(stderr, "-> ran %d accepted %d error %s failure %s\n", out.ran, out.accepted, out.error.c_str(),
                     out.failure.c_str());
    if (!out.ran && out.notes == 0) ++board_->unmade;
    // The game's frames go on between calls: what the calls made and let go ends in them, not all at a
    // member's end (thousands of scenes ending in one frame take minutes in the engine's stand-ins).
    if (board_->calls % kCallsPerFrame == 0) gfx::test::stepFrames(1, 0.02f);
    if (out.accepted) ++board_->accepted;
    if (out.notes > 1) ++board_->repeated;
    return out;
}

bool Sweeper::learn(Place& place, const std::string& expected) const {
    const auto basic = [&](const char* type, const char* e) {
        place.type = type;
        place.good = Value{e, e, e, false};
        return true;
    };
    place.cls = index_.find(expected);
    place.object = false;
    if (place.cls >= 0) {
        place.type = shared_.classes[place.cls].name;
        const int o = index_.objectOf(place.cls, pool());
        if (o < 0) {
            place.good = Value{"nil (no object of the class)", "nil", "nil", false};
            return true;
        }
        place.good = pool().object(o, shared_.classes[o].name);
        place.object = true;
        return true;
    }
    if (expected.find("object or nil") != std::string::npos) {
        // An untyped pointer (void*): any object by the binding's rule.
        place.type = "any object or nil";
        place.good = ownObject();
        place.object = place.good.run != "nil";
        return true;
    }
    if (expected.find("object") != std::string::npos || expected == "userdata") {
        place.type = "an object";
        place.good = ownObject();
        place.object = place.good.run != "nil";
        return true;
    }
    if (expected == "number") return basic("number", "1");
    if (expected == "string") return basic("string", "'a'");
    if (expected == "boolean") return basic("boolean", "true");
    if (expected == "table") return basic("table", "{}");
    if (expected == "function") return basic("function", "function() return 1 end");
    if (expected == "a text of bytes") return basic("a text of bytes", "string.rep('a', 64)");
    if (expected.find("command") != std::string::npos) return basic("a command", "'ok'");
    return false;
}

std::vector<Place> Sweeper::probe(const Form& form) {
    // The binding converts numbers and texts without refusing any value, so a call's places are taken up to a
    // count (a text of digits passes as either); objects are found by a marker: an object of a class no place
    // wants, which an object place refuses naming the class it wants.
    std::vector<Place> places = form.fixed;
    if (!form.learn) return places;
    const size_t first = places.size();
    const size_t count = form.valuePlace > 0 ? static_cast<size_t>(form.valuePlace) : first + shared_.places;
    while (places.size() < count) {
        Place p;
        p.good = Value{"'1'", "'1'", "'1'", false};
        places.push_back(p);
    }
    std::vector<size_t> tried(count, 0);  // markers tried per place
    for (size_t step = 0; step < 4 * count; ++step) {
        size_t k = first;
        while (k < count && (!places[k].type.empty() || tried[k] >= markers_.size())) ++k;
        if (k >= count) break;
        Plan plan;
        plan.label = form.what + " | probe of place " + std::to_string(k + 1) + " with " + markers_[tried[k]].label;
        plan.form = &form;
        for (const Place& p : places) plan.args.push_back(p.good);
        plan.args[k] = markers_[tried[k]];
        plan.repeat = false;
        ++tried[k];
        const Outcome out = make(plan, true);
        if (!out.refusal.refused || out.refusal.place <= 0) continue;
        const size_t j = static_cast<size_t>(out.refusal.place) - 1;
        if (j < first || j >= count || !places[j].type.empty()) continue;
        if (learn(places[j], out.refusal.expected)) {
            if (j != k) --tried[k];  // a place before it wanted another value: this one again
        }
    }
    size_t last = 0;  // one past the last place a check named
    for (size_t k = first; k < places.size(); ++k)
        if (!places[k].type.empty()) last = k + 1;
    for (size_t k = first; k < last; ++k) places[k].open = places[k].type.empty();
    return places;
}

std::vector<Form> Sweeper::forms(const Member& member) const {
    const SweptClass& c = cls();
    const bool globals = c.name == "_G";
    const bool tutorial = c.state != StateKind::First;
    std::vector<Form> list;
    const Value own = ownObject();
    const bool hasObject = own.run != "nil" && !globals && !tutorial;
    Place self;
    self.type = c.name;
    self.cls = task_.cls;
    self.good = own;
    self.object = true;
    self.self = true;
    const auto access = [](const std::string& on, const std::string& name) { return MemberPath(on, name); };
    switch (member.kind) {
        case MemberKind::Function: {
            Form f;
            f.what = member.name + "(...)";
            if (!c.path.empty()) f.calleeRun = f.calleeAlone = MemberPath(tutorial ? "PT" : c.path, member.name);
            else if (hasObject) {
                f.calleeRun = own.run + "." + member.name;
                f.calleeAlone = own.alone + "." + member.name;
            } else {
                break;
            }
            f.learn = true;
            list.push_back(f);
            break;
        }
        case MemberKind::Variable:
        case MemberKind::Array: {
            const bool array = member.kind == MemberKind::Array;
            std::vector<Place> fixed;
            std::string on, params;
            if (globals) {
                on = "_G";
            } else if (hasObject) {
                fixed.push_back(self);
                on = "o";
                params = "o";
            } else if (!c.path.empty()) {
                on = c.path;
            } else {
                break;
            }
            std::string target = access(on, member.name);
            if (array) {
                Place index;
                index.type = "number";
                index.good = Value{"1", "1", "1", false};
                fixed.push_back(index);
                params += params.empty() ? "i" : ", i";
                target += "[i]";
            }
            Form read;
            read.what = "read ." + member.name;
            read.calleeRun = read.calleeAlone = "function(" + params + ") return " + target + " end";
            read.fixed = fixed;
            list.push_back(read);
            if (member.writable || array) {
                Form write;
                write.what = "write ." + member.name;
                write.calleeRun = write.calleeAlone =
                    "function(" + params + (params.empty() ? "v" : ", v") + ") " + target + " = v end";
                write.fixed = fixed;
                write.learn = true;
                write.valuePlace = static_cast<int>(fixed.size()) + 1;
                list.push_back(write);
            }
            break;
        }
        case MemberKind::Operator: {
            if (!hasObject) break;
            static const char* const kOps[][2] = {{".add", "+"}, {".sub", "-"}, {".mul", "*"}, {".div", "/"},
                                                  {".lt", "<"},  {".le", "<="}, {".eq", "=="}};
            for (const auto& op : kOps)
                if (member.name == op[0]) {
                    Form f;
                    f.what = std::string("a ") + op[1] + " b";
                    f.calleeRun = f.calleeAlone = std::string("function(a, b) return a ") + op[1] + " b end";
                    Place other = self;
                    other.self = false;
                    f.fixed = {self, other};
                    list.push_back(f);
                }
            break;
        }
    }
    return list;
}

std::vector<Value> Sweeper::objectValues(const Place& place, int wanted) const {
    std::vector<Value> values;
    const bool classPlace = wanted >= 0 || place.open || place.type == "userdata" || place.type.find("object") != std::string::npos;
    if (place.self || !classPlace) {
        // A variable's object (another class's object finds another class's variable, swept there) and places
        // of plain values: the class's own object, ended, and its class table.
        const int own = index_.objectOf(task_.cls, pool());
        if (own >= 0) {
            values.push_back(pool().object(own, shared_.classes[own].name));
            values.push_back(deadObject(own));
        }
        if (cls().state == StateKind::First && !cls().path.empty() && cls().name != "_G") values.push_back(face(task_.cls));
        return values;
    }
    int step = 0;
    for (size_t c = 0; c < shared_.classes.size(); ++c) {
        if (!pool().has(static_cast<int>(c))) continue;
        if (shared_.quick && static_cast<int>(c) != wanted && step++ % 16 != 0) continue;
        values.push_back(pool().object(static_cast<int>(c), shared_.classes[c].name));
    }
    if (wanted >= 0) {
        const int o = index_.objectOf(wanted, pool());
        if (o >= 0) values.push_back(deadObject(o));
        if (!shared_.classes[wanted].path.empty()) values.push_back(face(wanted));
    }
    return values;
}

bool Sweeper::verdict() {
    lua_getglobal(L_, "__sweep_verdict");
    const bool yes = lua_toboolean(L_, -1) != 0;
    lua_pop(L_, 1);
    return yes;
}

void Sweeper::note(const char* kind, const std::string& fields, const Plan& plan) {
    const std::string file = shared_.notesDir + "/" + FileName(cls().name) + "." + kind;
    std::string script = chunkText(plan, true);
    for (char& ch : script)
        if (ch == '\n') ch = '\x01';
    const std::string line = cls().name + "\t" + fields + "\t" + script + "\n";
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return;
    const ssize_t written = write(fd, line.data(), line.size());
    (void)written;
    close(fd);
}

void Sweeper::noteForeign(const Plan& plan, int place, const std::string& wanted, int given) {
    ++board_->foreign;
    note("foreign", plan.label + "\t" + std::to_string(place) + "\t" + wanted + "\t" + shared_.classes[given].name, plan);
}

void Sweeper::sweepPlace(const Form& form, const std::vector<Place>& places, size_t at) {
    const Place& place = places[at];
    const int wanted = place.cls;
    std::vector<Value> values = basics_;
    const std::vector<Value> objects = objectValues(place, wanted);
    values.insert(values.end(), objects.begin(), objects.end());
    if (cls().state != StateKind::First) {
        // The tutorial state's globals hold light user values (the scripts' threads are keys there).
        const char* light = "(function() for k in pairs(_G) do if type(k) == 'userdata' then return k end end end)()";
        values.push_back(Value{"a light user value of the globals", light, light, false});
    }
    // Tables whose reads end another argument (an object): when the check reads '.c_instance' through the
    // table's __index, and on any key read; '.c_instance' answers an object of the place's class.
    const int valueClass = wanted >= 0 ? index_.objectOf(wanted, pool()) : -1;
    for (size_t victim = 0; victim < places.size(); ++victim) {
        if (victim == at || !places[victim].object) continue;
        const std::string name = "a" + std::to_string(victim + 1);
        for (bool anyKey : {false, true}) {
            Value v;
            v.label = std::string("a table deleting ") + name + (anyKey ? " on any read" : " on reading '.c_instance'");
            const auto body = [&](const std::string& object) {
                const std::string del = "pcall(function() " + name + ":delete() end)";
                return "setmetatable({}, {__index = function(t, k) " +
                       (anyKey ? del + " if k == '.c_instance' then return " + object + " end"
                               : "if k == '.c_instance' then " + del + " return " + object + " end") +
                       " end})";
            };
            const Value object = valueClass >= 0 ? pool().object(valueClass, shared_.classes[valueClass].name)
                                                 : Value{"nil", "nil", "nil", false};
            v.run = body(object.run);
            v.alone = body(object.alone);
            values.push_back(v);
        }
    }
    const std::string where = form.what + " | place " + std::to_string(at + 1);
    bool anyNoted = false;
    for (const Value& value : values) {
        if (task_.skipValues.count(value.label) || task_.skipPlaces.count(where) || task_.skipPlaces.count(form.what) ||
            slowInForm_ >= 2) {
            ++call_;  // its number stays taken: a child that goes on after a death counts the calls alike
            continue;
        }
        Plan plan;
        plan.form = &form;
        plan.label = form.what + " | place " + std::to_string(at + 1) + " | " + value.label;
        for (const Place& p : places) plan.args.push_back(p.good);
        plan.args[at] = value;
        const Outcome out = make(plan, false);
        if (!out.accepted || value.run.compare(0, 12, "__sweep_obj(") != 0) continue;
        const int given = std::atoi(value.run.c_str() + 12);
        if (wanted >= 0 && given != wanted) {
            // An object that a class's place took although the binding's own check refuses it as the class.
            const std::string check = "__sweep_verdict = __sweep_takes(" + value.run + ", " +
                                      Quote(shared_.classes[wanted].name) + ")";
            if (runText(check, "sweep check") && !verdict()) noteForeign(plan, static_cast<int>(at) + 1, place.type, given);
        } else if (wanted < 0 && place.type == "an object" && !anyNoted && isMarker(given)) {
            // A place that takes an object of any class (a marker, whose class no place wants): noted once.
            anyNoted = true;
            noteForeign(plan, static_cast<int>(at) + 1, "an object of any class", given);
        }
    }
}

void Sweeper::afterMember(const std::string& name) {
    // The engine's frame (its schedules, actions and autorelease pool) and a collection after each member.
    board_->call = -1;  // no call of the member: a child that dies here goes on with the next member
    copyText(board_->label, Board::kLabel, name + " | a frame and a collection after the member");
    copyText(board_->ring[board_->written % Board::kRing], Board::kText,
             "-- " + name + ": a frame of the engine and a collection of the state after its calls\n");
    ++board_->written;
    ++board_->progress;
    gfx::test::stepFrames(1, 0.02f);
    gfx::LuaEntry entry(L_, "sweep collection");
    entry.run([](lua_State* S) { lua_gc(S, LUA_GCCOLLECT, 0); });
}

void Sweeper::sweepKept(const Form& form, const std::vector<Place>& places) {
    // A method that takes objects besides its own: each other method of the class called on the same object
    // after those objects ended (a pointer the first call kept is used there).
    if (cls().state != StateKind::First || cls().path.empty() || form.valuePlace > 0 || places.size() < 2 ||
        !places[0].object)
        return;
    if (!std::any_of(places.begin() + 1, places.end(), [](const Place& p) { return p.object; })) return;
    const std::string where = form.what + " | kept";
    std::vector<const Member*> others;
    for (const Member& other : cls().members)
        if (other.kind == MemberKind::Function && other.name != "delete" && other.name.compare(0, 3, "new") != 0)
            others.push_back(&other);
    // At most kKeptCalls of them, evenly spread over the class (a kept pointer is most often used by several).
    const size_t stride = (others.size() + kKeptCalls - 1) / kKeptCalls;
    for (size_t i = 0; i < others.size(); i += std::max<size_t>(stride, 1)) {
        const Member& other = *others[i];
        if (task_.skipPlaces.count(where) || task_.skipPlaces.count(form.what) || slowInForm_ >= 2) {
            ++call_;
            continue;
        }
        Plan plan;
        plan.form = &form;
        plan.label = where + " | then " + other.name + "(a1) once the other objects ended";
        for (const Place& p : places) plan.args.push_back(p.good);
        plan.thenRun = plan.thenAlone = MemberPath(cls().path, other.name);
        make(plan, false);
    }
}

void Sweeper::sweepMember(const Member& member) {
    const std::vector<Form> list = forms(member);
    if (list.empty()) {
        ++board_->unreachable;
        return;
    }
    for (size_t f = 0; f < list.size(); ++f) {
        const Form& form = list[f];
        // The calls of each form are numbered apart, so a form left out (it killed children) shifts no other's.
        call_ = static_cast<int>(f) * kFormCalls;
        slowInForm_ = 0;
        if (task_.skipPlaces.count(form.what)) continue;
        const std::vector<Place> places = probe(form);
        if (places.empty()) {
            // No argument place: the call without arguments, and with each value as an extra first argument.
            std::vector<Place> one(1);
            one[0].good = Value{"nil", "nil", "nil", false};
            one[0].good.absent = true;
            sweepPlace(form, one, 0);
            continue;
        }
        for (size_t at = 0; at < places.size(); ++at) sweepPlace(form, places, at);
        sweepKept(form, places);
    }
    afterMember(cls().name + "." + member.name);
}

void Sweeper::sweepClass() {
    const SweptClass& c = cls();
    for (size_t m = 0; m < c.members.size(); ++m) {
        if (static_cast<int>(m) < task_.resumeMember) continue;
        member_ = static_cast<int>(m);
        call_ = 0;
        resuming_ = member_ == task_.resumeMember && task_.resumeCall > 0;
        sweepMember(c.members[m]);
        ++board_->members;
    }
}

void Sweeper::findPool() {
    // Each class's object: what one of its constructors or factories answers (arguments as the probe finds them),
    // then what the functions of classes with an object answer.
    static const char* const kMakers[] = {"new_local", "new",         "create",   "node",   "layer",
                                          "scene",     "sharedClass", "getInstance", "sharedInstance", nullptr};
    Pool grown;
    grown.makers.assign(shared_.classes.size(), "");
    pool_ = &grown;
    runText("__sweep_P, __sweep_MK = {}, {}\n"
            "function __sweep_obj(i)\n"
            "  local o = __sweep_P[i]\n"
            "  if o == nil or not __sweep_alive(o) then o = __sweep_MK[i]() __sweep_P[i] = o end\n"
            "  return o\n"
            "end\n",
            "sweep pool");
    // What a pool child that died before found.
    if (FILE* in = std::fopen(shared_.poolFile.c_str(), "r")) {
        char line[8192];
        while (std::fgets(line, sizeof line, in)) {
            char* tab = std::strchr(line, '\t');
            if (!tab) continue;
            *tab = '\0';
            std::string expression = tab + 1;
            if (!expression.empty() && expression.back() == '\n') expression.pop_back();
            const int d = std::atoi(line);
            if (d < 0 || d >= static_cast<int>(grown.makers.size()) || grown.has(d)) continue;
            grown.makers[d] = expression;
            runText("__sweep_MK[" + std::to_string(d) + "] = function() return " + expression + " end", "sweep pool");
        }
        std::fclose(in);
    }
    const auto found = [&](const std::string& expression, const std::string& type) {
        const int d = index_.find(type);
        if (d < 0 || grown.has(d)) return;
        grown.makers[d] = expression;
        runText("__sweep_MK[" + std::to_string(d) + "] = function() return " + expression + " end", "sweep pool");
        const std::string line = std::to_string(d) + "\t" + expression + "\n";
        const int fd = open(shared_.poolFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd >= 0) {
            const ssize_t written = write(fd, line.data(), line.size());
            (void)written;
            close(fd);
        }
    };
    for (int round = 0; round < 3; ++round) {
        chooseMarkers();
        for (size_t i = 0; i < shared_.classes.size(); ++i) {
            const SweptClass& c = shared_.classes[i];
            if (c.state != StateKind::First || c.path.empty() || c.name == "_G" || grown.has(static_cast<int>(i)))
                continue;
            member_ = static_cast<int>(i) + round * static_cast<int>(shared_.classes.size());
            if (member_ < task_.resumeMember) continue;
            call_ = 0;
            resuming_ = false;
            for (const char* const* name = kMakers; *name && !grown.has(static_cast<int>(i)); ++name) {
                const bool has = std::any_of(c.members.begin(), c.members.end(), [&](const Member& m) {
                    return m.kind == MemberKind::Function && m.name == *name;
                });
                if (!has) continue;
                Form form;
                form.what = c.name + ":" + *name;
                form.calleeRun = form.calleeAlone = MemberPath(c.path, *name);
                form.learn = true;
                std::vector<Place> places = probe(form);
                if (places.empty()) continue;
                places[0].good = face(static_cast<int>(i));  // Cls:name(...)
                // The places up to the last one the probe learned, then all of them.
                size_t learned = 1;
                for (size_t k = 1; k < places.size(); ++k)
                    if (!places[k].type.empty()) learned = k + 1;
                for (size_t used : {learned, places.size()}) {
                    Plan plan;
                    plan.label = form.what + " | making an object";
                    plan.form = &form;
                    std::string expression = c.path + ":" + *name + "(";
                    for (size_t k = 0; k < used; ++k) {
                        plan.args.push_back(places[k].good);
                        if (k > 0) expression += (k > 1 ? ", " : "") + places[k].good.alone;
                    }
                    expression += ")";
                    plan.repeat = false;
                    const Outcome out = make(plan, true);
                    if (out.ok && !out.resultType.empty()) {
                        found(expression, out.resultType);
                        break;
                    }
                }
            }
            ++board_->members;
        }
    }
    // Then the objects that made ones answer: their variables and first array elements (members of the object,
    // which the binding follows as its aliases), what their getters answer, twice over; and what the getters of
    // the classes without an object (their static functions) and of the globals answer.
    const int phase = 3 * static_cast<int>(shared_.classes.size());
    for (int round = 0; round < 2; ++round) {
        chooseMarkers();
        for (size_t i = 0; i < shared_.classes.size(); ++i) {
            const SweptClass& c = shared_.classes[i];
            const bool globals = c.name == "_G";
            const bool made = grown.has(static_cast<int>(i));
            if (!made && (c.state != StateKind::First || c.path.empty())) continue;
            member_ = phase + round * static_cast<int>(shared_.classes.size()) + static_cast<int>(i);
            if (member_ < task_.resumeMember) continue;
            call_ = 0;
            const Value object = made ? grown.object(static_cast<int>(i), c.name) : face(static_cast<int>(i));
            for (const Member& m : c.members) {
                if (!made && !globals && m.kind != MemberKind::Function) continue;
                std::vector<std::pair<std::string, std::string>> tries;  // (callee, arguments after the object)
                const std::string on = globals ? "_G" : "o";
                if (m.kind == MemberKind::Variable) {
                    tries.emplace_back("function(o) return " + MemberPath(on, m.name) + " end", "");
                } else if (m.kind == MemberKind::Array) {
                    tries.emplace_back("function(o) return " + MemberPath(on, m.name) + "[0] end", "");
                } else if (m.kind == MemberKind::Function &&
                           (m.name.compare(0, 3, "get") == 0 || m.name.compare(0, 3, "Get") == 0 ||
                            m.name.compare(0, 4, "find") == 0 || m.name.compare(0, 4, "Find") == 0 ||
                            m.name.compare(0, 6, "shared") == 0)) {
                    for (const char* args : {"", "0", "1"}) tries.emplace_back(MemberPath(c.path, m.name), args);
                }
                for (const auto& attempt : tries) {
                    Form form;
                    form.what = c.name + "." + m.name;
                    form.calleeRun = form.calleeAlone = attempt.first;
                    Plan plan;
                    plan.label = form.what + " | an object it answers";
                    plan.form = &form;
                    if (!globals) plan.args.push_back(object);
                    if (!attempt.second.empty())
                        plan.args.push_back(Value{attempt.second, attempt.second, attempt.second, false});
                    plan.repeat = false;
                    const Outcome out = make(plan, true);
                    if (!out.ok || out.resultType.empty() || grown.has(index_.find(out.resultType))) continue;
                    const std::string& from = globals ? on : object.alone;
                    std::string expression;
                    if (m.kind != MemberKind::Function)
                        expression = MemberPath(from, m.name) + (m.kind == MemberKind::Array ? "[0]" : "");
                    else if (globals)
                        expression = MemberPath(from, m.name) + "(" + attempt.second + ")";
                    else
                        expression = from + ":" + m.name + "(" + attempt.second + ")";
                    found(expression, out.resultType);
                    break;
                }
            }
        }
    }
    pool_ = nullptr;
}

}  // namespace

void OpenHelpers(lua_State* L) {
    lua_register(L, "__sweep_note", note);
    lua_register(L, "__sweep_alive", alive);
    lua_register(L, "__sweep_takes", takes);
}

void RunChild(const Shared& shared, const Task& task, Board* board) {
    gfx::setLogQuiet(true);
    lua_State* L = nullptr;
    const SweptClass* cls = task.cls >= 0 ? &shared.classes[task.cls] : nullptr;
    if (cls && cls->state != StateKind::First) {
        if (cls->state == StateKind::Playing) {
            CScriptMgr* tutorials = CScriptMgr::getInstance();
            if (tutorials) tutorials->ForcePlayTutorialbyIndex(scriptworld::kTutorialUid);
        }
        L = cLuaManager::m_pSelfInstance ? cLuaManager::m_pSelfInstance->getLuaState() : nullptr;
    } else {
        L = CLua::sharedClass()->getLuaStack();
    }
    if (!L) _exit(3);
    OpenHelpers(L);
    Sweeper sweeper(shared, task, board, L);
    sweeper.runText(ValuesPrelude(), "sweep values");
    if (!cls) {
        sweeper.findPool();
    } else {
        if (cls->state == StateKind::First) sweeper.runText(PoolPrelude(shared.pool), "sweep pool");
        sweeper.sweepClass();
    }
    board->finished = 1;
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(0);
}

bool RunAlone(const Shared& shared, int cls, const std::string& script) {
    lua_State* L = nullptr;
    const SweptClass& c = shared.classes[cls];
    if (c.state != StateKind::First) {
        if (c.state == StateKind::Playing && CScriptMgr::getInstance())
            CScriptMgr::getInstance()->ForcePlayTutorialbyIndex(scriptworld::kTutorialUid);
        L = cLuaManager::m_pSelfInstance ? cLuaManager::m_pSelfInstance->getLuaState() : nullptr;
    } else {
        L = CLua::sharedClass()->getLuaStack();
    }
    if (!L) return false;
    bool ran = false;
    {
        gfx::LuaEntry entry(L, "reproduction");
        ran = entry.run([&script](lua_State* S) {
            if (luaL_loadbuffer(S, script.data(), script.size(), "=reproduction") != 0) lua_error(S);
            lua_call(S, 0, 0);
        });
    }
    // The game goes on after a script: its frames for 10 s of its time (schedules, the actions that end popups,
    // the autorelease pool) and a collection.
    gfx::test::stepFrames(500, 0.02f);
    gfx::LuaEntry entry(L, "reproduction collection");
    entry.run([](lua_State* S) { lua_gc(S, LUA_GCCOLLECT, 0); });
    return ran;
}

}  // namespace sweep
