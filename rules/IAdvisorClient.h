// @file The client state the play advisor reads besides the board: the rules tables of the mode, the guide
// setting, the tutorial and story mode.
#pragma once

class CRgnInfo;

/// What the play advisor (`cCiceroneAi`) asks of the client that runs it. The client's core links its
/// implementation while the program loads (`cCiceroneAi::SetClient`); the room's seed and board kind the advisor
/// reads from the room (`cRoom`) itself.
///
/// Points of attention:
/// - Seats are client seats.
/// - Main thread only.
class IAdvisorClient {
public:
    virtual ~IAdvisorClient() = default;

    /// The rules tables of the running mode (story mode's in a story game), or null.
    virtual const CRgnInfo* GetRgnInfoWithMode() const = 0;
    /// The player's play-guide setting is on.
    virtual bool IsGamePlayGuide() const = 0;
    /// A high-priority tutorial script runs.
    virtual bool IsHighScriptRun() const = 0;
    /// A story game runs.
    virtual bool IsStoryMode() const = 0;
    /// A story game runs and the seat is the human player's.
    virtual bool IsStoryModeMyPlayer(int seat) const = 0;
    /// The running special stage's mode is `mode` and active.
    virtual bool IsSpecialModeActive(int mode) const = 0;
};
