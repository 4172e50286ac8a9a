// @file The patch installer: the two workers, reading patch lists and the install run.
#include "net/PatchManager.h"

#include <sys/stat.h>

#include <cctype>

#include "core/IPlatformServices.h"
#include "core/cGlobal.h"
#include "core/cJSONScript.h"
#include "core/cSingleton.h"
#include "host/render/Q7Log.h"
#include "host/render/Q7Thread.h"
#include "net/CURLContextPtr.h"
#include "net/HttpTransfer.h"
#include "text/CLocalizeManager.h"
#include "text/DeviceUtil.h"
#include "text/SaturatingMath.h"
#include "text/Sha256.h"
#include "text/cUtil.h"
#include "ui/cJSONObject.h"

namespace {

// These two markers can stand in a step's command field in place of a download address. runInstall
// compares the whole command with them, so a command that merely contains a marker is treated as
// an address prefix.
const char kRemoveFolder[] = "$REMOVEFOLDER$";
const char kRemoveFile[] = "$REMOVEFILE$";
const char kContentsName[] = "##ContentsName##";

// The search resumes behind the inserted text, so a replacement that itself contains the pattern
// is not expanded again. Replacing "X" with "XX" in "aXa" gives "aXXa" with the match at 1, and
// the next search starts at 3 and finds nothing.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty pattern matches at every position, so without this return the loop would never end.
    if (from.empty()) return text;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

/// 64 hexadecimal characters, lower-cased; "" when the text is not one.
std::string NormalizedDigest(const std::string& text) {
    if (text.size() != 64) return std::string();
    std::string digest;
    for (char c : text) {
        // The cast matters: passing a negative char to isxdigit or tolower is undefined behaviour.
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::string();
        digest += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return digest;
}

// lstat looks at the link itself rather than its target, so a dangling symbolic link still counts
// as existing. A path that cannot be examined counts as absent.
bool Exists(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace

std::atomic<bool> PatchManager::usingLocalCompress{false};

PatchManager::PatchManager() = default;

// Both threads hold a raw pointer to this object, so it must not go away before they have
// returned. The flags are set ahead of the joins; in the opposite order the destructor would wait
// for the transfers to run their full course.
PatchManager::~PatchManager() {
    m_info.stop = true;
    m_info.abort = true;
    if (m_listWorker) m_listWorker->Join();
    if (m_installWorker) m_installWorker->Join();
}

// This is more than a query: it can block briefly in Join. The second test relies on the numeric
// order of the states, with the final states of an install run at or above STATE_INSTALLED and the
// working states below it. For the list worker, state 0 means it is still reading.
bool PatchManager::workerRunning() {
    // A worker's last act is publishing its final state; one that did is only returning and is joined.
    const int state = m_info.state;
    if (m_listWorker && m_listWorker->IsThreadRunning() && state != 0 && state != STATE_DOWNLOADING &&
        state != STATE_UNPACKING)
        m_listWorker->Join();
    if (m_installWorker && m_installWorker->IsThreadRunning() && state >= STATE_INSTALLED) m_installWorker->Join();
    return (m_listWorker && m_listWorker->IsThreadRunning()) || (m_installWorker && m_installWorker->IsThreadRunning());
}

void PatchManager::waitForWorkersForTest() {
    if (m_listWorker) m_listWorker->Join();
    if (m_installWorker) m_installWorker->Join();
}

std::string PatchManager::GetDownloadPath(int resourceType) {
    CLocalizeManager* localize = cSingleton<CLocalizeManager>::sharedClass();
    switch (resourceType) {
        case RESOURCE_WRITABLE_ROOT: return localize->GetWritableRootPath();
        case RESOURCE_SHARED: return localize->GetDownloadedCachePath();
        case RESOURCE_LANGUAGE: return localize->GetLanguagePackPath();
        case RESOURCE_CONTENTS: return localize->GetContentsPackPath();
        default: return std::string();
    }
}

// The paths are copied on the calling thread before the list worker starts, so the workers read
// m_folders and not the localize singleton. StartPatchIt does not take them again: an install
// writes to the folders its lists were compared against.
void PatchManager::takeFolders() {
    for (int type = 0; type < 4; ++type) m_folders[type] = GetDownloadPath(type);
}

const std::string& PatchManager::folderOf(int resourceType) const {
    // The result is a reference, so the fallback needs static lifetime. Callers take an empty
    // folder to mean that there is no place to write.
    static const std::string none;
    return resourceType >= 0 && resourceType < 4 ? m_folders[resourceType] : none;
}

// --- starting the workers ---

void PatchManager::startListWorker() {
    takeFolders();
    m_info.state = 0;
    m_info.stop = false;
    m_listWorker.reset(new Q7Thread());
    // The worker calls workerEnded itself as it finishes, so the start has to be announced before
    // the thread exists. If the thread cannot be created nobody else would balance the call, hence
    // the workerEnded in the failure branch.
    httptransfer::workerStarting();
    if (!m_listWorker->CreateThread(&PatchManager::ListWorker, this)) {
        httptransfer::workerEnded();
        m_info.state = STATE_FAILED;
    }
}

// The members filled here are read by the worker without a lock. They may therefore change only
// after workerRunning has returned false, and must be complete before startListWorker. Null
// arguments become empty strings.
void PatchManager::StartLoadPatchInfo(const char* sharedList, const char* languageList, const char* contentTemplate) {
    if (workerRunning()) {
        Q7Log("PatchManager: a worker still runs; the patch lists are not read");
        return;
    }
    m_steps.clear();
    m_totalSize = 0;
    m_sharedList = sharedList ? sharedList : "";
    m_languageList = languageList ? languageList : "";
    m_contentTemplate = contentTemplate ? contentTemplate : "";
    m_singlePack = false;
    // The worker walks this copy of names and force flags instead of the content manager's own
    // list.
    m_packs.clear();
    for (const downloadContentObject& pack : cSingleton<cGlobal>::sharedClass()->getContentManager().getList())
        m_packs.push_back(ContentPack{pack.name, pack.force});
    startListWorker();
}

void PatchManager::StartInstallContentsInfo(const char* name, const char* contentTemplate) {
    if (workerRunning()) {
        Q7Log("PatchManager: a worker still runs; the content list is not read");
        return;
    }
    m_steps.clear();
    m_totalSize = 0;
    m_packName = name ? name : "";
    m_contentTemplate = contentTemplate ? contentTemplate : "";
    m_contentAddress = ReplaceAll(m_contentTemplate, kContentsName, m_packName);
    m_singlePack = true;
    startListWorker();
}

// Works through the m_steps left by the last list read and does not clear them. It does not check
// how that read ended, so the caller has to wait for STATE_LIST_READ first.
void PatchManager::StartPatchIt() {
    if (workerRunning()) {
        Q7Log("PatchManager: a worker still runs; the install does not start");
        return;
    }
    m_info.stop = false;
    m_info.state = 0;
    m_installWorker.reset(new Q7Thread());
    httptransfer::workerStarting();
    if (!m_installWorker->CreateThread(&PatchManager::InstallWorker, this)) {
        httptransfer::workerEnded();
        m_info.state = STATE_FAILED;
    }
}

bool PatchManager::IsPatchRunning() const { return m_installWorker && m_installWorker->IsThreadRunning(); }

// Only raises a flag. installStep looks at it before each file, so the run can go on for a while
// after this returns; the list worker is not affected.
void PatchManager::StopPatch() {
    if (IsPatchRunning()) m_info.stop = true;
}

// --- reading the lists ---

unsigned int PatchManager::ListWorker(void* self) {
    PatchManager* manager = static_cast<PatchManager*>(self);
    bool ok = true;
    if (manager->m_singlePack) {
        ok = manager->readList(RESOURCE_CONTENTS, manager->m_contentAddress, manager->m_packName);
    } else {
        // The order counts: steps are appended in reading order and installed in that order,
        // shared before language before content packs. The first list that fails ends the reading.
        ok = manager->readList(RESOURCE_SHARED, manager->m_sharedList, std::string()) &&
             manager->readList(RESOURCE_LANGUAGE, manager->m_languageList, std::string());
        if (ok && !manager->m_contentTemplate.empty()) {
            const std::string& folder = manager->folderOf(RESOURCE_CONTENTS);
            for (const ContentPack& pack : manager->m_packs) {
                const bool installed = ReadContentsVersion(folder.c_str(), pack.name.c_str()) != 0;
                // A pack with no recorded version is fetched only when it is marked as forced; an
                // installed pack is always checked for newer versions.
                if (!installed && !pack.force) continue;
                ok = manager->readList(RESOURCE_CONTENTS, ReplaceAll(manager->m_contentTemplate, kContentsName, pack.name),
                                       pack.name);
                if (!ok) break;
            }
        }
    }
    // Abort is tested first because readList also returns false when aborted, and that would
    // otherwise be reported as a failure.
    if (manager->m_info.abort) manager->m_info.state = STATE_STOPPED;
    else if (ok) manager->finishLists();
    else manager->m_info.state = STATE_FAILED;
    httptransfer::workerEnded();
    return 0;
}

bool PatchManager::readList(int resourceType, const std::string& location, const std::string& targetName) {
    if (m_info.abort) return false;
    cJSONScript script;
    script.setURL(location);
    if (script.load(&m_info.abort) != cJSONScript::LOAD_OK) {
        // An abort (the stop at exit) ends the transfer early: that is no fault of the list.
        if (m_info.abort)
            Q7Log("PatchManager: the transfer of the patch list %s was aborted", location.c_str());
        else
            Q7Log("PatchManager: the patch list %s cannot be read", location.c_str());
        return false;
    }
    // Steps are collected locally and joined to m_steps only once the list has parsed, so a
    // rejected list contributes nothing to the run.
    std::vector<PATCHFILE_LIST> steps;
    const std::string& folder = folderOf(resourceType);
    int installed = 0;
    if (resourceType == RESOURCE_SHARED || resourceType == RESOURCE_LANGUAGE) {
        const long long recorded = folder.empty() ? 0 : ReadVersion(folder.c_str());
        // The record packs two numbers: the client version in the upper 32 bits and the patch
        // version in the lower 32. A record of (kClientVersion << 32) + 7 gives installed = 7 and
        // passes the comparison below.
        installed = static_cast<int32_t>(static_cast<uint32_t>(static_cast<unsigned long long>(recorded)));
        if ((recorded >> 32) != kClientVersion) {  // another client's files: everything again
            PATCHFILE_LIST reset;
            // The reset step goes in front of the list's own steps, so the folder is emptied
            // before anything is unpacked into it. With installed set to 0, every entry with a
            // positive version is selected again.
            reset.resourceType = resourceType;
            reset.command = kRemoveFolder;
            steps.push_back(reset);
            installed = 0;
        }
        PlatformServices().setCurrentPatchVersion(installed);
    } else {
        installed = ReadContentsVersion(folder.c_str(), targetName.c_str());
    }
    int64_t size = 0;
    int lastVersion = 0;
    if (!ParsePatchList(script, script.getPath(), resourceType, installed, targetName, steps, size, lastVersion)) {
        Q7Log("PatchManager: the patch list %s is not valid", location.c_str());
        return false;
    }
    if (resourceType == RESOURCE_SHARED || resourceType == RESOURCE_LANGUAGE)
        PlatformServices().setUpdatePatchVersion(lastVersion);
    m_steps.insert(m_steps.end(), steps.begin(), steps.end());
    m_totalSize = SaturatingAdd(m_totalSize, size);
    return true;
}

// Selects the entries newer than installedVersion and turns each into one step. Entries lacking a
// version or a file array are skipped, while a refused file name or malformed digest rejects the
// whole list. steps and totalSize are changed only on success; lastVersion may be changed even on
// failure.
bool PatchManager::ParsePatchList(const cJSONObject& document, const std::string& documentPath, int resourceType,
                                  int installedVersion, const std::string& targetName,
                                  std::vector<PATCHFILE_LIST>& steps, int64_t& totalSize, int& lastVersion) {
    std::string base;
    cJSONObject list;
    if (!document.getParamString("UpdateBaseURL", base) || !document.getParamObject("UpdateFileList", list) ||
        list.getArraySize() < 0)
        return false;
    base = ReplaceAll(base, "##CURPATH##", documentPath);
    std::vector<PATCHFILE_LIST> found;
    int64_t size = 0;
    const int count = list.getArraySize();
    for (int i = 0; i < count; ++i) {
        cJSONObject element;
        cJSONObject files;
        int version = 0;
        if (!list.getParamObject(i, element) || !element.getParamInt("Version", version)) continue;
        // Set before the filter, so it also covers entries already installed. It is the last
        // version in list order, not the highest: 3, 5, 4 gives 4.
        lastVersion = version;
        if (version <= installedVersion || !element.getParamObject("File", files) || files.getArraySize() < 0)
            continue;
        PATCHFILE_LIST step;
        step.version = version;
        step.resourceType = resourceType;
        std::string command;
        // The command doubles as the address prefix that installStep puts before each file name. A
        // missing command, or one shorter than two characters, falls back to the list's base
        // address.
        step.command = element.getParamString("command", command) && command.size() >= 2 ? command : base;
        step.targetName = targetName;
        const int fileCount = files.getArraySize();
        for (int j = 0; j < fileCount; ++j) {
            cJSONObject file;
            std::string name;
            if (!files.getParamObject(j, file) || !file.getParamString("FileName", name)) continue;
            if (!isSafeName(name)) {
                Q7Log("PatchManager: refused file name \"%s\" in version %d", name.c_str(), version);
                return false;
            }
            std::string digest;
            if (file.getParamString("sha256", digest)) {
                digest = NormalizedDigest(digest);
                if (digest.empty()) {
                    Q7Log("PatchManager: malformed sha256 of \"%s\"", name.c_str());
                    return false;
                }
            }
            long long bytes = 0;
            if (file.getParamInt64("size", bytes) && bytes > 0) size = SaturatingAdd(size, bytes);
            step.files.push_back(name);
            // Pushed even when the entry has no digest, so that digests[i] keeps belonging to
            // files[i]. An empty string means the file is not checked.
            step.digests.push_back(digest);
        }
        found.push_back(step);
    }
    steps.insert(steps.end(), found.begin(), found.end());
    totalSize = SaturatingAdd(totalSize, size);
    return true;
}

// Decides whether an install run is needed. Files of folder removals are not counted; when nothing
// else is left, the removal is carried out right here on the list worker and the result is
// STATE_UP_TO_DATE.
void PatchManager::finishLists() {
    int total = 0;
    for (const PATCHFILE_LIST& step : m_steps) {
        if (step.command != kRemoveFolder) total += static_cast<int>(step.files.size());
    }
    m_info.totalFiles = total;
    m_info.doneFiles = 0;
    if (total > 0) {
        m_info.state = STATE_LIST_READ;
        return;
    }
    for (const PATCHFILE_LIST& step : m_steps) {
        if (step.command != kRemoveFolder) continue;
        removeFolder(step.resourceType, step.version);
        break;
    }
    m_info.state = STATE_UP_TO_DATE;
}

// --- the install run ---

unsigned int PatchManager::InstallWorker(void* self) {
    static_cast<PatchManager*>(self)->runInstall();
    httptransfer::workerEnded();
    return 0;
}

void PatchManager::runInstall() {
    CURLContextPtr context(30, 1, 30);
    if (!context.getCtx(true)) {
        Q7Log("PatchManager: no transfer handle; nothing is installed");
        m_info.state = STATE_FAILED;
        return;
    }
    // One downloader and one transfer handle serve all steps of the run.
    CPatchFileDownloader downloader(&m_info, context);
    for (const PATCHFILE_LIST& step : m_steps) {
        const std::string& folder = folderOf(step.resourceType);
        if (step.command == kRemoveFile) {
            for (const std::string& name : step.files) {
                const std::string path = folder + name;
                // Tested for each name, since a link inside the folder could lead the removal to a
                // file outside it. Such a name is skipped and the rest of the step continues.
                if (!reachesWithoutLinks(folder, name)) {
                    Q7Log("PatchManager: %s is reached through a link; not removed", path.c_str());
                    continue;
                }
                if (Exists(path)) cUtil::removeFile(path.c_str(), 3);
            }
            WriteVersion(folder, step.resourceType, step.version, step.targetName);
        } else if (step.command == kRemoveFolder) {
            removeFolder(step.resourceType, step.version);
        } else if (!installStep(step, downloader)) {
            // installStep has already published the stopped or failed state, so it must not be
            // overwritten here.
            return;
        }
    }
    m_info.state = STATE_INSTALLED;
}

bool PatchManager::installStep(const PATCHFILE_LIST& step, CPatchFileDownloader& downloader) {
    const std::string& folder = folderOf(step.resourceType);
    // Every archive of the step is fetched and checked before the first one is unpacked, so a file that
    // fails its digest leaves the step's folder as it was.
    std::vector<std::string> fetched;
    // Deletes the archives already fetched for this step. Every early exit before unpacking calls
    // it.
    auto dropFetched = [&fetched]() {
        for (const std::string& path : fetched) cUtil::removeFile(path.c_str(), 3);
    };
    for (size_t i = 0; i < step.files.size(); ++i) {
        if (m_info.stop) {
            dropFetched();
            m_info.state = STATE_STOPPED;
            return false;
        }
        const std::string& name = step.files[i];
        m_info.onDisk = 0;
        m_info.length = 0;
        const std::string url = step.command + name;
        const std::string path = folder + name;
        if (folder.empty() || !reachesWithoutLinks(folder, name)) {
            Q7Log("PatchManager: %s cannot be written safely", path.c_str());
            dropFetched();
            m_info.state = STATE_FAILED;
            return false;
        }
        MkPath(path.c_str());
        if (!downloader.open(path.c_str())) {
            dropFetched();
            m_info.state = STATE_FAILED;
            return false;
        }
        bool downloaded = false;
        // Only real failures count towards kAttempts. When the server refuses to resume, the
        // partial file is deleted and the transfer starts afresh at once, without the pause and
        // without using up an attempt.
        for (int failures = 0;;) {
            if (downloader.downloadfile(url.c_str())) {
                downloaded = true;
                break;
            }
            if (m_info.abort) break;  // the owner is going away: no retry
            const bool restart = downloader.resumeRefused();  // the partial file is dropped, not an attempt
            downloader.close();
            cUtil::removeFile(path.c_str(), 3);
            if (!restart && ++failures >= kAttempts) break;
            if (!downloader.open(path.c_str())) break;
            if (!restart) Q7Sleep(10);
        }
        downloader.close();
        if (!downloaded) {
            dropFetched();
            m_info.state = m_info.abort ? STATE_STOPPED : STATE_FAILED;
            return false;
        }
        // Recorded before the digest check, so that dropFetched also deletes the file that fails
        // it.
        fetched.push_back(path);
        m_info.doneFiles += 1;
        const std::string& digest = i < step.digests.size() ? step.digests[i] : std::string();
        std::string actual;
        if (!digest.empty() && (!Sha256::ofFile(path.c_str(), actual) || actual != digest)) {
            Q7Log("PatchManager: %s does not match its listed digest", url.c_str());
            dropFetched();
            m_info.state = STATE_FAILED;
            return false;
        }
    }
    m_info.state = STATE_UNPACKING;
    for (size_t i = 0; i < fetched.size(); ++i) {
        if (!_ExtractFile(fetched[i].c_str(), folder, &m_info)) {
            // Archives behind the failed one will not be unpacked any more, so they are deleted.
            // The version is not recorded, which makes the next list read select this step again.
            for (size_t rest = i + 1; rest < fetched.size(); ++rest) cUtil::removeFile(fetched[rest].c_str(), 3);
            m_info.state = STATE_FAILED;
            return false;
        }
    }
    // Written per step and only after its last archive is unpacked. If versions 5, 6 and 7 are due
    // and 6 fails, 5 stays recorded and the next read selects 6 and 7.
    WriteVersion(folder, step.resourceType, step.version, step.targetName);
    return true;
}

// Empties the folder by deleting and recreating it, then records the given version. A folder that
// does not exist is not created here, but the version is still written.
bool PatchManager::removeFolder(int resourceType, int version) {
    const std::string& folder = folderOf(resourceType);
    // Without a folder there is nothing to delete, and back() below requires a non-empty string.
    if (folder.empty()) return false;
    if (cUtil::isDirectoryExistInternal(folder.c_str())) {
        cUtil::removeDirectory(folder.c_str());
        MkPath((folder.back() == '/' ? folder : folder + "/").c_str());
    }
    return WriteVersion(folder, resourceType, version, std::string());
}
