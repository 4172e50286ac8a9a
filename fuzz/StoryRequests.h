// @file The requests story mode's local channel takes from the client, shared by the story harnesses.
#pragma once

namespace storyfuzz {

/// The request ids of `STORYMODE::CChannelClient::ProcessPacket`: its own, the room's and the story stages'.
inline const int kRequestIds[] = {10022, 11002, 11003, 11004, 12007, 12008, 12009, 12010, 12011, 12012, 12013, 13001,
                                  13002, 13003, 13004, 13005, 13006, 13007, 13008, 13009, 13011, 13012, 13013, 13014,
                                  13015, 13016, 14000, 15029, 15044, 15058, 15069, 15125, 30023, 30024, 30029, 30031,
                                  30032, 30033, 30025, 30026, 30027, 30030};

}  // namespace storyfuzz
