// @file The rules tables of normal play.
#include "rules/CRgnInfo.h"

int MAX_PLAYER_LEVEL = 1;

std::string CRgnInfo::Load(const std::vector<std::string>& files) {
    m_files = files;
    return std::string();
}
