// @file Localisation manager: the writable root folder.
#include "text/CLocalizeManager.h"

CLocalizeManager::CLocalizeManager() {}

std::string CLocalizeManager::GetWritableRootPath() const { return m_writableRootPath; }

void CLocalizeManager::SetWritableRootPath(const std::string& path) { m_writableRootPath = path; }
