#!/usr/bin/env python3
"""Tests of scripts/check_callback_lives: a lambda capturing this handed to a service or to a node the object does not
own fails the check; one guarded by the life token, kept by the object or run at once passes; a tree without sites
passes with a count of none.

    check_callback_lives_test.py CHECK_CALLBACK_LIVES
"""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = sys.argv[1]

HEADER = "class cPopup { public: void DirectGetProc(); void proc(); };\n"
# One function per way of handing a raw this where it may outlive the object.
OUTSIDE = {
    "service": "void cPopup::a() { ScriptServices().RegScriptCallBackFunc([this] { proc(); }); }\n",
    "scene node": ("void cPopup::b() {\n    gfx::Node* scene = getParent();\n"
                   "    scene->runAction(gfx::CallFunc::create([this] { proc(); }));\n}\n"),
    "popup layer": ("void cPopup::c() {\n    cDirectGetGoodsPopup* goods = cDirectGetGoodsPopup::create();\n"
                    "    goods->setCloseCallback([this](gfx::Node*) { proc(); });\n    Popups()->addChild(goods);\n}\n"),
    "implicit": "void cPopup::d() { ScriptServices().RegScriptCallBackFunc([=] { proc(); }); }\n",
}
# The shapes that end with the object.
INSIDE = {
    "guarded": "void cPopup::e() { ScriptServices().RegScriptCallBackFunc(m_life.guard([this] { proc(); })); }\n",
    "own schedule": "void cPopup::f() { schedule([this](float) { proc(); }, 1.0f, \"tick\"); }\n",
    "own action": "void cPopup::g() { runAction(gfx::CallFunc::create([this] { proc(); })); }\n",
    "child action": ("void cPopup::h() {\n    CCQ7Sprite* star = CCQ7Sprite::create();\n    addChild(star);\n"
                     "    star->runAction(gfx::CallFunc::create([this] { proc(); }));\n}\n"),
    "member": "void cPopup::i() { m_onDone = [this] { proc(); }; }\n",
    "at once": "void cPopup::j() { std::sort(a.begin(), a.end(), [this](int x, int y) { return less(x, y); }); }\n",
}


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, name)), exist_ok=True)
            with open(os.path.join(root, name), "w") as f:
                f.write(text)
        subprocess.run(["git", "init", "-q", root], check=True)
        subprocess.run(["git", "-C", root, "add", "."], check=True)
        done = subprocess.run([sys.executable, CHECK, root, "--unlisted"], capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr


class CheckCallbackLives(unittest.TestCase):
    def test_each_raw_hand_over_fails_by_its_line(self):
        for name, body in OUTSIDE.items():
            with self.subTest(name):
                status, out = run({"ui/cPopup.h": HEADER, "ui/cPopup.cpp": body})
                self.assertEqual(status, 1, out)
                self.assertIn("ui/cPopup.cpp:", out)
                self.assertIn("1 site(s) fail", out)

    def test_the_shapes_that_end_with_the_object_pass(self):
        for name, body in INSIDE.items():
            with self.subTest(name):
                status, out = run({"ui/cPopup.h": HEADER, "ui/cPopup.cpp": body})
                self.assertEqual(status, 0, out)
                self.assertIn("lambdas capturing this: 1 ", out)

    def test_tests_are_left_out(self):
        status, out = run({"tests/ui/cPopup_test.cpp": OUTSIDE["service"], "ui/cPopup.h": HEADER})
        self.assertEqual(status, 0, out)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
