// @file The lobby's left menu.
#include "lobby/cLobbyLeftMenu.h"

cLobbyLeftMenu* cLobbyLeftMenu::s_instance = nullptr;
bool cLobbyLeftMenu::s_isOpen = false;

cLobbyLeftMenu::~cLobbyLeftMenu() {
    if (s_instance == this) s_instance = nullptr;
}
