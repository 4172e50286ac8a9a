// @file The collections scene: the collection messages, the choice of the shown group, the book and zoom views
// and the subject of the collection observer.
#pragma once

#include <vector>

#include "core/SceneFactory.h"
#include "core/cSceneBase.h"
#include "progress/cCollectionObserver.h"

class cCollectionAchievementMain;
class cCollectionAchievementZoom;
class cGamePacketReader;

/// Scene SCENE_COLLECTION_ACHIEVEMENT (the collections scene): the layer of the engine scene that `scene()` makes,
/// child tag 6. It is the single parser of the collection messages (shown or not) and keeps the global state's
/// landmark progress, character collections and buff levels current; while it is started it hosts the book view
/// and the zoom view and is the subject every view element registers with.
///
/// Made once by the scene manager's registry and owned by its engine scene; the views are made by `StartScene` and
/// destroyed by `EndScene`.
///
/// Points of attention:
/// - A short or malformed body is dropped with no change; list counts are bounded by the body.
/// - The statics (last groups seen, first entry) survive scene changes; `s_pCollectionScene` is set only while
///   the scene is started.
/// - Collection type 0 shows character collections, 1 landmark collections; the group is a character group index
///   or a landmark achievement id.
/// - Main thread only.
class cCollectionAchievementScene : public cSceneBase, public cSubjectInterface {
public:
    ORVITH_SCENE_FACTORIES(cCollectionAchievementScene, SCENE_COLLECTION_ACHIEVEMENT);

    static constexpr int kTypeCharacter = 0;
    static constexpr int kTypeLandmark = 1;
    static constexpr int kTagBalloon = 695;      ///< a landmark or card balloon on the scene
    static constexpr int kBlockRecordsRead = 40; ///< block records searched for a landmark's name

    static cCollectionAchievementScene* s_pCollectionScene;  ///< the started collection scene, else null
    static int s_LastSeenCharGroupIndex;                     ///< last character group shown (0 at start)
    static int s_LastSeenLandmarkGroupIndex;                 ///< last landmark achievement shown (0 at start)
    static bool s_isEnter;                                   ///< the scene was entered once

    // --- lifecycle ---
    /// The base init, then the landmark achievement ids of the rules data.
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void StartScene() override;
    void EndScene() override;
    /// Every popup removed, running actions stopped, pending landmark registrations given up.
    void ReconnectAfterProcess() override;
    void refresh(eVantorDataType, void*) override {}
    void onKeyReleased(int keyCode, gfx::Event* event) override;

    // --- views ---
    /// Book view <-> zoom view; nothing unless both exist.
    void toggleCurrentView();
    cCollectionAchievementMain* getMain() const { return m_pMain; }
    cCollectionAchievementZoom* getZoom() const { return m_pZoom; }
    int getZoomMode() const { return m_iZoomMode; }

    // --- the shown group ---
    /// The neighbour group for paging (-1 none); `apply` makes it current, an `explicitGroup` other than -1
    /// replaces it.
    int getGroupIndex(int direction, bool apply, int explicitGroup);
    /// The achievement after / before `id` in the landmark list; -1 at the end or when `id` is not listed.
    int getNextAchievementIndex(int id) const;
    int getPreAchievementIndex(int id) const;
    /// The group of the current type with news for the player (see the rules in the source).
    int getGroupIndexByRule();
    void resetGroupIndex(bool useLastSeen);
    int getCollectionType() const { return m_iCollectionType; }
    void setCollectionType(int type) { m_iCollectionType = type; }
    int getCurrentGroup() const { return m_iGroupIndex; }
    void setCurrentGroup(int group) { m_iGroupIndex = group; }
    const std::vector<int>& getLandmarkGroups() const { return m_vecLandmarkGroup; }
    /// Collects the landmark achievement ids of the rules data again (ascending).
    void collectLandmarkGroups();

    // --- messages ---
    void OnReceive(char* message, int id, int length) override;
    /// The collection messages' handlers for a whole message as it arrives, header included (25119, 25120,
    /// 25121, 25122, 25189, 18067 and 18068 in this order), read within its length; `OnReceive` hands them
    /// its messages.
    void OnReceiveUserAchievementLandmarkList(const std::string& message);
    void OnReceiveAchievementLandmarkBoxComplete(const std::string& message);
    void OnReceiveAchievementLandmarkSetState(const std::string& message);
    void OnAchievementLandmarkNoticeDone(const std::string& message);
    void OnReceiveCharacterCollectionList(const std::string& message);
    void OnReceiveCharacterCollectionSet(const std::string& message);
    void OnReceiveCharacterCollectionBuff(const std::string& message);
    void OnSC_USER_ACHIEVEMENT_LANDMARK_LIST(cGamePacketReader& in);  ///< 25119: u16 count, 16-byte records
    void OnSC_CHARACTER_COLLECTION_LIST(cGamePacketReader& in);       ///< 25189: u16 count, 36-byte records
    void OnSC_LANDMARK_BOX_COMPLETE(cGamePacketReader& in);           ///< 25120: i32 achievement
    void OnSC_LANDMARK_SET_STATE(cGamePacketReader& in);              ///< 25121: i32 achievement, landmark, state
    void OnSC_LANDMARK_ACHIEVED(cGamePacketReader& in);               ///< 25122: i32 achievement, block, count
    void OnSC_CHARACTER_COLLECTION_SET(cGamePacketReader& in);        ///< 18067: one 36-byte record
    void OnSC_CHARACTER_COLLECTION_USE_BUFF(cGamePacketReader& in);   ///< 18068: 36-byte record, USERINFO

    /// The name text of the block whose id is `blockId` among the first 40 block records of the achievement's
    /// board; "" when the achievement, the board or the block is missing.
    static std::string landmarkBlockName(int achievementId, int blockId);
    /// The text of the achievement's title key; "" without a definition.
    static std::string achievementTitle(int achievementId);

private:
    /// Runs the handler on a reader of a copy of the message (nothing for one past the reader's length).
    void readMessage(const std::string& message, void (cCollectionAchievementScene::*handler)(cGamePacketReader&));

public:

protected:
    cCollectionAchievementScene() = default;

private:
    int characterRule();
    int landmarkRule();

    cCollectionAchievementMain* m_pMain = nullptr;  ///< the book view while started (a child)
    cCollectionAchievementZoom* m_pZoom = nullptr;  ///< the zoom view while started (a child)
    int m_iZoomMode = 0;                            ///< 0 book view shown, 1 zoom view shown
    int m_iCollectionType = kTypeCharacter;         ///< 0 character, 1 landmark collections
    std::vector<int> m_vecLandmarkGroup;            ///< landmark achievement ids, ascending
    int m_iGroupIndex = 0;                          ///< the group shown
};

/// The collection subject of scripts: the started collection scene (`s_pCollectionScene` itself), else null.
extern cCollectionAchievementScene*& CollectionachievemntSubject;

/// The observer operations on the started collection scene; with none they do nothing (reads give 0).
namespace COLLECTIONSUBJECT {
void addObserverInterface(cObserverInterface* observer, int id);
void removebserverInterface(int id);
void setArrData(int index, int value);
int getArrData(int index);
/// `notify` on the collection scene when it is the current scene; otherwise nothing.
void NotifyCollectionEvent(int event, gfx::Node* sender);
/// The player uses fewer collection buffs than the level allows; false without inventory, item tables or player.
bool isCheckOnBuffOn();
}  // namespace COLLECTIONSUBJECT

/// At most this many collection buffs are on at once.
constexpr int MAX_COLLECTION_BUFF = 3;
