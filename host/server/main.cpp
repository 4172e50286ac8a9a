// @file The login stand-in program: a master server and a game server on 127.0.0.1 for desktop runs.
#include "host/server/cLoginStandIn.h"

int main(int argc, char** argv) { return standin::runMain(argc, argv); }
