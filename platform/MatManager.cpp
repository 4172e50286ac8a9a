// @file The attribution event reporter (so far only the existing-user answer).
#include "platform/MatManager.h"

MatManager* MatManager::getInstance() {
    static MatManager* s_instance = new MatManager();
    return s_instance;
}

bool MatManager::checkPreExistingUser() { return false; }
