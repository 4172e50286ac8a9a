#!/usr/bin/env python3
"""Tests of scripts/test_units.py: files whose meaning a shared unit would change are kept apart, and the case
that shows why is compiled both ways.

    test_units_test.py TEST_UNITS_PY CXX
"""
import os
import subprocess
import sys
import tempfile
import unittest

TEST_UNITS, CXX = sys.argv[1], sys.argv[2]

# A header's Scale(int) and, in another file, an anonymous Scale(double): in one unit after that file, the call
# Scale(2.5) takes the double one.
SCALE_H = "#pragma once\ninline int Scale(int v) { return v * 2; }\n"
DECLARES = ("namespace {\nint Scale(double v) { return static_cast<int>(v * 100); }\n}  // namespace\n"
            "int first() { return Scale(1.0); }\n")
CALLS = '#include "scale.h"\nint second() { return Scale(2.5); }\n'
MAIN = "#include <cstdio>\nint second();\nint main() { std::printf(\"%d\\n\", second()); }\n"


class Folder:
    def __init__(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name

    def write(self, name, text):
        path = os.path.join(self.root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)
        return path

    def units(self, *names, batch=8):
        out = subprocess.run([sys.executable, TEST_UNITS, self.root, os.path.join(self.root, "units"), "prog",
                              str(batch)] + [os.path.join(self.root, n) for n in names],
                             check=True, capture_output=True, text=True).stdout.split()
        groups = []
        for unit in out:
            with open(unit) as f:
                groups.append([line.split('"')[1] for line in f if line.startswith("#include")])
        return groups

    def answer(self, *sources):
        exe = os.path.join(self.root, "a.out")
        subprocess.run([CXX, "-std=c++17", "-I", self.root, "-o", exe] + list(sources), check=True)
        return subprocess.run([exe], check=True, capture_output=True, text=True).stdout.strip()


class GroupingTest(unittest.TestCase):
    def setUp(self):
        self.dir = Folder()
        self.addCleanup(self.dir.tmp.cleanup)

    def test_a_call_that_another_files_overload_would_take_is_kept_apart(self):
        d = self.dir
        d.write("scale.h", SCALE_H)
        declares, calls, main = d.write("declares.cpp", DECLARES), d.write("calls.cpp", CALLS), d.write("main.cpp", MAIN)
        # Both ways: on its own the call answers 4; after the other file in one unit, 250.
        self.assertEqual(d.answer(declares, calls, main), "4")
        shared = d.write("shared.cpp", '#include "declares.cpp"\n#include "calls.cpp"\n')
        self.assertEqual(d.answer(shared, main), "250")
        groups = d.units("declares.cpp", "calls.cpp")
        self.assertEqual(groups, [["declares.cpp"], ["calls.cpp"]])
        units = sorted(os.path.join(d.root, "units", u) for u in os.listdir(os.path.join(d.root, "units")))
        self.assertEqual(d.answer(*units, main), "4")

    def test_which_files_share_a_unit(self):
        # name | files (name: text) | expected groups
        rows = [
            ("unrelated helpers share one", {"a.cpp": "namespace { int One() { return 1; } }\n",
                                              "b.cpp": "namespace { int Two() { return 2; } }\n"},
             [["a.cpp", "b.cpp"]]),
            ("a name the other declares", {"a.cpp": "namespace { int One() { return 1; } }\n",
                                            "b.cpp": "int Two() { return One(); }\n"},
             [["a.cpp"], ["b.cpp"]]),
            ("a member of that name is no use of it", {"a.cpp": "namespace { int size() { return 1; } }\n",
                                                        "b.cpp": "#include <string>\nint n(std::string s) { return s.size(); }\n"},
             [["a.cpp", "b.cpp"]]),
            ("matchers of one name", {"a.cpp": "MATCHER(IsEven, \"\") { return arg % 2 == 0; }\n",
                                       "b.cpp": "MATCHER(IsEven, \"even\") { return arg % 2 == 0; }\n"},
             [["a.cpp"], ["b.cpp"]]),
            ("an action and its use", {"a.cpp": "ACTION_P(Answer, v) { return v; }\n",
                                        "b.cpp": "void f() { auto a = Answer(3); }\n"},
             [["a.cpp"], ["b.cpp"]]),
            ("one alias said alike", {"a.cpp": "using Bytes = std::vector<int>;\nBytes One();\n",
                                       "b.cpp": "using Bytes = std::vector<int>;\nBytes Two();\n"},
             [["a.cpp", "b.cpp"]]),
            ("one alias said otherwise", {"a.cpp": "using Bytes = std::vector<int>;\nBytes One();\n",
                                           "b.cpp": "using Bytes = std::string;\nBytes Two();\n"},
             [["a.cpp"], ["b.cpp"]]),
            ("a file's own macro closes its unit", {"a.cpp": "int One();\n", "b.cpp": "#define LOCAL 1\nint Two();\n",
                                                    "c.cpp": "int Three();\n"},
             [["a.cpp", "b.cpp"], ["c.cpp"]]),
            ("a header's macro and a later file using its name",
             {"h.h": "#pragma once\n#define Twice(x) ((x) * 2)\n", "a.cpp": '#include "h.h"\nint One() { return Twice(1); }\n',
              "b.cpp": "int Twice(int v);\n"},
             [["a.cpp"], ["b.cpp"]]),
            ("a header's macro and a later file including it too",
             {"h.h": "#pragma once\n#define Twice(x) ((x) * 2)\n", "a.cpp": '#include "h.h"\nint One() { return Twice(1); }\n',
              "b.cpp": '#include "h.h"\nint Two() { return Twice(2); }\n'},
             [["a.cpp", "b.cpp"]]),
            ("an include guard is no macro left", {"g.h": "#ifndef G_H\n#define G_H\nint g();\n#endif\n",
                                                   "a.cpp": '#include "g.h"\n', "b.cpp": "int G_H2();\n"},
             [["a.cpp", "b.cpp"]]),
        ]
        for name, files, expected in rows:
            with self.subTest(name):
                d = Folder()
                try:
                    cpps = [n for n in files if n.endswith(".cpp")]
                    for n, text in files.items():
                        d.write(n, text)
                    self.assertEqual(d.units(*cpps), expected)
                finally:
                    d.tmp.cleanup()

    def test_a_unit_holds_at_most_batch_files(self):
        d = self.dir
        names = ["f%d.cpp" % i for i in range(5)]
        for i, n in enumerate(names):
            d.write(n, "int F%d();\n" % i)
        self.assertEqual([len(g) for g in d.units(*names, batch=2)], [2, 2, 1])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
