#!/usr/bin/env python3
"""Tests of scripts/check_file_opens: an open outside the file gate fails the check whatever its spelling, the gate
and the reasoned exceptions pass, and a check that sees nothing fails rather than passes.

    check_file_opens_test.py CHECK_FILE_OPENS CXX
"""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK, CXX = sys.argv[1], sys.argv[2]

GATE = ('#include <fcntl.h>\n#include <cstdio>\n'
        'int gateOpen(const char* p) { return ::open(p, O_RDONLY); }\n'
        'std::FILE* gateFopen(const char* p) { return std::fopen(p, "rb"); }\n')
# One file of the library per way of opening a file outside the gate.
OUTSIDE = {
    "core/Plain.cpp": '#include <cstdio>\nstd::FILE* f(const char* p) { return std::fopen(p, "rb"); }\n',
    "text/Stream.cpp": '#include <fstream>\n#include <string>\nbool f(const std::string& p) { std::ifstream in(p); return bool(in); }\n',
    "ui/Posix.cpp": '#include <fcntl.h>\nint f(const char* p) { return ::openat(AT_FDCWD, p, O_RDONLY); }\n',
    "net/Pointer.cpp": '#include <cstdio>\nusing Opener = std::FILE* (*)(const char*, const char*);\nOpener f() { return &std::fopen; }\n',
    "host/render/Zip.cpp": 'extern "C" void* unzOpen64(const void* path);\nvoid* f(const char* p) { return unzOpen64(p); }\n',
    "data/Copy.cpp": '#include <filesystem>\nbool f(const std::filesystem::path& a, const std::filesystem::path& b) { return std::filesystem::copy_file(a, b); }\n',
    "script/Lua.cpp": 'extern "C" int luaL_loadfile(void* L, const char* name);\nint f(void* L) { return luaL_loadfile(L, "x.lua"); }\n',
    "host/engine/Face.cpp": 'extern "C" int FT_New_Face(void*, const char*, long, void**);\nint f(void* l, void** face) { return FT_New_Face(l, "x.ttf", 0, face); }\n',
}
# Code that opens nothing by a path.
HARMLESS = {
    "rules/Dice.cpp": '#include <cstdio>\nint f(std::FILE* file) { return std::fputs("x", file); }\n',
    "host/engine/LuaEngine.cpp": 'extern "C" void luaL_openlibs(void* L);\nvoid f(void* L) { luaL_openlibs(L); }\n',
}


class Tree:
    """A checkout and a build folder of it: sources under the library folders, objects where CMake puts them."""

    def __init__(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.source = os.path.join(self.tmp.name, "src")
        self.build = os.path.join(self.tmp.name, "build")
        self.write("CMakeLists.txt", "set(ORVITH_SOURCE_DIRS\n  host/engine host/render\n  core text ui data net rules script)\n")

    def write(self, name, text):
        path = os.path.join(self.source, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)
        return path

    def compile(self, name, text):
        source = self.write(name, text)
        target = os.path.join(self.build, "CMakeFiles", "orvith_obj.dir", name + ".o")
        os.makedirs(os.path.dirname(target), exist_ok=True)
        subprocess.run([CXX, "-std=c++17", "-c", "-o", target, source], check=True)

    def check(self):
        run = subprocess.run([sys.executable, CHECK, self.source, self.build], capture_output=True, text=True)
        return run.returncode, run.stdout + run.stderr


class CheckFileOpensTest(unittest.TestCase):
    def setUp(self):
        self.tree = Tree()
        self.addCleanup(self.tree.tmp.cleanup)
        self.tree.compile("host/engine/FileGate.cpp", GATE)
        for name, text in HARMLESS.items():
            self.tree.compile(name, text)

    def test_the_gate_and_the_reasoned_exceptions_pass(self):
        status, output = self.tree.check()
        self.assertEqual(status, 0, output)

    def test_every_way_of_opening_outside_the_gate_is_named(self):
        for name, text in OUTSIDE.items():
            self.tree.compile(name, text)
        status, output = self.tree.check()
        self.assertEqual(status, 1, output)
        for name in OUTSIDE:
            self.assertIn("  " + name + ":", output, name)
        for name in HARMLESS:
            self.assertNotIn(name, output)

    def test_an_exception_covers_only_its_own_symbols(self):
        self.tree.compile("host/engine/LuaEngine.cpp", HARMLESS["host/engine/LuaEngine.cpp"] + OUTSIDE["core/Plain.cpp"])
        status, output = self.tree.check()
        self.assertEqual(status, 1, output)
        self.assertIn("host/engine/LuaEngine.cpp: fopen", output)

    def test_a_libcurl_path_option_in_the_sources_is_named(self):
        self.tree.write("net/Transfer.cpp", '// CURLOPT_COOKIEFILE in a comment is no use\n'
                        'void f(void* c) { curl_easy_setopt(c, CURLOPT_COOKIEFILE, "jar"); }\n')
        self.tree.write("net/HttpTransfer.cpp", 'void g(void* c) { curl_easy_setopt(c, CURLOPT_CAINFO, "ca.pem"); }\n')
        status, output = self.tree.check()
        self.assertEqual(status, 1, output)
        self.assertIn("net/Transfer.cpp: CURLOPT_COOKIEFILE (line 2)", output)
        self.assertNotIn("HttpTransfer", output)

    def test_the_library_declares_no_folder_for_absolute_names(self):
        self.tree.write("host/engine/FileGate.h", "struct FileGate { static void AcceptAbsoluteNamesUnder(const char*); };\n")
        self.tree.write("core/Start.cpp", 'void f() { gfx::FileGate::AcceptAbsoluteNamesUnder("/data"); }\n')
        status, output = self.tree.check()
        self.assertEqual(status, 1, output)
        self.assertIn("core/Start.cpp: AcceptAbsoluteNamesUnder (line 1: a folder for absolute names)", output)
        self.assertNotIn("FileGate.h", output)

    def test_a_check_that_sees_no_objects_or_no_symbols_fails(self):
        empty = Tree()
        self.addCleanup(empty.tmp.cleanup)
        status, output = empty.check()
        self.assertNotEqual(status, 0, output)
        self.assertIn("no objects", output)
        empty.compile("host/engine/FileGate.cpp", "int nothing() { return 0; }\n")
        status, output = empty.check()
        self.assertNotEqual(status, 0, output)
        self.assertIn("cannot see symbols", output)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
