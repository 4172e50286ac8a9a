// @file The defence popups and the rank-point protection notice.
#include "ingame/scene/popups/CDefencePopUps.h"

#include <string>

#include "core/cSoundManager.h"
#include "data/ClientLobbyRecords.h"
#include "data/cDataFileManager.h"
#include "host/engine/Actions.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/scene/popups/ChoiceCommon.h"
#include "ingame/scene/popups/PopupCommon.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7Sprite.h"
#include "ui/Q7String.h"

using namespace popupcommon;
using choicecommon::fieldText;

namespace {

// Offers to spend a kept card against a toll or an attack, and shows a separate notice on the
// result screen. Both initPopup methods store the card and block, load a scene and fill its
// placeholders; the shared OnCommand then sends the answer for the stored card and closes.
// SetChangeMapData finds its row through GetSubType, which returns that same card, so m_nCard has
// to be set before it runs. The notice is a plain layer that builds, answers and removes its own
// popup.
const char* const kNoticeFile = "spr/pop_notice_base.q7spr";
enum : int { kUseSound = 22, kSpaceMapKind = 1, kButtonSound = 7 };

/// The text control's text with one word replaced.
void replaceIn(CCQ7PopupX* popup, const char* control, const char* word, const std::string& value) {
    // Starts from the text the control holds now, so several words can be filled in one after
    // another. Once replaced, a word is gone and cannot be filled again.
    Q7String line(getText(popup, control).c_str());
    line.Replace(word, value.c_str());
    setText(popup, control, line.c_str());
}

}  // namespace

// ---- the base ----

void CUIChanceCardDefence::SetChangeMapData() {
    CUIPopUp::SetChangeMapData();
    if (!gDataFileMan || !m_pPopup) return;
    const _MAPCHANGE_DATA* row = gDataFileMan->GetMapChangeData(mapKind(), GetType(), GetSubType());
    if (!row) return;
    const std::string control = fieldText(row->strImageControl, sizeof(row->strImageControl));
    const std::string scene = fieldText(row->strImageMultiScene, sizeof(row->strImageMultiScene));
    if (!INGAME::DATA::IsValidSceneName(control.c_str()) && !INGAME::DATA::IsValidSceneName(scene.c_str())) return;
    if (auto* sprite = dynamic_cast<CCQ7Sprite*>(m_pPopup->getControl(control.c_str())))
        sprite->setMultiSceneWithName(scene.c_str(), true);
}

void CUIChanceCardDefence::OnCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    const bool use = is(name, "<btn>ok");
    // Any other command sends nothing and leaves the popup open.
    if (!use && !is(name, "<btn>cancel")) return;
    if (cMapBase* map = controller()) map->NET_KEEP_CHANCE_CARD_USE(0, nullptr, m_nCard, use);
    if (use)
        if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(kUseSound, false);
    PopupClose();
}

// ---- against a toll ----

bool CDepenceTollPopUp::initPopup(int card, int block, long long toll) {
    // Set before CreatePopup, so that GetSubType already names the right card from there on.
    m_nCard = card;
    m_nBlock = block;
    m_llToll = toll;
    if (!CreatePopup(kNoticeFile, "Defence_1", false)) return false;
    // Other cards keep the scene's own text.
    if (card == 20 || card == 26 || card == 17) replaceIn(m_pPopup, "<text>1", "##SERVICEFEE##", money(toll));
    // The halving drops an odd unit: a toll of 1001 gives 500.
    if (card == 20) replaceIn(m_pPopup, "<text>2", "##SERVICEFEE##", money(toll / 2));
    return true;
}

// ---- against an attack ----

const char* CDepenceAttackPopUp::effectKey(int attackKind, bool spaceMap) {
    // Kind 13 gives "s1198", or "sp_s1198" on the space map. Kinds without a case, such as 16,
    // give an empty string and never null, so the caller can test the first character.
    switch (attackKind) {
    case 11: return spaceMap ? "sp_s1194" : "s1194";
    case 12: return spaceMap ? "sp_s1196" : "s1196";
    case 13: return spaceMap ? "sp_s1198" : "s1198";
    case 14: return spaceMap ? "sp_s1200" : "s1200";
    case 15: return spaceMap ? "sp_s1202" : "s1202";
    case 18: return spaceMap ? "sp_s1208" : "s1208";
    case 19: return spaceMap ? "sp_s1210" : "s1210";
    default: return "";
    }
}

bool CDepenceAttackPopUp::initPopup(int card, int block, int attackKind) {
    m_nCard = card;
    m_nBlock = block;
    m_nAttackKind = attackKind;
    if (!CreatePopup(kNoticeFile, "Defence_2", false)) return false;
    const char* key = effectKey(attackKind, mapKind() == kSpaceMapKind);
    const std::string effect = *key ? text(key) : std::string();
    if (card == 16 || card == 17) {
        // The second call reads the text the first one wrote, so both words end up filled in the
        // same control.
        replaceIn(m_pPopup, "<text>1", "##BLOCK##", choicecommon::blockName(block));
        replaceIn(m_pPopup, "<text>1", "##EFFECT##", effect);
    }
    return true;
}

// ---- the rank-point protection notice ----

cDefenceRPConfirm* cDefenceRPConfirm::node() {
    return gfx::init_autorelease(new (std::nothrow) cDefenceRPConfirm(),
                                 [](cDefenceRPConfirm* layer) { return layer->init(); });
}

bool cDefenceRPConfirm::init() {
    if (!gfx::Layer::init()) return false;
    m_pPopup = CCQ7PopupX::simplePopup(kNoticeFile, "popRpDefence3_N", true, 1);
    if (!m_pPopup) return false;
    m_pPopup->setCommandTarget(this, &cDefenceRPConfirm::OnCommand);
    addChild(m_pPopup, 1);
    return true;
}

void cDefenceRPConfirm::OnCommand(gfx::Node*, void* command) {
    // Sounds for every command, also for a null or unknown one that closes nothing.
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(kButtonSound, false);
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    const std::string text = name;
    if (text == "<btn>closeBtn" || text == "<btn>ok") SetHideAction();
}

void cDefenceRPConfirm::SetHideAction() {
    gfx::RefPtr<cDefenceRPConfirm> keep(this);
    // Grows to 1.2 times the size in 0.2 s, shrinks to nothing in 0.1 s, hides, then removes the
    // layer. The null ends the argument list.
    runAction(gfx::Sequence::create(gfx::ScaleTo::create(0.2f, 1.2f), gfx::ScaleTo::create(0.1f, 0.0f),
                                    gfx::Hide::create(), gfx::CallFunc::create([this]() { destroy(); }), nullptr));
}

void cDefenceRPConfirm::destroy() {
    // Leaving the parent can drop the last other reference, so this one keeps the layer alive
    // until the method returns.
    gfx::RefPtr<cDefenceRPConfirm> keep(this);
    if (m_pPopup) {
        m_pPopup->removeFromParentAndCleanup(true);
        // Cleared so that a second call skips the popup and getPopup does not hand out a removed
        // one.
        m_pPopup = nullptr;
    }
    removeFromParentAndCleanup(true);
}
