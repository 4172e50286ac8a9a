// @file The saved language choice: the file "LanguageInfo.ini" under the writable root.
#include "text/LANGUAGEFILEDATA.h"

#include <cstdio>
#include <cstring>

#include "host/engine/FileGate.h"
#include "text/CLocalizeManager.h"
#include "text/cUtil.h"

// Keeps the chosen language code as one line of text in a file whose path is worked out afresh
// from the localisation manager's root at each call. Reading and writing both take an empty path
// as "no file" and open nothing. Writing also hands the code on through cUtil, whether or not the
// file could be stored.
std::string LANGUAGEFILEDATA::getFilePath() {
    const std::string root = CLocalizeManager::sharedClass()->GetWritableRootPath();
    if (root.empty()) return std::string();
    // The file belongs inside the root folder, also when the root was given without its '/'.
    return root.back() == '/' ? root + kFileName : root + "/" + kFileName;
}

std::string LANGUAGEFILEDATA::read() {
    const std::string path = getFilePath();
    if (path.empty()) return std::string();
    FILE* file = gfx::FileGate::FopenAbsolute(path, "r");
    if (!file) return std::string();
    char line[kMaxRead + 1] = {0};
    const bool got = std::fgets(line, sizeof(line), file) != nullptr;
    std::fclose(file);
    if (!got) return std::string();
    std::string code(line, std::strlen(line));
    while (!code.empty() && (code.back() == '\n' || code.back() == '\r')) code.pop_back();
    return code;
}

bool LANGUAGEFILEDATA::write(const char* code) {
    const char* text = code ? code : "";
    bool written = false;
    const std::string path = getFilePath();
    if (!path.empty()) {
        FILE* file = gfx::FileGate::FopenAbsolute(path, "w");
        if (file) {
            const size_t length = std::strlen(text);
            written = std::fwrite(text, 1, length, file) == length;
            // fclose flushes the buffered bytes, so a full disk may show only here. It stands left
            // of && so that the file is closed even after a short write.
            written = (std::fclose(file) == 0) && written;
        }
    }
    cUtil::SaveLangueageInfo(text);
    return written;
}
