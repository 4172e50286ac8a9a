// @file Names of files that come from data (tables, server records, scripts): the one check before use.
#pragma once

#include <cstddef>
#include <string>

/// Longest name from data that is taken, in bytes.
constexpr std::size_t kMaxDataFileNameLength = 255;

/// True for a name that stays inside the folders it is looked up in: the file gate's one name rule
/// (`gfx::FileGate::IsSafeRelativeName`, which every file opened by name passes), judged on the name as the gate
/// opens it ('\\' is read as '/'): not empty, at most `kMaxDataFileNameLength` bytes, no NUL, no ':' (a drive or a
/// scheme), no leading '/' (an absolute name) and no ".." component. Folder names pass ("spr/pop_store.q7spr",
/// "spr\\pop_store.q7spr").
bool IsSafeRelativeName(const std::string& name);

/// A safe relative name without any folder (no '/' or '\\', not "."), for callers that put it under a folder of
/// their own.
bool IsBareFileName(const std::string& name);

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
