// @file The log of authored elements a screen looks up and its file lacks, once per element.
#pragma once

/// Logs that a screen looked up an element of an authored file that the file does not hold: a control of a
/// UI layer's multi-scene, or a scene or multi-scene of a sprite file. Each (file, scene, element) is logged
/// once per process, as `no element "NAME" in "FILE" "SCENE"` (without a scene: `in "FILE" (KIND)`); so is an
/// authored file that is not there at all, as `no file "FILE"`.
///
/// Points of attention:
/// - Null or empty names are not logged.
/// - Safe from any thread.
namespace MissingElementLog {
/// A control `name` of the multi-scene `scene` of `file`.
void control(const char* file, const char* scene, const char* name);
/// A selection of `file` by name (`kind`: "scene" or "multi-scene").
void selection(const char* file, const char* kind, const char* name);
/// An authored file a screen opens and the package does not hold (`no file "FILE"`, once per file).
void file(const char* file);
/// Forgets what was logged, so it is logged again (tests).
void forget();
}  // namespace MissingElementLog
