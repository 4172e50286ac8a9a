// @file The start-up's calls into the platform SDK, the account check and the event log, in one place.
#pragma once

#include <string>

class cServerState;

/// Every call the start-up scene makes into the SDK facades (session, views, push, configuration), the
/// account check and the game event log goes through here, so that one file names them all.
///
/// Each operation forwards to the facade operation of the same name where that exists, else it makes the
/// Java call itself by the facade's class, method and signature; a missing Java method answers at once with
/// result 0x90001 and the message "name(signature)" through `deliver`.
///
/// Points of attention:
/// - Main thread only.
/// - `deliver` is what the start-up reads of an SDK answer (session creation and the profile); it runs for
///   every answer taken by `pumpAnswers`.
namespace PatchSdk {

// Not wired yet: each of these becomes the facade call of the same name (cVelmoraS, cKZUIView, cKZPush,
// cKZConfig, cIAPManager, cKZJPAcount, TovikLogAPI) once those facades offer it; until then they make the
// Java call of that facade here.

/// cVelmoraS::createState: 0 creating, 1 failed, 2 created.
int createState();
/// cVelmoraS::create: creation state 0, then createSession with state 0x1001.
void create();
/// cVelmoraS::setChannelLoginCheck: setChannelSignIn with state 0x1006.
void setChannelLoginCheck();
/// cVelmoraS::login: signIn with state 0x1002.
void login();
/// cVelmoraS::getWorld: the "worldId" of element 0 of "resultData" when "errorCode" is 0; else "".
std::string getWorld(const std::string& answer);
/// cVelmoraS::getServerState: the zone manager's entry of the code, else of the alternative, else of the
/// region's server code; null when none.
const cServerState* getServerState(const std::string& code, const std::string& alternative,
                                   const std::string& region);
/// cVelmoraS::setWorld: setWorld with state 0x100B.
void setWorld(const std::string& world);
/// cVelmoraS::GetDeviceKey ("" when the method is missing).
std::string GetDeviceKey();

/// cKZUIView::showTermsOfServiceView / showTermsOfServiceViewCoppa (states 0x10006 / 0x10007).
void showTermsOfServiceView();
void showTermsOfServiceViewCoppa();

/// cKZPush::init.
void pushInit();

/// cKZConfig::setGameCode, cKZConfig::setZone (the flag true exactly for "dev"), cIAPManager::SetZone.
void setGameCode(const std::string& code);
void setZone(const std::string& zone);
void setStoreZone(const std::string& zone);

/// cKZJPAcount::startAcountInfo(player id, region, OS social id, device key, kind); its end calls
/// cPatchScene::callbackJPAcount.
void startAcountInfo(const std::string& playerId, const std::string& region, const std::string& osSocialId,
                     const std::string& deviceKey, int kind);

/// TovikLogAPI events of the start-up.
void logAppStart(long long time, const std::string& text, int first);
void logPatchStart(int files, int first);
void logPatchContinue(int index, long long bytes, int files);
void logPatchEnd(int files, int first);
void logPatchError(int index, int files);
void logAccountTimeOut(int kind);

/// One SDK answer as the start-up reads it: 0x1001 sets the creation state (2 on result 0, else 1); 0x1002
/// with result 0 asks for the profile; 0x1005 with result 0 stores the profile ("playerID", "token",
/// "joinedCountry", "country", "region" lower-cased, "world") in the global state; 0x10006 and 0x10007 (the
/// terms views) go to the patch scene ("state" 0 opened, 1 answered with "coppa", 2 closed); others are
/// ignored here.
void deliver(int state, int result, const std::string& json);
/// Takes the answer the SDK result entry holds (if any), clears it and hands it to `deliver`.
void pumpAnswers();

/// Test hook: creation state back to 0.
void resetForTest();

}  // namespace PatchSdk
