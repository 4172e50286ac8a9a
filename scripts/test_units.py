#!/usr/bin/env python3
"""Groups a test program's files into units of up to BATCH files each, compiled as one translation unit.

In a unit a file sees what the files before it declared and left defined, so two files share a unit only when
that can change nothing:
- neither uses an identifier that the other declares at namespace scope (an anonymous namespace included; a
  GoogleMock matcher or action counts as a declaration of its name): an overload from another file would
  otherwise be chosen silently;
- both open the same namespaces with `using namespace` at file scope;
- a file that leaves a macro of its own defined closes its unit;
- a macro left defined by a project header of an earlier file keeps out every later file that uses its name (in
  its own text or its project headers), unless that file includes the same header itself.
A unit file includes its test files by their names in the checkout, so it reads the same in every clone, and it
is written only when its text changes. Prints the unit files, one a line.

    test_units.py SOURCE_DIR UNIT_DIR PROGRAM BATCH FILE...
"""
import os
import re
import sys

GTEST_MACROS = {"TEST", "TEST_F", "TEST_P", "TYPED_TEST", "TYPED_TEST_P", "TYPED_TEST_SUITE", "TYPED_TEST_SUITE_P",
                "REGISTER_TYPED_TEST_SUITE_P", "INSTANTIATE_TEST_SUITE_P", "INSTANTIATE_TYPED_TEST_SUITE_P",
                "GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST"}
# GoogleMock's macros that declare a function of the name they are given first.
NAMING_MACROS = {"MATCHER", "MATCHER_P", "MATCHER_P2", "MATCHER_P3", "MATCHER_P4", "MATCHER_P5", "ACTION",
                 "ACTION_P", "ACTION_P2", "ACTION_P3", "ACTION_P4", "ACTION_P5", "ACTION_TEMPLATE"}
KEYWORDS = {"const", "constexpr", "static", "inline", "struct", "class", "enum", "union", "template", "typename",
            "using", "namespace", "extern", "operator", "return", "auto", "int", "bool", "char", "void", "double",
            "float", "long", "short", "unsigned", "signed", "volatile", "static_assert", "thread_local", "final", "override",
            "public", "private", "protected", "virtual", "explicit", "friend", "noexcept", "decltype", "sizeof"}
IDENT = re.compile(r"[A-Za-z_]\w*")
# An identifier with what stands before it: one reached as a member (after '.' or '->') is no unqualified use.
USE = re.compile(r"(\.|->)?\s*\b([A-Za-z_]\w*)")


# What strip() takes out, in the order a scanner meets it: comments, raw strings, numbers (whose digit separators
# are no character literals: 1'000), string and character literals.
LITERALS = re.compile(r"""//[^\n]*|/\*.*?(?:\*/|\Z)|R"([^(\s"]*)\(.*?(?:\)\1"|\Z)|\b\d[\w'.]*|"(?:\\.|[^"\\\n])*"?|'(?:\\.|[^'\\\n])*'?""",
                      re.S)


def strip(text):
    """The text without comments, string and character literals (a comment left as a space, a literal as "")."""
    def replace(m):
        t = m.group(0)
        if t.startswith("//"):
            return ""
        if t.startswith("/*"):
            return " "
        if t[0].isdigit():
            return t
        return '""'
    return LITERALS.sub(replace, text)


def uses_of(text):
    """The identifiers of stripped code that unqualified lookup or a macro could take."""
    return {m.group(2) for m in USE.finditer(text) if not m.group(1)}


def preprocess(raw):
    """(code without directives, project includes, macros left defined, uses in macro bodies)."""
    code, includes, body_uses = [], [], set()
    defined = {}  # name -> order of definition
    guards = set()
    lines = raw.replace("\\\r\n", "").replace("\\\n", "").split("\n")
    for line in lines:
        s = line.strip()
        if not s.startswith("#"):
            code.append(line)
            continue
        code.append("")
        directive = s[1:].strip()
        m = re.match(r'include\s*"([^"]+)"', s[1:].strip())
        if m:
            includes.append(m.group(1))
            continue
        m = re.match(r"define\s+(\w+)(.*)", directive)
        if m:
            defined[m.group(1)] = len(defined)
            body_uses |= uses_of(strip(m.group(2)))
            continue
        m = re.match(r"undef\s+(\w+)", directive)
        if m:
            defined.pop(m.group(1), None)
            continue
        m = re.match(r"ifndef\s+(\w+)", directive)
        if m:
            guards.add(m.group(1))
    macros = {name for name in defined if name not in guards}
    return "\n".join(code), includes, macros, body_uses


def declarations(text):
    """(names declared at namespace scope, file-scope `using namespace` set) of stripped code. A name that a
    using-declaration or an alias declares carries what it stands for ("Bytes=std::vector<uint8_t>"): another
    file that says the same of it declares the same thing."""
    names, usings = set(), set()
    stack = []  # True for a namespace (or extern "C") brace
    inner = 0  # open braces that are no namespace's

    def at_namespace_scope():
        return inner == 0

    def declare(stmt):
        stmt = stmt.strip()
        if not stmt:
            return
        m = re.match(r"using\s+namespace\s+([\w:]+)", stmt)
        if m:
            usings.add(m.group(1))
            return
        m = re.match(r"(?:template\s*<.*>\s*)?(?:struct|class|enum(?:\s+class)?|union)\s+(\w+)", stmt, re.S)
        if m:
            names.add(m.group(1))
            return
        m = re.match(r"(?:using|namespace)\s+(\w+)\s*=\s*(.*)", stmt, re.S)
        if m:
            names.add(m.group(1) + "=" + re.sub(r"\s+", "", m.group(2)))
            return
        m = re.match(r"using\s+((?:\w+\s*::\s*)+(\w+))\s*$", stmt)
        if m:
            names.add(m.group(2) + "=" + re.sub(r"\s+", "", m.group(1)))
            return
        m = re.match(r"typedef\b.*?(\w+)\s*(?:\[.*\])?\s*$", stmt, re.S)
        if m:
            names.add(m.group(1))
            return
        head = re.split(r"=|\{", stmt, maxsplit=1)[0]
        if "(" in head:
            before, inside = head.split("(", 1)
            ids = IDENT.findall(before)
            if ids and ids[-1] in NAMING_MACROS:
                first = IDENT.findall(inside)
                if first:
                    names.add(first[0])
            elif ids and ids[-1] not in GTEST_MACROS:
                if "operator" in before:
                    names.add("operator")
                elif ids[-1] not in KEYWORDS:
                    names.add(ids[-1])
            return
        ids = [t for t in IDENT.findall(re.split(r"\[", head)[0]) if t not in KEYWORDS]
        if ids:
            names.add(ids[-1])

    last = 0
    for m in re.finditer(r"[{};]", text):
        c, stmt = m.group(0), text[last:m.start()] if at_namespace_scope() else ""
        last = m.end()
        if c == "{":
            is_namespace = bool(re.search(r'(?:\bnamespace(?:\s+[\w:]+)?|extern\s*"")\s*$', stmt))
            if at_namespace_scope() and not is_namespace:
                declare(stmt)
            stack.append(is_namespace)
            inner += not is_namespace
        elif c == "}":
            if stack:
                inner -= not stack.pop()
        elif at_namespace_scope():
            declare(stmt)
    return names, frozenset(usings)


class Headers:
    """The project headers a file reaches, each read once: its macros left defined and its identifiers."""

    def __init__(self, source_dir):
        self.roots = [source_dir, os.path.join(source_dir, "tests")]
        self.cache = {}

    def resolve(self, name, from_dir):
        for base in [from_dir] + self.roots:
            path = os.path.normpath(os.path.join(base, name))
            if os.path.isfile(path):
                return path
        return None  # a system or generated header

    def read(self, path):
        if path not in self.cache:
            with open(path, encoding="utf-8", errors="replace") as f:
                code, includes, macros, body_uses = preprocess(f.read())
            here = os.path.dirname(path)
            children = [p for p in (self.resolve(i, here) for i in includes) if p]
            self.cache[path] = (children, macros, uses_of(strip(code)) | body_uses)
        return self.cache[path]

    def closure(self, includes, from_dir):
        seen, todo = set(), [p for p in (self.resolve(i, from_dir) for i in includes) if p]
        while todo:
            path = todo.pop()
            if path in seen:
                continue
            seen.add(path)
            todo.extend(self.read(path)[0])
        return seen


def scan(path, headers):
    """What grouping needs to know of one test file."""
    with open(path, encoding="utf-8", errors="replace") as f:
        code, includes, own_macros, body_uses = preprocess(f.read())
    text = strip(code)
    names, usings = declarations(text)
    reached = headers.closure(includes, os.path.dirname(path))
    header_macros, header_uses = {}, {}
    for h in reached:
        _, macros, header_uses[h] = headers.read(h)
        for m in macros:
            header_macros.setdefault(m, set()).add(h)
    return {"names": names, "usings": usings, "own_macros": bool(own_macros), "uses": uses_of(text) | body_uses,
            "header_macros": header_macros, "headers": reached, "header_uses": header_uses}


def clashes(names, uses, same):
    """Whether a name of `names` is used (`uses`) by code that does not declare the same thing (`same`)."""
    return any(n.split("=", 1)[0] in uses and ("=" not in n or n not in same) for n in names)


def fits(unit, f):
    """Whether file f may join the unit after the files it holds. The headers f reaches that no file of the unit
    did are read after the unit's declarations, so their uses count as f's own."""
    later_uses = set(f["uses"])
    for h in f["headers"] - unit["headers"]:
        later_uses |= f["header_uses"][h]
    if clashes(unit["names"], later_uses, f["names"]) or clashes(f["names"], unit["uses"], unit["names"]):
        return False
    for m in later_uses | set().union(*(f["header_uses"][h] for h in f["headers"])):
        defining = unit["header_macros"].get(m)
        if defining and not defining <= f["headers"]:
            return False
    return True


def group(files, batch, headers):
    units = []
    for path in files:
        f = scan(path, headers)
        home = None
        for unit in units:
            if (not unit["closed"] and unit["usings"] == f["usings"] and len(unit["files"]) < batch
                    and fits(unit, f)):
                home = unit
                break
        if home is None:
            home = {"names": set(), "uses": set(), "usings": f["usings"], "files": [], "header_macros": {},
                    "headers": set(), "closed": False}
            units.append(home)
        home["names"] |= f["names"]
        home["uses"] |= f["uses"]
        home["headers"] |= f["headers"]
        for m, defining in f["header_macros"].items():
            home["header_macros"].setdefault(m, set()).update(defining)
        home["closed"] = f["own_macros"]
        home["files"].append(path)
    return units


def main():
    source_dir, unit_dir, program, batch = sys.argv[1:5]
    units = group(sys.argv[5:], int(batch), Headers(source_dir))
    os.makedirs(unit_dir, exist_ok=True)
    for index, unit in enumerate(units):
        body = "".join('#include "%s"\n' % os.path.relpath(p, source_dir).replace(os.sep, "/")
                       for p in unit["files"])
        content = "// The test files of one unit of %s.\n%s" % (program, body)
        out = os.path.join(unit_dir, "%s_%d.cpp" % (program, index))
        try:
            with open(out, encoding="utf-8") as f:
                same = f.read() == content
        except OSError:
            same = False
        if not same:
            with open(out, "w", encoding="utf-8") as f:
                f.write(content)
        print(out)


if __name__ == "__main__":
    main()
