// @file The common message box.
#include "ui/cMessageBox.h"

#include <new>
#include <string>

#include "core/cCallTrace.h"

namespace {
int g_showCount = 0;      // ShowMessageBox calls
std::string g_lastText;   // text of the last call
std::string g_lastTitle;  // title of the last call
std::function<void(bool)> g_lastConfirm;  // callback of the last confirmation
}  // namespace

cMessageBox* cMessageBox::node() {
    cMessageBox* box = new (std::nothrow) cMessageBox();
    if (box && box->CCQ7Layer::init()) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

void cMessageBox::ShowMessageBox(int, const char* text, const char* title, gfx::Ref*) {
    cCallTrace::record("cMessageBox::ShowMessageBox");
    ++g_showCount;
    g_lastText = text ? text : "";
    g_lastTitle = title ? title : "";
}

int cMessageBox::getShowCount() { return g_showCount; }

const char* cMessageBox::getLastText() { return g_lastText.c_str(); }

const char* cMessageBox::getLastTitle() { return g_lastTitle.c_str(); }

void cMessageBox::ShowConfirmMessageBox(const char* text, const char* title, std::function<void(bool)> answer) {
    ShowMessageBox(1, text, title, nullptr);
    g_lastConfirm = std::move(answer);
}

bool cMessageBox::answerLastConfirmForTest(bool yes) {
    std::function<void(bool)> call = std::move(g_lastConfirm);
    g_lastConfirm = nullptr;
    if (!call) return false;
    call(yes);
    return true;
}
