// @file The shop scene: its tab view, and the receiver of the shop's server answers in every scene.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/SceneFactory.h"
#include "core/cSceneBase.h"

class cGachaView;
class cGamePacketReader;
struct _ITEM_INFO;

/// Scene SCENE_GACHA (the shop scene): the layer of the engine scene that `scene()` makes, child tag 6. It shows
/// the tab view over "spr/bg2.q7spr" and receives the shop's answers (purchases with game currency, the real-money
/// exchange, the banner store, lucky item packs, growth rewards and gifts) whether it is shown or not.
///
/// Made once by the scene manager's registry and owned by its engine scene.
///
/// Points of attention:
/// - Handlers act on the CURRENT scene (its popup layer, its refresh), not on this one unless it is current.
/// - A short or malformed body is dropped with no change; every count is bounded by the body.
/// - At most one banner refresh (15067) is outstanding; the wait ends with 25109, on reconnect or after 20 s
///   on the engine's tick clock.
/// - After a refused lucky pack reset (25212, result not 31) no automatic reset is asked until the scene starts
///   again.
/// - Main thread only.
class cGachaScene : public cSceneBase {
public:
    ORVITH_SCENE_FACTORIES(cGachaScene, SCENE_GACHA);

    /// Tag of the tab view among the scene's children.
    static constexpr int kTagGachaView = 100;
    /// Seconds after which an unanswered banner refresh no longer blocks the next one.
    static constexpr int kBannerRefreshTimeoutSeconds = 20;

    // --- lifecycle ---
    void StartScene() override;
    void EndScene() override;
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    int onscriptCommandMessage(const char* command, int a, int b) override;

    // --- the tab view ---
    void buildGachaView();
    void clearGachaView();
    void setGachaViewState();
    cGachaView* getGachaView();
    /// Puts the view in place of the tab view (tag 100); null removes it; the view shown changes nothing.
    void setGachaView(cGachaView* view);
    /// refreshAll(VantorDataAll) on the tab view of the shop scene, when it exists.
    static void RefreshGachaViewDataAll(gfx::Node* node);

    // --- the 0.2 s checks of the global state ---
    /// Sends 15067 when a held banner record has expired and no refresh is outstanding (from the lobby on).
    void CheckAndSendRotationCard();
    /// `cGlobal::initLuckyGacha` while the shop scene is current (not after a refused reset).
    void CheckAndSendLuckyGachaReset();
    static void SetRotationCardSendPacketFlagFalse();
    /// The connection came back: an outstanding banner refresh no longer blocks the next one.
    static void OnReconnected();
    static bool getRotationCardSendPacketFlag() { return s_bRotationCardSendPacketFlag; }
    static bool getTutorialSetFreeBtnFlag() { return s_bTutorialSetFreeBtnFlag; }
    static bool getLuckyGachaResetRefused() { return s_bLuckyGachaResetRefused; }

    /// The store payload of the last order answer (18010), kept with the purchase state.
    static const std::string& getStorePayload();

    /// Results 1340 to 1350: message box "rc%d" under "s1829"; others nothing.
    static void ShowLuckyGachaErrorMessage(int result);

    // --- messages ---
    void OnReceive(char* message, int id, int length) override;
    void OnReceiveBuyTarnelItem(cGamePacketReader& in);
    void OnReceiveDice(const _ITEM_INFO* row, bool quiet);
    void OnReceiveOther(const _ITEM_INFO* row, bool quiet);
    void OnReceiveIapStart(cGamePacketReader& in);
    void OnReceiveIapVerify(cGamePacketReader& in);
    void OnReceiveIapVerifyRemain(cGamePacketReader& in);
    void onReceiveGrowthItem(cGamePacketReader& in);
    void onReceiveGrowthItemList(cGamePacketReader& in);
    void OnReceiveSendMailbox(cGamePacketReader& in);
    void OnReceiveMailboxList(cGamePacketReader& in);
    void OnReceiveBannerStoreList(cGamePacketReader& in);
    void OnReceiveBuyBannerSlotUpdateCard(cGamePacketReader& in);
    void OnReceiveBuyBannerSlotUpdateSkill(cGamePacketReader& in);
    void OnReceiveLuckyItemPack(cGamePacketReader& in);
    void OnReceiveLuckyItemPackReset(cGamePacketReader& in);
    void OnReceiveLuckyItemPackOpen(cGamePacketReader& in);

    /// One row of the message dispatch.
    struct ReceiveRow {
        int id;                                       ///< message id
        const char* name;                             ///< handler name
        void (cGachaScene::*handler)(cGamePacketReader&);  ///< the handler
    };
    static const std::vector<ReceiveRow>& receiveTable();

protected:
    cGachaScene() = default;

private:
    /// The banner buys 25110 (cards) and 25111 (accessories) share one body.
    void OnReceiveBuyBannerSlot(cGamePacketReader& in, bool cards);

    static bool s_bRotationCardSendPacketFlag;  ///< a banner refresh was sent and not answered
    static uint64_t s_rotationCardSentTick;     ///< engine tick (ns) of that request
    static bool s_bTutorialSetFreeBtnFlag;      ///< the tutorial asked for the free buy button
    static bool s_bLuckyGachaResetRefused;      ///< the server refused a pack reset since the scene started
};
