// @file The static utility class used by every feature (the members built so far: the text scrambler).
#pragma once

#include <string>

class cUtilRank;

/// Static utility class: no instances, no state of its own except the scrambler key setting.
///
/// Text scrambler: hides link parameters and downloaded configuration texts. A scrambled text is the
/// marker ">_<" followed by the standard Base64 (with padding) of the text's bytes, each XORed with
/// key[i mod 3].
///
/// --- Points of attention ---
/// - The 3-byte key is a secret shared with the servers and other clients; it is never part of the code.
///   The host sets it at start-up (SetScrambleKey, or LoadScrambleKeyFromEnv from ORVITH_SCRAMBLE_KEY).
///   Without a key both directions return the text unchanged and one log line says so.
/// - Set the key before the first use, on the main thread; it is not locked.
/// - Texts are byte strings: a scrambled text may decode to bytes that are not UTF-8 or contain NUL.
class cUtil {
public:
    cUtil() = delete;

    /// Shortest and longest text that encryptWithBase64 scrambles.
    static const int kScrambleMinLength = 1;
    static const int kScrambleMaxLength = 7168;
    /// Longest text that decryptWithBase64 reads: the scrambled form of a kScrambleMaxLength text,
    /// 3 + 4 * ceil(7168 / 3) = 9563 bytes.
    static const int kScrambledMaxLength = 3 + 4 * ((kScrambleMaxLength + 2) / 3);

    /// ">_<" + Base64 of the XORed bytes for a text of 1 to 7168 bytes; any other text, a failed
    /// encoding or a missing key gives the text back unchanged.
    static std::string encryptWithBase64(const std::string& text);

    /// For a text of 3 to kScrambledMaxLength bytes beginning with ">_<": Base64-decodes the rest and
    /// XORs it with the key. Any other text, a failed decoding or a missing key gives it back unchanged.
    static std::string decryptWithBase64(const std::string& text);

    /// Sets the scrambler key (3 bytes). Null is ignored.
    static void SetScrambleKey(const unsigned char key[3]);
    /// Whether a key has been set.
    static bool HasScrambleKey();
    /// Forgets the key (tests; the next keyless use logs again).
    static void ClearScrambleKey();
    /// Reads ORVITH_SCRAMBLE_KEY as exactly six hex digits and sets the key; false (key unchanged) when
    /// the variable is absent or malformed.
    static bool LoadScrambleKeyFromEnv();

    // --- numbers ---
    /// Decimal digits of |value|; with width > 0 and fewer digits, `fill` (null: none) is put in
    /// front (width - digits) times; the whole is grouped in threes from the right with the
    /// language's thousands separator (',' without a localisation manager); a negative value gets
    /// "-" in front of everything.
    static std::string NumToMoney(long long value, int width, const char* fill);

    // --- local notifications ---
    /// After login (current scene id above 3, logged in), when the free-cube reminder state is 0 or
    /// 1 and free box draws are left: sets the state to 1 and schedules notification 1113 in 180 s.
    static void SendRememberFreeCubePush();
    /// Cancels one scheduled local notification through the Java side.
    static void CancelNotification(int id);

    // --- launch parameters ---
    /// Asks the Java side to deliver its launch parameters (they arrive through the launch-parameter
    /// entry); whether there were any. False without a Java VM.
    static bool GetRunParam();
    // Not wired yet: will parse the launch parameters (room invitation, action link, friend
    // invitation) into the global state; does nothing. Null is ignored.
    static void ReceiveRunParamInfo(const char* text);

    // --- device ---
    /// Hands the chosen language code to the Java side (JSaveLanguageInfoInstallPath); null passes "".
    static void SaveLangueageInfo(const char* language);
    /// The picture-database hook of start-up: does nothing.
    static void myDb_CreateDb_Excute();
    /// Passes an attribution event to the Java side (JSetKochvaEvent); null texts send nothing.
    static void SetKochavaEvent(const char* name, const char* key, const char* value);

    // --- action links, new marks, rank caches ---
    // Not wired yet: will run the action of the action-link table (open a scene, popup or web page);
    // counts the calls and keeps the last arguments for now.
    static void runActionLink(int action, const std::string& value, int option);
    static int getRunActionLinkCount();
    static int getLastRunActionLink();
    // Not wired yet: will remove the mission slide notices; counts the calls for now.
    static void DotoRollSlideClear();
    static int getDotoRollSlideClearCount();
    // Not wired yet: will answer the stored new-mark flag of the feature type's settings key; false for now.
    static bool GetNewIconByType(int type);
    /// This week's rank cache.
    static cUtilRank rankingMan;
    /// Last week's rank cache.
    static cUtilRank lastWeekRankingMan;
};
