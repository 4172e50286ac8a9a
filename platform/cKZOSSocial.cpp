// @file The platform social channel (so far only connecting and logging out).
#include "platform/cKZOSSocial.h"

void cKZOSSocial::logout() {}

void cKZOSSocial::connect(int /*connectType*/) {}

void cKZOSSocial::disconnect() {}
