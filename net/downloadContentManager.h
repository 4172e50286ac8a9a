// @file The content-pack registry: the announced packs and the callbacks of a running installation.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "net/downloadContentObject.h"

/// Remembers which optional content packs the start-up configuration announced (in announcement order,
/// names unique) and carries the one-shot callbacks of a running content installation. One instance, held
/// by value by the global state (cGlobal::getContentManager).
///
/// Points of attention:
/// - Names are compared exactly; the start-up code lower-cases them before `insert` (see `insertFromConfig`).
/// - The first announcement of a name wins, with its force flag.
/// - Callbacks are one-shot: each is forgotten before it runs, so a callback may set new ones.
/// - Main thread only.
class downloadContentManager {
public:
    downloadContentManager() = default;
    virtual ~downloadContentManager() = default;

    /// Adds a pack unless one of that exact name is listed; null is ignored.
    void insert(const char* name, bool force);
    /// Whether a pack of that exact name is listed; false for null.
    bool find(const char* name) const;
    /// The listed pack of that exact name, or null.
    const downloadContentObject* get(const char* name) const;
    const std::vector<downloadContentObject>& getList() const { return m_contents; }

    /// Registers the packs of a "Content" configuration object's "list" array given as JSON text: every
    /// element with a "name" text and a "force" integer is inserted lower-cased with force != 0; elements
    /// missing either are skipped. Answers how many elements were taken; 0 for text that is not such an
    /// object.
    int insertFromConfig(const std::string& contentJson);

    /// Stores the progress callback (first), the completion callback (second) and the install-without-asking flag.
    void setCallbackFunc(std::function<void(int)> onProgress, std::function<void(int)> onComplete, bool autoInstall);
    /// Calls the progress callback once with `value` and forgets it; nothing when none is set.
    void onDownloadSate(int value);
    /// Clears the install-without-asking flag, then calls the completion callback once with `value` and
    /// forgets it; nothing else when none is set.
    void onDownloadComplete(int value);

    bool getAutoInstall() const { return m_autoInstall; }
    void setAutoInstall(bool autoInstall) { m_autoInstall = autoInstall; }

private:
    bool m_autoInstall = false;                 ///< start the download without asking the player
    std::function<void(int)> m_onComplete;      ///< completion callback, one-shot
    std::function<void(int)> m_onProgress;      ///< progress callback, one-shot
    std::vector<downloadContentObject> m_contents; ///< announced packs, announcement order, names unique
    std::string m_text;                         ///< a text, kept empty
};
