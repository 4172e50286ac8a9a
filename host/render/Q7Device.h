// @file Device services of the renderer library: the network status and the library's own message box.
#pragma once

#include <string>
#include <vector>

/// The device's network status: 0 no network, 2 a network kind with its own disconnect texts, other values
/// other kinds. The stand-in answers 1 until a test sets another value. Callers compare successive values.
int q7CheckNetworkStatus();
/// Test hook: the value q7CheckNetworkStatus answers from now on.
void q7SetNetworkStatusForTest(int status);

/// The library's own message box (development notices). Headless: logs one line and records the call.
void Q7MessageBox(const char* text, const char* title);

/// Test access to the message boxes shown (text, title), oldest first.
namespace Q7MessageBoxRecord {
struct Shown {
    std::string text;   ///< text given (empty for null)
    std::string title;  ///< title given (empty for null)
};
std::vector<Shown> shown();
void clear();
}  // namespace Q7MessageBoxRecord
