// @file Conversions shared by the bound functions of the script binding (no type checks, no defaults).
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}
#include <tolua++.h>

#include "host/engine/LuaRefMapping.h"
#include "host/engine/Ref.h"
#include "script/binding/LuaClassCasts.h"
#include "script/binding/LuaObjectLife.h"

/// The 64-bit integer of the binding: it crosses into Lua only as a "__int64" user value.
using __int64 = std::int64_t;  // NOLINT(bugprone-reserved-identifier): the binding's type name

/// Object pointer at `index`: null beyond the stack top; the pointer a box of the binding holds; for a table
/// with a ".c_instance" box, that box replaces the table in its slot and its pointer is answered; otherwise null
/// (a light user value, a user value the script made).
void* tolua_tousertype2(lua_State* L, int index);
/// As `tolua_tousertype2`, for a parameter of the class `type`: an object that is no `type` raises a Lua error (the
/// callee would use its bytes as a `type`). An engine object or one of a polymorphic class is judged by its own
/// class, whatever class its box names, and the answer is the address of its `type` part; another object passes
/// as its box's class or one derived from it, known by a base only when the script made it as a `type`.
void* tolua_toclass2(lua_State* L, int index, const char* type);
/// Text at `index`: null beyond the stack top, else the value as text (null for a non-text, non-number).
const char* tolua_tostring2(lua_State* L, int index);
/// An untyped pointer parameter: the object a box holds (as `tolua_tousertype2`), null for nil or an absent
/// argument; anything else (a light user value: an address the script chose, a number, a text) raises a Lua error.
void* tolua_touserdata2(lua_State* L, int index);
/// The data a script passes with a refresh of the kind at `kindIndex` (the refreshed views read it as that kind's
/// class): null for nil or an absent argument, else an object of the class the kind carries (a 64-bit number, a
/// heart or a mail received, a mailbox result); another object, another value, or data for a kind that carries
/// none from a script raises a Lua error.
void* tolua_torefreshdata2(lua_State* L, int kindIndex, int index);
/// A command parameter (the control's command text a button hands over): a Lua text (its bytes, which live as long
/// as the call), null for nil or an absent argument; anything else (an object's box, a light user value: an
/// address the script chose) raises a Lua error, as the callee reads the pointer as the command text.
void* tolua_tocommand2(lua_State* L, int index);
/// Checks a byte parameter and its size: the value at `index` must be a text of at least `size` bytes (and `size`
/// not negative), else a Lua error is raised, so the callee reads no byte past what the script passed.
void tolua_checkbytes2(lua_State* L, int index, int size);
/// The object an array's proxy (at `index`) reaches, null when it was emptied; raises a Lua error for anything else.
void* tolua_arrayself2(lua_State* L, int index);
/// The boxed pointer stored under the number `key` of the table at `index`, or null; the stack is unchanged.
void* tolua_tofieldusertype2(lua_State* L, int index, int key);
/// The text at `index` with every byte (zero bytes too), "" when there is none (every std::string parameter is
/// read with it).
std::string toLuaStringArg(lua_State* L, int index);
/// Pushes the text with every byte (zero bytes too).
inline void tolua_pushbytes2(lua_State* L, const std::string& text) { lua_pushlstring(L, text.data(), text.size()); }
/// The same for a text a getter answers by value: a Lua error at the push loses none of its memory.
void tolua_pushbytes2(lua_State* L, std::string&& text);
/// A table at `index` whose ".c_instance" (read raw: no script code runs) is a box of the binding is replaced by
/// that box in its slot (answers 1); otherwise the stack is left and the answer is 0.
int push_table_instance(lua_State* L, int index);

// --- The checks of a bound call ---
//
// Every bound function checks all its arguments (self too) before it converts any into a native pointer, copy or
// owned value, and no check runs script code: tables are read raw, nothing is called. A check raises a Lua error
// for a value the call cannot take; the conversion that follows it answers the value and no longer raises.

/// The overload test of an object place (tolua++'s form, read raw): nil, absent with a default, or an object of
/// `type` or a class derived from it (a ".c_instance" table replaced by its box).
int tolua_isusertype2(lua_State* L, int index, const char* type, int def, tolua_Error* err);
/// The overload test of a number array (elements read raw): a table whose elements 1 to `size` are numbers.
int tolua_isnumberarray2(lua_State* L, int index, int size, int def, tolua_Error* err);
/// Element `key` of the table at `index` as a number (read raw; `fallback` when it is none).
lua_Number tolua_tofieldnumber2(lua_State* L, int index, int key, lua_Number fallback);
/// Stores the number under `key` of the table at `index` (raw: no script code runs).
void tolua_pushfieldnumber2(lua_State* L, int index, int key, lua_Number value);

/// Self (index 1) must be an object of `type` (or a class derived from it): nil, an absent or emptied object raise
/// `message`, an object of another class the class error.
void tolua_checkself2(lua_State* L, int index, const char* type, const char* message);
/// Self (as `tolua_checkself2` checks it, raising `message`): never null.
#if defined(__GNUC__)
__attribute__((returns_nonnull))
#endif
void* tolua_toself2(lua_State* L, int index, const char* type, const char* message);
/// A pointer parameter: nil, absent or no object passes (the callee gets null); an object of another class raises.
void tolua_checkclass2(lua_State* L, int index, const char* type);
/// A reference parameter: an object of `type` is required; anything else raises `message`.
void tolua_checkobject2(lua_State* L, int index, const char* type, const char* message);
/// The reference parameter (as `tolua_checkobject2` checks it): never null.
#if defined(__GNUC__)
__attribute__((returns_nonnull))
#endif
void* tolua_toobject2(lua_State* L, int index, const char* type, const char* message);
/// An untyped pointer parameter: nil, absent or an object (see `tolua_touserdata2`).
void tolua_checkuserdata2(lua_State* L, int index);
/// A command parameter: nil, absent or a text (see `tolua_tocommand2`).
void tolua_checkcommand2(lua_State* L, int index);
/// The data of a refresh (see `tolua_torefreshdata2`).
void tolua_checkrefreshdata2(lua_State* L, int kindIndex, int index);
/// A callback parameter: nil, absent or a Lua function.
void tolua_checkfunction2(lua_State* L, int index);
/// A 64-bit value: a Lua number or an "__int64" object.
void tolua_checkint64_2(lua_State* L, int index);
/// An array's proxy whose object lives (see `tolua_arrayself2`).
void tolua_checkarrayself2(lua_State* L, int index);
/// The elements 1 to `count` of the table at `index` (read raw) are objects of `type`.
void tolua_checkfieldvalues2(lua_State* L, int index, int count, const char* type);
/// An object taken by value: an object of `type` (absent too when `optional`: the declared default); raises for
/// anything else.
void tolua_checkvalueclass2(lua_State* L, int index, const char* type, bool optional);
/// An array index at `index` (the key of an array's accessor): inside 0 to `size` - 1, else `message` is raised.
void tolua_checkindex2(lua_State* L, int index, int size, const char* message);
/// A file name taken relative to the writable root (see `tolua_writablepath2`): raises for one it refuses.
void tolua_checkwritablepath2(lua_State* L, const char* name, bool allowRoot, const char* function);
/// Pushes an engine object (nil for null) under `type` by its reference id: the same Lua value while the
/// object lives, emptied when it ends.
template <class T>
void tolua_pushusertype_ref_check(lua_State* L, T* object, const char* type) {
    static_assert(std::is_base_of_v<gfx::Ref, T>, "only the engine's reference-counted objects have reference ids");
    gfx::pushObjectByReferenceId(L, object, const_cast<void*>(static_cast<const void*>(object)), type);
}

/// A file name from a script, taken relative to the writable root: the canonical path under the root is copied
/// into `buffer` (of `size` bytes) and answered. Raises a Lua error naming `function` for a missing, absolute
/// or too long name, one leaving the root (through ".." or a link) or when there is no root; the
/// root itself is accepted only with `allowRoot`.
const char* tolua_writablepath2(lua_State* L, const char* name, char* buffer, std::size_t size, bool allowRoot,
                                const char* function);

/// Pushes `size` bytes of a buffer made with new[] as one Lua text (nil without bytes) and frees the buffer (also
/// when the push fails).
void tolua_pushbytes2(lua_State* L, unsigned char*& bytes, int size);

/// The setter of a read-only variable: raises a Lua error.
int tolua_readonly_set2(lua_State* L);

/// The object of `type` taken by value at `index` (its box's pointer, the part of that class): raises a Lua error
/// for anything else (nil, a number, a text, an object of another class) instead of handing on a null reference.
void* tolua_tovalueclass2(lua_State* L, int index, const char* type);

/// Element `key` of the table at `index` (read raw) taken by value as an object of `type`: raises a Lua error when
/// it is none.
void* tolua_tofieldvalue2(lua_State* L, int index, int key, const char* type);

/// Copies `text` (null stores "") into a buffer of `size` bytes: at most size - 1 characters, the rest zero.
void tolua_copytext2(char* buffer, std::size_t size, const char* text);

/// Pushes a text member: a fixed buffer up to its first NUL or its bound (a buffer of two dimensions by its
/// first row), a text pointer as it is (nil for null).
template <class T>
void tolua_pushtext2(lua_State* L, const T& text) {
    if constexpr (std::is_array_v<T>) {
        if constexpr (std::rank_v<T> == 2) {
            tolua_pushtext2(L, text[0]);
        } else {
            std::size_t length = 0;
            while (length < std::extent_v<T> && text[length] != '\0') ++length;
            lua_pushlstring(L, reinterpret_cast<const char*>(text), length);
        }
    } else {
        tolua_pushstring(L, text);
    }
}

/// Pushes a member held by value (`member` inside its record) under `type` as a box that aliases the record's box
/// (the getter's index 1, or an array's proxy): the record lives as long as the member box, which is emptied when
/// the record's box is.
void tolua_pushmember2(lua_State* L, void* member, const char* type);

/// A 64-bit value at `index`: an "__int64" user value or a Lua number (truncated inside the range); raises a
/// Lua error for anything else.
__int64 tolua_toint64_2(lua_State* L, int index);


/// The number at `index` (`fallback` when absent) as T: integers truncated toward zero and held inside
/// T's range (NaN gives 0), floating types narrowed inside their range. Never an undefined conversion.
lua_Number tolua_tonumber2raw(lua_State* L, int index, lua_Number fallback);
template <class T>
T tolua_tonumber2(lua_State* L, int index, lua_Number fallback) {
    const lua_Number value = tolua_tonumber2raw(L, index, fallback);
    if constexpr (std::is_same_v<T, bool>) {
        return value != 0;
    } else if constexpr (std::is_integral_v<T>) {
        if (std::isnan(value)) return T{};
        const lua_Number truncated = std::trunc(value);
        if (truncated <= static_cast<lua_Number>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
        if (truncated >= static_cast<lua_Number>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
        return static_cast<T>(truncated);
    } else {
        if (std::isnan(value)) return static_cast<T>(value);
        if (value > static_cast<lua_Number>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
        if (value < static_cast<lua_Number>(std::numeric_limits<T>::lowest())) return std::numeric_limits<T>::lowest();
        return static_cast<T>(value);
    }
}

namespace luaenums {

/// E has a fixed underlying type (every value of that type is one of E's).
template <class E, class = void>
struct fixed : std::false_type {};
template <class E>
struct fixed<E, decltype(void(E{std::underlying_type_t<E>{}}))> : std::true_type {};

}  // namespace luaenums

/// A number for an enumeration: truncated into its underlying type as `tolua_tonumber2` does, so any number a
/// script passes is a value of the type.
template <class E>
E tolua_toenum2(lua_State* L, int index, lua_Number fallback) {
    static_assert(std::is_enum_v<E>, "a number converted to a type that is no enumeration");
    static_assert(luaenums::fixed<E>::value,
                  "a bound enumeration needs a fixed underlying type (else most numbers are no value of it)");
    return static_cast<E>(tolua_tonumber2<std::underlying_type_t<E>>(L, index, fallback));
}


/// Pushes a new heap copy of `value`, owned by Lua (see `tolua_pushnew2`).
template <class T>
void tolua_pushvalue2(lua_State* L, const T& value, const char* type) {
    tolua_pushnew2(L, new T(value), type);
}

/// Stores a new heap copy of `value` under the number `key` of the table at `index` (raw), owned by Lua.
template <class T>
void tolua_pushfieldvalue2(lua_State* L, int index, int key, const T& value, const char* type) {
    lua_pushnumber(L, key);
    tolua_pushvalue2(L, value, type);
    lua_rawset(L, index);
}

/// A T made in a new Lua value pushed on the stack (its holder): an owned C++ value of a bound call (a text, a
/// callback, a by-value argument) lives there while the call runs, so a Lua error that leaves the call loses
/// nothing; the call ends it as it returns (`tolua_endlocals2`), else Lua does when it collects the holder. T starts
/// default-made; assign the value after (its making may raise no Lua error then).
template <class T>
T& tolua_newlocal2(lua_State* L);
/// Ends the held locals of the returning call (those below its `results` on the stack) and answers `results`.
int tolua_endlocals2(lua_State* L, int results);
/// The stack index of argument `index` of a call that got `arguments` and holds locals above them: `index`, or an
/// index past the top (an absent argument) when the call did not get it.
inline int tolua_arg2(lua_State* L, int arguments, int index) { return index <= arguments ? index : lua_gettop(L) + 1; }

/// A Lua function kept by a registry reference, released when the last holder goes. A call runs it protected
/// on a thread of its own state (an error is logged); once the state is closed, calls and release do nothing.
class LuaFunctionRef {
public:
    struct StateLife;
    LuaFunctionRef(std::shared_ptr<StateLife> life, int ref) : m_life(std::move(life)), m_ref(ref) {}
    ~LuaFunctionRef();
    LuaFunctionRef(const LuaFunctionRef&) = delete;
    LuaFunctionRef& operator=(const LuaFunctionRef&) = delete;
    /// Pushes the function on the callback thread and answers it, or null when the state is closed.
    lua_State* pushFunction() const;
    /// Calls the function pushed with `count` arguments above it.
    void call(lua_State* thread, int count) const;
    /// The same, answering the function's first result as a truth value (false when the call fails).
    bool ask(lua_State* thread, int count) const;

private:
    std::shared_ptr<StateLife> m_life;
    int m_ref;
};

/// A callback argument of a bound function: a Lua function, or nil for none. It converts to the native
/// callback type; calls push integer and floating arguments as numbers.
class LuaFunction {
public:
    explicit LuaFunction(std::shared_ptr<LuaFunctionRef> ref = nullptr) : m_ref(std::move(ref)) {}
    template <class... A, std::enable_if_t<(std::is_arithmetic_v<A> && ...), int> = 0>
    operator std::function<void(A...)>() const {  // NOLINT(google-explicit-constructor): the binding converts it
        if (!m_ref) return {};
        return [ref = m_ref](A... args) {
            lua_State* thread = ref->pushFunction();
            if (!thread) return;
            (lua_pushnumber(thread, static_cast<lua_Number>(args)), ...);
            ref->call(thread, static_cast<int>(sizeof...(A)));
        };
    }
    /// A check without arguments: what the function answers, false when it fails or its state is closed.
    operator std::function<bool()>() const {  // NOLINT(google-explicit-constructor): the binding converts it
        if (!m_ref) return {};
        return [ref = m_ref] {
            lua_State* thread = ref->pushFunction();
            return thread && ref->ask(thread, 0);
        };
    }

private:
    std::shared_ptr<LuaFunctionRef> m_ref;
};

/// The callback at `index`: a function (referenced in the registry), nil or absent for none; raises a Lua error
/// for anything else.
LuaFunction tolua_tofunction2(lua_State* L, int index);

namespace luacallables {

template <class T>
struct isStdFunction : std::false_type {};
template <class R, class... A>
struct isStdFunction<std::function<R(A...)>> : std::true_type {};

/// T is a function type: a std::function, a pointer to a function or to a member function. No object's bytes may
/// stand for one (a script would choose the address the game calls).
template <class T>
constexpr bool isCallable = isStdFunction<std::remove_cv_t<T>>::value || std::is_member_function_pointer_v<T> ||
                            (std::is_pointer_v<T> && std::is_function_v<std::remove_pointer_t<T>>);

/// A Lua function can stand for T (a callback of number arguments): the place takes one; others take nil only.
template <class T>
constexpr bool takesLuaFunction = std::is_convertible_v<LuaFunction, std::remove_cv_t<T>>;

}  // namespace luacallables

/// A function-typed parameter: nil or absent (none), or a Lua function where one can stand for it; raises for
/// anything else.
void tolua_checkcallable2(lua_State* L, int index, bool takesFunction);

/// An object parameter taken by value (`optional`: it has a declared default): an object of `type`, or for a
/// function type nil or a Lua function (see `tolua_checkcallable2`).
template <class T>
void tolua_checkvalue2(lua_State* L, int index, const char* type, bool optional = false) {
    if constexpr (luacallables::isCallable<T>) tolua_checkcallable2(L, index, luacallables::takesLuaFunction<T>);
    else tolua_checkvalueclass2(L, index, type, optional);
}

/// The value checked by `tolua_checkvalue2`: the object (a reference to it), or the callback (none for nil).
template <class T>
decltype(auto) tolua_tovalue2(lua_State* L, int index, const char* type) {
    if constexpr (luacallables::isCallable<T>) {
        if constexpr (luacallables::takesLuaFunction<T>) {
            tolua_checkcallable2(L, index, true);
            T callback = tolua_tofunction2(L, index);
            return callback;
        } else {
            tolua_checkcallable2(L, index, false);
            return T{};
        }
    } else {
        return *static_cast<T*>(tolua_tovalueclass2(L, index, type));
    }
}

/// As `tolua_tovalue2`, `fallback` when the argument is absent (a declared default).
template <class T, class F>
T tolua_tovalueor2(lua_State* L, int index, const char* type, F&& fallback) {
    if (index > lua_gettop(L)) return T(std::forward<F>(fallback));
    return tolua_tovalue2<T>(L, index, type);
}

/// Element `key` of a table of records, as checked by `tolua_checkfieldvalues2`.
template <class T>
T& tolua_tofieldvalue2(lua_State* L, int index, int key, const char* type) {
    static_assert(std::is_trivially_destructible_v<T>,
                  "the array of records a call fills is a plain local: its elements may own nothing");
    return *static_cast<T*>(tolua_tofieldvalue2(L, index, key, type));
}

template <class T>
T& tolua_newlocal2(lua_State* L);

/// An argument place past the call's arguments, read once a holder stands there: a function type takes none
/// (nil), anything else raises.
template <class T>
T tolua_absentvalue2(lua_State* L, int index, const char* type) {
    if constexpr (!luacallables::isCallable<T>) luaL_error(L, "argument #%d: %s expected, got no value", index, type);
    return T{};
}

/// An argument taken by value as the call's own copy: a plain value when T owns nothing, else a copy held by a Lua
/// value on the stack (`tolua_newlocal2`), so a Lua error that leaves the call loses nothing. (Whether the argument
/// is there is read before the holder takes the next place on the stack.)
template <class T>
decltype(auto) tolua_argvalue2(lua_State* L, int index, const char* type) {
    if constexpr (std::is_trivially_destructible_v<T>) {
        return T(tolua_tovalue2<T>(L, index, type));
    } else {
        const bool absent = index > lua_gettop(L);
        T& held = tolua_newlocal2<T>(L);
        if (absent) held = tolua_absentvalue2<T>(L, index, type);
        else held = tolua_tovalue2<T>(L, index, type);
        return held;
    }
}

/// As `tolua_argvalue2`, `fallback` when the argument is absent.
template <class T, class F>
decltype(auto) tolua_argvalueor2(lua_State* L, int index, const char* type, F&& fallback) {
    if constexpr (std::is_trivially_destructible_v<T>) {
        return T(tolua_tovalueor2<T>(L, index, type, std::forward<F>(fallback)));
    } else {
        const bool absent = index > lua_gettop(L);
        T& held = tolua_newlocal2<T>(L);
        if (absent) held = T(std::forward<F>(fallback));
        else held = tolua_tovalue2<T>(L, index, type);
        return held;
    }
}

namespace lualocals {

/// The address that keys T's metatable in the registry.
template <class T>
inline char key = 0;

/// A held local in its holder: how it ends first (the part every holder shares), then room for the value.
struct Header {
    void (*end)(void* held);
    bool alive;
};
template <class T>
struct Held {
    Header header;
    alignas(T) unsigned char storage[sizeof(T)];
    T& value() { return *std::launder(reinterpret_cast<T*>(storage)); }
};

template <class T>
void end(void* data) {
    auto* held = static_cast<Held<T>*>(data);
    if (!held->header.alive) return;
    held->header.alive = false;
    held->value().~T();
}

template <class T>
int collect(lua_State* L) {
    end<T>(lua_touserdata(L, 1));
    return 0;
}

/// Makes a holder of `size` bytes on top of the stack, whose header is set and whose value the caller makes in
/// place (at the answer); `key` and `collect` are its metatable's.
void* newHolder(lua_State* L, std::size_t size, void (*end)(void*), const void* key, lua_CFunction collect);

}  // namespace lualocals

template <class T>
T& tolua_newlocal2(lua_State* L) {
    static_assert(std::is_standard_layout_v<lualocals::Held<T>>, "a holder starts with its header");
    auto* held = static_cast<lualocals::Held<T>*>(lualocals::newHolder(L, sizeof(lualocals::Held<T>), &lualocals::end<T>,
                                                                        &lualocals::key<T>, &lualocals::collect<T>));
    return *new (held->storage) T();  // owns nothing yet: made once the holder's collector is set
}

namespace Q7StringUtil {
/// The scripts' form of the bounded copy: the copy (at most limit - 1 bytes) replaces `destination`, which also
/// comes back to the script as an extra result.
std::string& q7strncpy(std::string& destination, const char* source, std::size_t limit);
}  // namespace Q7StringUtil
