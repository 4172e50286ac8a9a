// @file The character creation scene: intro, cards in, the token strip, the preview, naming and the creation answer.
#pragma once

#include <cstdint>
#include <vector>

#include "core/SceneFactory.h"
#include "core/cLifeToken.h"
#include "core/cSceneBase.h"
#include "rules/TarnelItemRecords.h"

class rotationTokenListScroll;

/// Scene SCENE_CHARCREATE: the layer of the engine scene that `scene()` makes, child tag 6. A tutorial script
/// drives its steps through refresh 47 and the commands the scene hands to the script manager.
///
/// Points of attention:
/// - Made once by the scene manager's registry and owned by its engine scene; main thread only.
/// - `setStep` does nothing when the step does not change; step 3 passes to 4 at once.
/// - The first-creation rows come shuffled from the item tables; the scene keeps their order.
class cCharacterCreateSceneV49 : public cSceneBase {
public:
    /// A card's place on the screen: its layer and its index there.
    struct layerobjindex {
        int32_t layerindex = 0;
        int32_t cardindex = 0;
    };
    ORVITH_SCENE_FACTORIES(cCharacterCreateSceneV49, SCENE_CHARCREATE);

    enum CCSStep {
        noneStep = 0,
        Intro = 1,
        CardIn = 2,
        CardSelect = 3,
        CardSelect2 = 4,
        CardSelected = 5,
        wait4ServerConfirm = 6,
        Success_CreatedToken = 7,
        MaxState = 8,
    };

    static constexpr int kTagAnimation = 20;      ///< the intro / card-in animation
    static constexpr int kTagCardItem = 100;      ///< a card of the card-in animation
    static constexpr int kTagFade = 100000;       ///< the closing fade
    static constexpr int kTagTokenPopup = 21;     ///< the preview popup
    static constexpr int kTagNameInput = 125;     ///< the nickname input
    static constexpr int kTagNameConfirm = 126;   ///< the nickname confirmation
    static constexpr int kTagMessageBox = 499;    ///< the result-code box
    static constexpr int kRefreshScript = 47;     ///< the script's refresh signal
    static constexpr int kCreated = 100;          ///< 16012 result of a created character

    bool init() override;
    void onEnter() override;
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    void StartScene() override;
    void EndScene() override;
    bool onPadKeyState(int key, bool pressed, float dt) override;
    void OnReceive(char* message, int id, int length) override;
    void ChangeBGM() override;
    void refresh(eVantorDataType kind, void* data) override;

    CCSStep getStep() const { return m_step; }
    void setStep(int step);
    void onAnimationEnd_cardin();
    void onIDLE();
    /// Step 4 only: the preview popup (tag 21) for the row replaces any open one.
    void onSeletectTokenFromList(const _FIRST_CREATE_CARD_INFO& card);
    /// The nickname confirmation sent 9008: wait for the answer.
    void SendCreateCharacter();
    void RetryCreateNickName();
    /// The tutorial manager's Back key (code 6): closes the first open popup of 31, 125, 126, 507, 21, or asks
    /// whether to leave.
    void onBackKeyFromScript(int key);
    void onCloseScript();
    void onGo2NextScene();
    /// Puts a card of each first-creation row, in order, into "<_layer>card05", "<_layer>card06" ... of the
    /// layer, up to the first missing one.
    void setup_cardin(gfx::Node* layer);

    rotationTokenListScroll* getTokenList() const { return m_tokenList; }
    /// The first-creation rows, in the tables' order.
    static std::vector<_FIRST_CREATE_CARD_INFO> firstCreateRows();

protected:
    cCharacterCreateSceneV49() = default;

private:
    cLifeToken m_life;  ///< ends the callbacks handed to what may outlive this
    void onRetryAnswer(gfx::Node* sender, void* command);
    gfx::Node* animationLayer() const;
    void dropTokenList();
    /// The chosen token's item id when its item row exists, else -1.
    int chosenItem() const;

    CCSStep m_step = noneStep;
    rotationTokenListScroll* m_tokenList = nullptr;  ///< child at z 1; null before step 3
};
