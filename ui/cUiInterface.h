// @file The refresh interface that scenes, screens and popups implement to hear about data changes.
#pragma once

#include "core/VantorDataType.h"

/// Mix-in interface of every scene layer, screen and popup that redraws on data changes.
///
/// It has no state. The scene manager announces a change with `refreshAll` on the current
/// scene; `refreshAll` calls this object's `refresh` and then `refreshAll` of every direct
/// child node that also has the interface, so a whole screen tree hears the change.
///
/// Points of attention:
/// - `refreshAll` finds the children through the node the interface is mixed into; an
///   object that is not a node only gets its own `refresh`.
/// - A `refresh` may add or remove children: the walk holds its own retained copy of the
///   child list, so removed children are still told once and nothing dangles.
/// - Objects are never deleted through this interface (its destructor is protected).
class cUiInterface {
public:
    virtual void initialize();
    virtual void refreshAll(eVantorDataType kind, void* data);
    virtual void refresh(eVantorDataType kind, void* data);
    virtual void refreshTouchDispatcher();
    virtual void refreshTouchDispatcherExecute();
    /// Answers a script command; 0 = not handled.
    virtual int onscriptCommandMessage(const char* command, int a, int b);

protected:
    cUiInterface() = default;
    cUiInterface(const cUiInterface&) = default;
    cUiInterface& operator=(const cUiInterface&) = default;
    ~cUiInterface() = default;
};
