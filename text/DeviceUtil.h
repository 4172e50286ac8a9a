// @file Free file, path and HTTP-callback helpers (safe on transfer threads), and a few constant answers.
#pragma once

#include <cstddef>
#include <string>

class TovikLogAPI;

/// The size of a file in bytes; -1 when it cannot be opened.
long long getFileSize(const char* path);
/// Makes the folders of a file path: "\\" read as "/", the last component (the file) dropped, every folder
/// prefix (from position 2 on for a path starting with "//") created with mode 0700 when it is no folder yet.
/// Answers whether the whole given path is a folder.
bool MkPath(const char* path);
/// A name longer than 4 characters ending, without regard to case, in ".png", ".jpg", ".wav", ".mp3",
/// "mp2", ".ogg", ".ini" or ".ttf" (files the patch installer stores without re-compressing).
bool isIgnoreFile(const char* name);

/// Largest picture a transfer may announce (Content-Length), in bytes.
constexpr long kMaxURLImageLength = 16 * 1024 * 1024;

/// HTTP write callback: appends the bytes to the std::string `text`; size * count, 0 for missing arguments.
size_t write_data(void* data, size_t size, size_t count, void* text);
/// HTTP write callback of a picture transfer (`record` is a URL_IMAGE_INFO): while the length is known the
/// bytes go into the receive buffer at the received count; without a length they are dropped and reported
/// taken. Bytes past the buffer's end fail the transfer (0). 0 for missing arguments.
size_t write_URLImagedata(void* data, size_t size, size_t count, void* record);
/// HTTP header callback of a picture transfer: the status line sets status and header state (200-299: 1;
/// 400 or more: 2, no length, no buffer); in state 1 "Content-Length:" allocates a buffer of length + 10
/// (a negative length or one above kMaxURLImageLength fails the transfer: 0, header state 2) and
/// "Content-Type:" sets the picture format. size * count otherwise, 0 for missing arguments.
size_t write_URLImagedata2_(void* line, size_t size, size_t count, void* record);

/// The game event log object.
TovikLogAPI* GetTarnelConsoleLog();
/// The host text itself (no lookup).
std::string getIP(const char* host, int port);
/// Always 1.
int nGet_SnsType_for_GameCode(int code);
/// Always 1.
int CheckDatFileCount(int count, const char* name, int flag);
