// @file Reference ids of engine objects: the numbers under which a script engine knows them.
#pragma once

namespace gfx {

class Ref;

/// The reference id of `object` (0 for null): given on the first asking, the same for the object's whole
/// life and never given to another object. Only objects that were asked for carry one.
///
/// Points of attention:
/// - Main thread only.
unsigned int referenceIdOf(const Ref* object);
/// The id `object` carries, else 0 (none is given).
unsigned int findReferenceId(const Ref* object);
/// Called as a Ref ends: when it carries an id, the installed script engine forgets the object
/// (`removeScriptObjectByObject`), then the id goes.
void forgetReferenceId(Ref* object);

}  // namespace gfx
