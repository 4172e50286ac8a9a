// @file Names of files that come from data (tables, server records): the relative-name check before use.
#pragma once

#include <cstddef>
#include <string>

/// True for a name that stays inside the folders it is looked up in: not empty, no leading '/', no ".."
/// component, no ':' (a drive or a scheme) and no NUL. Folder names pass ("spr/pop_store.q7spr").
bool IsSafeRelativeName(const std::string& name);

/// The name of a file as a data row gives it, ready to open: the text of the fixed field (up to its first
/// NUL; it need not have one) when it is a safe relative name, else "" (and a log line naming what was
/// refused). An empty field gives "" without a line.
std::string DataFileName(const char* field, std::size_t size);
template <std::size_t N>
std::string DataFileName(const char (&field)[N]) {
    return DataFileName(field, N);
}
/// The same for a name already read from data.
std::string DataFileName(const std::string& name);
