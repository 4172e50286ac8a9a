#!/usr/bin/env python3
"""Checks the generated script binding against the rules its generator (script/binding/binding_hook.lua) writes by.

Usage: check_generated_binding.py [--self-test] BINDING [BINDING ...]
A BINDING is a comma-separated list of one binding's generated files, the file with its type registration first.

Each rule reads every bound function (collectors left out) and answers the places it breaks; the script prints
one line a break and exits 1 when there is any, else prints what each rule covered. A further rule is one more
entry of RULES (a function of the function's name and body, and of the binding's registered types).
"""
import re
import sys

FUNCTION = re.compile(r"\n(?:static )?int (tolua_\w+) ?\(lua_State\* tolua_S\)\n\{")

# A check raises a Lua error for a value the call cannot take; it runs before every conversion.
CHECK = re.compile(r"\btolua_check\w+(?:<[^\n]*?>)?\(|\btolua_error\(|\bluaL_error\(|\bgoto tolua_lerror\b")
# A conversion makes a native pointer, copy or owned value of an argument.
CONVERSION = re.compile(
    r"\btolua_(?:toself2|toobject2|toclass2|touserdata2|torefreshdata2|tofunction2|toint64_2|arrayself2)\("
    r"|\btolua_(?:tovalue2|tovalueor2|argvalue2|argvalueor2|tofieldvalue2|newlocal2|tokept2)<"
    r"|\btoLua(?:String|FileName)Arg\(")
# Readers that may run script code (through a metatable), and tolua++'s unchecked conversions.
SCRIPT_READER = re.compile(
    r"\b(?:tolua_isusertype|tolua_tousertype|lua_gettable|lua_settable|lua_getfield|lua_setfield)\("
    r"|\btolua_(?:to|push)field[a-z_]*[a-z]\(|\btolua_is[a-z]*array\(")
UNCHECKED = re.compile(r"\btolua_(?:tousertype2|tovalueclass2|tovalue2)\(")
# Pushes of a pointer that do not go through the binding's rule of lives (LuaObjectLife.h).
PLAIN_PUSH = re.compile(r"\b(?:tolua_pushusertype|tolua_pushbox2|tolua_pushfieldusertype\w*)\(")
# Locals that own memory a Lua error would lose (they live in held locals instead).
OWNING_LOCAL = re.compile(r"\n\s*(?:const\s+)?(?:std::string|LuaFunction|std::function<[^\n=]*>)\s+\w+\s*=")

# Each conversion of an argument place and the checks that may stand for it: (conversion, index group, type group).
PLACES = [
    (re.compile(r"\btolua_toself2\(tolua_S,(\d+),(\"[^\"]+\")"), ("tolua_checkself2",)),
    (re.compile(r"\btolua_toobject2\(tolua_S,(\d+),(\"[^\"]+\")"), ("tolua_checkobject2",)),
    (re.compile(r"\btolua_(?:toclass2\(|tokept2<[^\n]*?>\()tolua_S,(\d+),(\"[^\"]+\")"),
     ("tolua_checkclass2", "tolua_checkobject2", "tolua_checkself2")),
    (re.compile(r"\btolua_(?:tovalue2|argvalue2|tovalueor2|argvalueor2)<[^\n]*?>\(tolua_S,(\d+),(\"[^\"]+\")"),
     ("tolua_checkvalue2",)),
    (re.compile(r"\btolua_touserdata2\(tolua_S,(\d+)()"), ("tolua_checkuserdata2",)),
    (re.compile(r"\btolua_torefreshdata2\(tolua_S,\d+,(\d+)()"), ("tolua_checkrefreshdata2",)),
    (re.compile(r"\btolua_tofunction2\(tolua_S,(\d+)()"), ("tolua_checkfunction2",)),
    (re.compile(r"\btolua_toint64_2\(tolua_S,(\d+)()"), ("tolua_checkint64_2",)),
    (re.compile(r"\btolua_arrayself2\(tolua_S,(\d+)()"), ("tolua_checkarrayself2",)),
    (re.compile(r"\btolua_tofieldvalue2<[^\n]*?>\(tolua_S,(\d+),i\+1,(\"[^\"]+\")"), ("tolua_checkfieldvalues2",)),
]
CHECK_CALL = re.compile(r"\b(tolua_check\w+)(?:<[^\n]*?>)?\(tolua_S,(?:\d+,)?(\d+)(?:,(\"[^\"]+\"))?")
CHECKED_TYPE = re.compile(r"\btolua_check(?:self2|class2|object2|value2<[^\n]*?>|fieldvalues2)\(tolua_S,\d+,(?:\d+,)?\"([^\"]+)\"")
REGISTERED = re.compile(r"\btolua_usertype2?\(tolua_S,\"([^\"]+)\"\)")


def bodies(text):
    """The bound functions of a generated file: (name, body), collectors left out."""
    for match in FUNCTION.finditer(text):
        name = match.group(1)
        depth, at, quoted = 0, match.end() - 1, False
        while at < len(text):
            c = text[at]
            if quoted:
                if c == "\\":
                    at += 1
                elif c == "\"":
                    quoted = False
            elif c == "\"":
                quoted = True
            elif c == "{":
                depth += 1
            elif c == "}":
                depth -= 1
                if depth == 0:
                    break
            at += 1
        if not name.startswith("tolua_collect_"):
            yield name, text[match.end() - 1:at + 1]


def zone(body):
    """What a call runs before its overload fall-back (the label's code only calls the earlier form)."""
    return body.split("\ntolua_lerror:", 1)[0]


def checks_before_conversions(name, body, types, covered):
    """No conversion before the last check."""
    text = zone(body)
    first = CONVERSION.search(text)
    if not first:
        return []
    covered["functions converting arguments"] += 1
    late = [m for m in CHECK.finditer(text) if m.start() > first.start()]
    return ["a check after the first conversion: " + m.group(0) for m in late]


def no_script_code(name, body, types, covered):
    """No check or conversion reads through a metatable (no script code runs in a call), no unchecked conversion."""
    covered["functions read"] += 1
    return (["a reader that may run script code: " + m.group(0) for m in SCRIPT_READER.finditer(body)] +
            ["an unchecked conversion: " + m.group(0) for m in UNCHECKED.finditer(body)])


def every_place_checked(name, body, types, covered):
    """Every object place (self, pointer, reference, by value, defaulted, a record array's element, a 64-bit value,
    an untyped pointer, a refresh's data, a callback, an array's proxy) has its check, of the same class: the check
    runs first where a call has several places; a call's only place is checked by its conversion (every conversion
    checks its place as its check does, and nothing is converted before it)."""
    text = zone(body)
    checks = {(m.group(1), m.group(2), m.group(3) or "") for m in CHECK_CALL.finditer(text)}
    places = [(m, accepted) for conversion, accepted in PLACES for m in conversion.finditer(text)]
    broken = []
    covered["object places"] += len(places)
    if len({m.group(1) for m, _ in places}) > 1:
        covered["calls with several object places"] += 1
        for m, accepted in places:
            index, type = m.group(1), m.group(2)
            if not any((check, index, type) in checks for check in accepted):
                broken.append("argument %s (%s) converted without its check" % (index, type or m.group(0)))
    for m in CHECKED_TYPE.finditer(text):
        type = m.group(1)
        if type not in types and not (type.startswith("const ") and type[6:] in types):
            broken.append("a check names a class the binding does not register: " + type)
    return broken


def pointers_followed(name, body, types, covered):
    """No plain push of a pointer: every object a call answers goes through the rule of lives (followed, an alias,
    process-wide or static, kept, copied, or of a declared life). (A void* result is a light user value, which no
    bound function takes as an object: it reaches nothing.)"""
    covered["object pushes"] += len(re.findall(r"\btolua_push(?:object2|result2|member2|made2|new2|static2|inside2|json2)\b"
                                               r"|\btolua_pushusertype_ref_check\b", body))
    return ["a plain push of a pointer: " + m.group(0) for m in PLAIN_PUSH.finditer(body)]


def nothing_lost(name, body, types, covered):
    """Nothing a call makes is lost to a Lua error: no local owns memory (texts, callbacks and by-value arguments
    are held locals), every constructor's object goes straight to its registration, every copy is registered."""
    broken = ["a local that owns memory: " + m.group(0).strip() for m in OWNING_LOCAL.finditer(body)]
    if "tolua_register_gc(" in body:
        broken.append("an ownership taken apart from the made object's registration")
    for m in re.finditer(r"\bMtolua_new\b", body):
        covered["constructors"] += 1
        if not re.match(r"\(\([^\n]*\)\([^\n]*\)\);\n\s*tolua_pushmade2\(", body[m.end():]):
            broken.append("a constructor's object not registered at once")
    covered["held locals"] += body.count("tolua_newlocal2<")
    if ("tolua_newlocal2<" in body or "tolua_holdcall2(" in body) and "tolua_endlocals2(" not in body:
        broken.append("held locals not ended as the call returns")
    return broken


# Lua names of setters, adders and constructors (as the generator names them), and the registered Lua name of
# each bound function (filled by `check`).
KEEPER = re.compile(r"(?:set|Set|add|Add|insert|Insert|push|Push|append|Append|register|Register|regist|attach|Attach"
                    r"|init|Init|create|Create|new)")
LUA_NAMES = {}


def objects_kept_gated(name, body, types, covered):
    """A setter, adder or constructor (and a pointer variable's setter) keeps no object the script made: each object
    pointer it takes passes the keeper's gate, unless it is a const reference's source (a copy) or the function is
    reviewed as copying what it is handed (its mark)."""
    lua = LUA_NAMES.get(name)
    if not re.match(r"tolua_set_\w*_ptr$", name) and not (lua and KEEPER.match(lua)):
        return []
    covered["setters, adders and constructors"] += 1
    if "/* $keeps_copy */" in body:
        return []
    text = zone(body)
    broken = []
    for m in re.finditer(r"tolua_toclass2\(tolua_S,\d+,\"([^\"]+)\"\)", text):
        local = re.search(r"\n\s*const [^\n=]*\* (\w+) = \(\([^\n]*\Z", text[:m.start()])
        if local and re.search(r"[(,]\*" + local.group(1) + r"[,)]", text):
            continue
        broken.append("an object pointer kept past the call without the keeper's gate: " + m.group(1))
    return broken


def holders_shift_no_argument(name, body, types, covered):
    """Held locals stand above the call's arguments: an argument read after the first holder is read by its place
    among the arguments the call got (an absent one stays absent, never a holder). (Reads the body as generated.)"""
    first = re.search(r"tolua_newlocal2<|tolua_argvalue|tolua_holdcall2\(", body)
    if not first:
        return []
    covered["calls holding locals"] += 1
    rest = zone(body)[body.rfind("\n", 0, first.start()):]
    return ["an argument read after a holder by its stack index: " + m.group(0)
            for m in re.finditer(r"\b(?!tolua_endlocals2\b)\w+(?:<[^\n(]*>)?\(tolua_S,\d+[,)]", rest)]


holders_shift_no_argument.raw = True

# A local made of an object place of the call (self among them): (name, stack index).
OBJECT_LOCAL = re.compile(r"\n  [^\n=]*\* (\w+) = \(?\(?[^\n]*?\btolua_(?:toself2|toclass2|tokept2<[^\n(]*>|toobject2)\(tolua_S,(\d+),")


def objects_held_for_the_call(name, body, types, covered):
    """Every object place of a call (self and its object arguments) is held while the call runs (tolua_holdcall2
    after the conversions, before the call): an engine object cannot end under the call that uses it."""
    if name.endswith("_delete00") or body.startswith("{\n return luaL_error("):
        return []
    text = zone(body)
    objects = OBJECT_LOCAL.findall(text)
    if not objects:
        return []
    covered["calls holding their objects"] += 1
    held = re.search(r"\n  tolua_holdcall2\(tolua_S,([\w,]*)\);", text)
    if not held:
        return ["the call's objects are not held: " + ", ".join(var for var, _ in objects)]
    broken = ["an object place not held for the call: " + var
              for var, _ in objects if var not in held.group(1).split(",")]
    last = max(text.find("\n", text.find(" " + var + " = ")) for var, _ in objects)
    if held.start() < last:
        broken.append("the objects are held before the last conversion")
    return broken


def objects_kept_for_holder(name, body, types, covered):
    """What a member function (or a pointer variable) is given at an object place is kept for its object
    (tolua_keep2 after the call, by place), unless the place is a const reference's source (a copy) or the function
    is reviewed as copying what it is handed (its mark); a list adder counts its entry after every conversion."""
    text = zone(body)
    broken = []
    count = re.search(r"\btolua_countadd\w*2\(", text)
    if count:
        covered["list adders counted after their conversions"] += 1
        if CONVERSION.search(text, count.end()):
            broken.append("a list adder counts before a conversion")
    objects = OBJECT_LOCAL.findall(text)
    if not any(var == "self" for var, _ in objects) or "/* $keeps_copy */" in body:
        return broken
    if re.match(r"tolua_set_\w*_ptr$", name):
        covered["pointer variables keeping for their object"] += 1
        if "tolua_keep2(tolua_S,self," not in text:
            broken.append("a pointer variable's object is not kept for its object")
        return broken
    if name not in LUA_NAMES:
        return broken
    for var, at in objects:
        if var == "self":
            continue
        if re.search(r"\n  const [^\n=]*\* " + var + r" = ", text) and re.search(r"[(,]\*" + var + r"[,)]", text):
            continue
        covered["object places kept for their holder"] += 1
        if not re.search(r"\btolua_keep2\(tolua_S,self,\"[\w.]+#" + at + r"\"," + var + ",", text):
            broken.append("an object place not kept for its holder: " + var)
    return broken


RULES = [checks_before_conversions, no_script_code, every_place_checked, pointers_followed, nothing_lost,
         objects_kept_gated, holders_shift_no_argument, objects_held_for_the_call, objects_kept_for_holder]


def check(files, rules=RULES):
    texts = [open(path, encoding="utf-8").read() for path in files]
    types = set(REGISTERED.findall(texts[0]))
    covered, broken = {}, []

    class Count(dict):
        def __missing__(self, key):
            return 0

    covered = Count()
    LUA_NAMES.clear()
    for text in texts:
        LUA_NAMES.update({c: n for n, c in re.findall(r"\btolua_function\(tolua_S,\"(\w+)\",(tolua_\w+)\);", text)})
    for path, text in zip(files, texts):
        for name, body in bodies(text):
            if name.startswith("tolua_set_"):
                covered["setters"] += 1
            # (An argument read by its place among the call's arguments is read as its index.)
            plain = re.sub(r"tolua_arg2\(tolua_S,tolua_args,(\d+)\)", r"\1", body)
            for rule in rules:
                seen = body if getattr(rule, "raw", False) else plain
                broken += ["%s: %s: %s: %s" % (path, name, rule.__name__, why) for why in rule(name, seen, types, covered)]
    return covered, broken


def self_test():
    """Each rule flags the shape it forbids (the generator wrote them all before these rules)."""
    import tempfile, os
    shapes = {
        checks_before_conversions: "  T* self = (T*) tolua_toself2(tolua_S,1,\"T\");\n  tolua_checkvalue2<U>(tolua_S,2,\"U\");\n",
        no_script_code: "  lua_gettable(tolua_S,2);\n",
        every_place_checked: "  T* self = (T*) tolua_toself2(tolua_S,1,\"T\",\"m\");\n  U* u = (U*) tolua_toclass2(tolua_S,2,\"U\");\n",
        pointers_followed: "  tolua_pushusertype(tolua_S,(void*)tolua_ret,\"U\");\n",
        nothing_lost: "  std::string text = ((std::string)  toLuaStringArg(tolua_S,2));\n",
        objects_kept_gated: "  U* u = ((U*)  tolua_toclass2(tolua_S,2,\"U\"));\n  self->setU(u);\n",
        holders_shift_no_argument: "  std::string& s = tolua_newlocal2<std::string>(tolua_S); s = toLuaStringArg(tolua_S,2);\n"
                                   "  int n = (tolua_tonumber2<int>(tolua_S,3,7));\n",
        objects_held_for_the_call: "  T* self = (T*) tolua_toself2(tolua_S,1,\"T\",\"m\");\n  {\n   self->f();\n  }\n",
        objects_kept_for_holder: "  T* self = (T*) tolua_toself2(tolua_S,1,\"T\",\"m\");\n"
                                 "  U* u = ((U*)  tolua_toclass2(tolua_S,2,\"U\"));\n  tolua_holdcall2(tolua_S,self,u);\n"
                                 "  {\n   self->setU(u);\n  }\n",
    }
    failures = 0
    for rule, shape in shapes.items():
        with tempfile.NamedTemporaryFile("w", suffix=".cpp", delete=False) as bad:
            bad.write('tolua_usertype2(tolua_S,"T");\ntolua_usertype2(tolua_S,"U");\n'
                      'tolua_function(tolua_S,"setU",tolua_X_f00);\n'
                      "\nstatic int tolua_X_f00(lua_State* tolua_S)\n{\n" + shape + " return 0;\n}\n")
        try:
            _, broken = check([bad.name], [rule])
        finally:
            os.unlink(bad.name)
        if not broken:
            print("self-test: %s does not flag its shape" % rule.__name__)
            failures += 1
    return failures


def main(args):
    failures = self_test() if "--self-test" in args else 0
    for binding in [a for a in args if a != "--self-test"]:
        covered, broken = check(binding.split(","))
        for line in broken:
            print(line)
        failures += len(broken)
        print("%s: %s" % (binding.split(",")[0], ", ".join("%d %s" % (n, what) for what, n in sorted(covered.items()))))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
