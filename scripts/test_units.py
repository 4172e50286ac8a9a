#!/usr/bin/env python3
"""Groups a test program's files into units of up to BATCH files each, compiled as one translation unit.

Two files share a unit only when nothing either declares at namespace scope has a name the other declares too
(an overload of a helper from another file would otherwise be chosen silently) and both open the same namespaces
with `using namespace` at file scope. A file that defines a macro at file scope gets a unit of its own. A unit
file includes its test files by their names in the checkout, so it reads the same in every clone, and it is
written only when its text changes. Prints the unit files, one a line.

    test_units.py SOURCE_DIR UNIT_DIR PROGRAM BATCH FILE...
"""
import os
import re
import sys

GTEST_MACROS = {"TEST", "TEST_F", "TEST_P", "TYPED_TEST", "TYPED_TEST_P", "TYPED_TEST_SUITE", "TYPED_TEST_SUITE_P",
                "REGISTER_TYPED_TEST_SUITE_P", "INSTANTIATE_TEST_SUITE_P", "INSTANTIATE_TYPED_TEST_SUITE_P",
                "GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST", "MATCHER", "MATCHER_P", "MATCHER_P2", "MATCHER_P3",
                "ACTION", "ACTION_P", "ACTION_P2"}
KEYWORDS = {"const", "constexpr", "static", "inline", "struct", "class", "enum", "union", "template", "typename",
            "using", "namespace", "extern", "operator", "return", "auto", "int", "bool", "char", "void", "double",
            "float", "long", "short", "unsigned", "signed", "volatile", "static_assert", "thread_local", "final", "override",
            "public", "private", "protected", "virtual", "explicit", "friend", "noexcept", "decltype", "sizeof"}
IDENT = re.compile(r"[A-Za-z_]\w*")


def digit_separator(text, i):
    """Whether the quote at i separates digits of a number (1'000) rather than opening a character literal."""
    j = i
    while j > 0 and (text[j - 1].isalnum() or text[j - 1] in "_.'"):
        j -= 1
    return j < i and text[j].isdigit() and i + 1 < len(text) and text[i + 1].isalnum()


def strip(text):
    """The text without comments, string and character literals (their places kept as spaces)."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
            out.append(" ")
        elif c == 'R' and text.startswith('R"', i):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = text.find(")" + m.group(1) + '"', i)
            i = n if end < 0 else end + len(m.group(1)) + 2
            out.append('""')
        elif c == "'" and digit_separator(text, i):
            out.append(c)
            i += 1
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            out.append('""')
        else:
            out.append(c)
            i += 1
    return "".join(out)


def scan(path):
    """(names declared at namespace scope, file-scope `using namespace` set, defines a macro)."""
    with open(path, encoding="utf-8", errors="replace") as f:
        raw = f.read()
    macros = False
    lines = []
    for line in raw.split("\n"):
        s = line.strip()
        if s.startswith("#"):
            if re.match(r"#\s*define\b", s):
                macros = True
            lines.append("")  # also drops continued lines' first part; their rest is code-like noise only
        else:
            lines.append(line)
    text = strip("\n".join(lines))
    names, usings = set(), set()
    stack = []  # True for a namespace (or extern "C") brace
    statement = []

    def at_namespace_scope():
        return all(stack)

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
        if m:  # the same alias twice is allowed; another meaning is not
            names.add(m.group(1) + "=" + re.sub(r"\s+", "", m.group(2)))
            return
        m = re.match(r"typedef\b.*?(\w+)\s*(?:\[.*\])?\s*$", stmt, re.S)
        if m:
            names.add(m.group(1))
            return
        head = re.split(r"=|\{", stmt, maxsplit=1)[0]
        if "(" in head:
            before = head.split("(", 1)[0]
            ids = IDENT.findall(before)
            if ids and ids[-1] not in GTEST_MACROS:
                if "operator" in before:
                    names.add("operator")
                elif ids[-1] not in KEYWORDS:
                    names.add(ids[-1])
            return
        ids = [t for t in IDENT.findall(re.split(r"\[", head)[0]) if t not in KEYWORDS]
        if ids:
            names.add(ids[-1])

    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == "{":
            stmt = "".join(statement)
            is_namespace = bool(re.search(r'(?:\bnamespace(?:\s+[\w:]+)?|extern\s*"")\s*$', stmt))
            if at_namespace_scope() and not is_namespace:
                declare(stmt)
            stack.append(is_namespace)
            statement = []
        elif c == "}":
            if stack:
                stack.pop()
            statement = []
        elif c == ";":
            if at_namespace_scope():
                declare("".join(statement))
            statement = []
        elif at_namespace_scope():
            statement.append(c)
        i += 1
    return names, frozenset(usings), macros


def main():
    source_dir, unit_dir, program, batch = sys.argv[1:5]
    batch = int(batch)
    files = sys.argv[5:]
    units = []
    for path in files:
        names, usings, macros = scan(path)
        home = None
        if not macros:
            for unit in units:
                if (not unit["closed"] and unit["usings"] == usings and len(unit["files"]) < batch
                        and not (unit["names"] & names)):
                    home = unit
                    break
        if home is None:
            home = {"names": set(), "usings": usings, "files": [], "closed": macros}
            units.append(home)
        home["names"] |= names
        home["files"].append(path)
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
