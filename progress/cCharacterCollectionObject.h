// @file A character token standing in the character box: appearing, level effect, headlight, focus and dimming.
#pragma once

#include <cstdint>
#include <string>

#include "progress/cCollectionObserver.h"
#include "progress/cLandmarkCollectionObject.h"
#include "ui/CCQ7UILayerEx.h"
#include "ui/create_func.h"

class CCQ7CharacterToken;

/// The token object's state beyond the landmark ones: its card's level changed.
constexpr int eCollectionObjectState_LevelUp = 3;

/// One set card of a character collection as a token in its place of the case ("spr/achievements.q7spr"
/// "collection_object_btn"); node tag 10003.
///
/// Made by `create_func<cCharacterCollectionObject>::create(host, group, card, state)`, which adds it to the host
/// (its place layer); owned by the host; registered with the collection scene as an observer.
///
/// Points of attention:
/// - A card the player does not own shows no token; every step that needs the token then does nothing.
class cCharacterCollectionObject : public CCQ7UILayerEx, public cObserverInterface,
                                   public create_func<cCharacterCollectionObject> {
public:
    static constexpr int kTag = 10003;
    static constexpr int kTagHeadLight = 10005;
    static constexpr uint8_t kDimOpacity = 64;
    static constexpr float kAppearEarly = 0.8f;

    bool init(gfx::Node* host, int group, int card, int state);
    using CCQ7UILayerEx::init;

    void updateInfo(int state);
    void updateEffect();
    void setState(int state) { m_eState = state; }
    void setHeadLight(bool on);
    void setFocus(int card, bool reset);
    void setBalloon();
    void OnCommand(gfx::Node* node, void* command);
    void onNotify(int event, gfx::Node* sender) override;
    void onExit() override;

    int getState() const { return m_eState; }
    /// The card's item id (cards are named by item id here).
    int getCardUID() const { return m_nCardItemID; }
    CCQ7CharacterToken* getToken() const { return m_pToken; }

protected:
    template <class T>
    friend struct create_func;
    cCharacterCollectionObject() = default;

private:
    /// The collection row's effect file and the named effect scene of it ("" when the row is missing).
    bool effectNames(int which, std::string* file, std::string* scene) const;
    /// A new token of the card at its owned level in the layer; null when not owned.
    CCQ7CharacterToken* makeToken(gfx::Node* layer) const;

    CCQ7CharacterToken* m_pToken = nullptr;  ///< a child of the host
    gfx::Node* m_pHostLayer = nullptr;       ///< the place layer (owns this object)
    int m_iGroupIndex = 0;
    int m_nCardItemID = 0;
    int m_eState = eCollectionObjectState_Normal;
    float m_fTokenScale = 1.0f;  ///< the token's own scale, read after it is made
};
