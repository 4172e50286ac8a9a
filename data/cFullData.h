// @file File-backed tables whose content is the newest whole file loaded for them.
#pragma once

#include "data/cData.h"

/// A file-backed table whose content is one whole file: the current file, the loaded file with the
/// greatest start time (on equal start times the load file that sorts last). A file with a negative
/// start time is never current. Owned like every cData.
///
/// Points of attention:
/// - `load` and `clear` both rebuild through `updateData` with the current descriptor, so an event file
///   with a later start than the base shows while loaded and the base returns when it is cleared.
/// - With no loaded file the current descriptor is empty (kind -1, times 0, names empty).
class cFullData : public cData {
public:
    bool load(stFileInfo& descriptor) override;
    bool clear(stFileInfo& descriptor) override;
    /// Makes `descriptor`'s file the content; false when it cannot (the content stays as it was).
    virtual bool updateData(stFileInfo& descriptor) = 0;

    /// A copy of the current file's descriptor.
    stFileInfo getCurrentFileInfo() const;
};
