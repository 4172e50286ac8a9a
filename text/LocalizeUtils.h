// @file Static shortcut to the regional function switches of the localisation manager.
#pragma once

/// Shortcuts for feature code that only asks whether a function is on.
class LocalizeUtils {
public:
    LocalizeUtils() = delete;

    /// CLocalizeManager::IsEnableFuncID(id) of the singleton: the function's state is 1 (on).
    static bool IsEnableFuncID(int id);
};
