// @file Scene ids with their script names, and the observe-search sources of the scene manager.
#pragma once

#include <cstdint>

/// Id of a scene of the scene manager's registry (also registered as script constants).
///
/// Points of attention:
/// - 0 is "no scene"; ids 7, 11..15, 18, 21, 24 and 27..29 are reserved and named "SCENE_____<n>".
/// - Several names share one value (RESTORE_TAG_START = SCENE_LOGIN, the two lobby aliases).
/// - RESTORE_TAG_END (34) and the reserved ids name no scene class.
enum SCENE : int32_t {
    SCENE_NONE = 0,
    SCENE_INTRO = 1,
    SCENE_PATCH = 2,
    SCENE_LOGIN = 3,
    RESTORE_TAG_START = 3,
    SCENE_LOBBY = 4,
    SCENE_MATCHMODE_LOBBY = 4,
    SCENE_ROOM_LOBBY = 4,
    SCENE_CHARCREATE = 5,
    SCENE_MATCHMODE = 6,
    SCENE_____0 = 7,
    SCENE_ROOM = 8,
    SCENE_INGAMELOADING = 9,
    SCENE_INGAME = 10,
    SCENE_____1 = 11,
    SCENE_____2 = 12,
    SCENE_____3 = 13,
    SCENE_____4 = 14,
    SCENE_____5 = 15,
    SCENE_VIPMODE = 16,
    SCENE_VVIPMODE = 17,
    SCENE_____6 = 18,
    SCENE_RANKBASE = 19,
    SCENE_FRIENDBASE = 20,
    SCENE_____7 = 21,
    SCENE_STORYMODE = 22,
    SCENE_GACHA = 23,
    SCENE_____8 = 24,
    SCENE_GAMERESULT = 25,
    SCENE_MYITEMMAIN = 26,
    SCENE_____9 = 27,
    SCENE_____10 = 28,
    SCENE_____11 = 29,
    SCENE_COLLECTION_ACHIEVEMENT = 30,
    SCENE_CLANMAIN = 31,
    SCENE_CLANHOME = 32,
    SCENE_TESTSCENE = 33,
    RESTORE_TAG_END = 34,
    SCENE_RECONNECT = 35,
    SCENE_RESTART = 36,
};

/// Key of the navigation system's scene option that carries a pending in-game tutorial start
/// (not a scene id).
constexpr int TUTORIALGAME_START_OPTION = 37;

/// Where the uid handed to the scene manager's observe entry comes from.
enum eOBSERVE_SEARCH_TYPE : int32_t {
    eOBSERVE_SEARCH_TYPE_NONE = 0,      ///< the global state's observe list
    eOBSERVE_SEARCH_TYPE_FACEBOOK = 1,  ///< a messenger friend
    eOBSERVE_SEARCH_TYPE_BOOKMARK = 2,  ///< a bookmarked friend
    eOBSERVE_SEARCH_TYPE_CLUB = 3,      ///< a clan member
};

/// One row of the script-name table: the first name a scene id carries.
struct SceneNameEntry {
    int32_t id;        ///< scene id 0..36
    const char* name;  ///< script name, e.g. "SCENE_INTRO"
};

/// Script names of ids 0..36 in id order (aliases are not listed).
constexpr SceneNameEntry kSceneNames[] = {
    {0, "SCENE_NONE"},        {1, "SCENE_INTRO"},
    {2, "SCENE_PATCH"},       {3, "SCENE_LOGIN"},
    {4, "SCENE_LOBBY"},       {5, "SCENE_CHARCREATE"},
    {6, "SCENE_MATCHMODE"},   {7, "SCENE_____0"},
    {8, "SCENE_ROOM"},        {9, "SCENE_INGAMELOADING"},
    {10, "SCENE_INGAME"},     {11, "SCENE_____1"},
    {12, "SCENE_____2"},      {13, "SCENE_____3"},
    {14, "SCENE_____4"},      {15, "SCENE_____5"},
    {16, "SCENE_VIPMODE"},    {17, "SCENE_VVIPMODE"},
    {18, "SCENE_____6"},      {19, "SCENE_RANKBASE"},
    {20, "SCENE_FRIENDBASE"}, {21, "SCENE_____7"},
    {22, "SCENE_STORYMODE"},  {23, "SCENE_GACHA"},
    {24, "SCENE_____8"},      {25, "SCENE_GAMERESULT"},
    {26, "SCENE_MYITEMMAIN"}, {27, "SCENE_____9"},
    {28, "SCENE_____10"},     {29, "SCENE_____11"},
    {30, "SCENE_COLLECTION_ACHIEVEMENT"},
    {31, "SCENE_CLANMAIN"},   {32, "SCENE_CLANHOME"},
    {33, "SCENE_TESTSCENE"},  {34, "RESTORE_TAG_END"},
    {35, "SCENE_RECONNECT"},  {36, "SCENE_RESTART"},
};

/// The script name of a scene id; "" outside 0..36.
inline const char* GetSceneName(int32_t id) {
    for (const SceneNameEntry& entry : kSceneNames) {
        if (entry.id == id) return entry.name;
    }
    return "";
}
