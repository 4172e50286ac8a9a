// @file The common message box.
#pragma once

namespace gfx {
class Ref;
}

/// The common message box shown over the current scene.
class cMessageBox {
public:
    cMessageBox() = delete;

    // Not wired yet: will build the message box of the type with the texts of the two string-table keys
    // and give its buttons the target; counts the calls and keeps the last texts for now.
    static void ShowMessageBox(int type, const char* text, const char* title, gfx::Ref* target = nullptr);
    static int getShowCount();
    static const char* getLastText();
    static const char* getLastTitle();
};
