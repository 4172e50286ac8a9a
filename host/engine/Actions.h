// @file Every action of the engine in one include.
#pragma once

#include "host/engine/Action.h"
#include "host/engine/ActionComposites.h"
#include "host/engine/ActionEase.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/ActionIntervals.h"
#include "host/engine/ActionManager.h"
