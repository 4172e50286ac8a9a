// @file Helpers shared by the accessory inventory and its popups.
#include "items/cMyItemAccShared.h"

#include <cstring>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/ClientItemRecords.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "progress/cNotice.h"
#include "script/CScriptMgr.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7UILayer.h"

namespace accshared {

// Supplies the small helpers that accessory screens share, from null-tolerant lookups up to
// finished skill texts and the stack gauge. Singletons are fetched anew in each call, and nothing
// is cached here. Skill texts build in layers: Text() gives the template, ValueText() fills the
// values, and DetailText() adds the limit and growth. DrawStackGauge() joins GaugeText() and
// GaugeRatio() into one bar. Button commands enter through TakeCommand(), which applies the delay
// before PassCommand() plays the sound and informs the scripts.
std::string Text(const std::string& key) {
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    return table ? std::string(table->getText(key.c_str()).c_str()) : key;
}

// strnlen bounds the read, since a completely filled field may have no zero byte: four letters in
// a four-byte field give all four.
std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

cInventory* Inventory() {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global ? global->getInventory() : nullptr;
}

// The current scene is tested before its popup layer is requested, so a moment without a scene
// gives null.
cUiPopupLayer* PopupLayer() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes && scenes->getCurScene() ? scenes->getCurScenePopupLayer() : nullptr;
}

// Both ends count: 1 and 711 pass, 0 and 712 fail. A row whose second type is 0 therefore has no
// second value to fill in.
bool ValidType(int type) { return type >= 1 && type <= 711; }

void Show(CCQ7UILayer* layer, const char* track, bool visible) {
    if (gfx::Node* node = layer ? layer->getControl(track) : nullptr) node->setVisible(visible);
}

void SetText(CCQ7UILayer* layer, const char* track, const std::string& text) {
    if (CCQ7Font* font = layer ? layer->getControlAsCCQ7Font(track) : nullptr) font->setText(text.c_str());
}

void Loop(CCQ7UILayer* layer, const char* track) {
    CCQ7Sprite* sprite = layer ? layer->getControlAsCCQ7Sprite(track) : nullptr;
    if (!sprite) return;
    sprite->aniSetPlayLoop(true);
    sprite->playAnimation();
    sprite->setVisible(true);
}

void Sound(int sound) { cSingleton<cSoundManager>::sharedClass()->PlaySE(sound, false); }

// Zero or a negative sound id plays nothing, but the command name still goes to the scripts.
void PassCommand(const std::string& name, int sound) {
    if (sound > 0) Sound(sound);
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name.c_str());
}

bool TakeCommand(const std::string& name, int sound) {
    // A true result means the delay is still running, so a second tap 0.2 s after an accepted one
    // is dropped without sound or script call. Callers using this tag share the delay.
    if (cUtil::CheckAndSetCommandDelay(0.3f, nullptr, kCommandDelayTag)) return false;
    PassCommand(name, sound);
    return true;
}

void Notice(const std::string& key) { cNotice::showNoticeToSceneCenter(Text(key).c_str(), 4.5f); }

bool ClientInfo(int skillUid, stLUCKY_ITEM_CLIENT_INFO& out) {
    // Zeroed first, so a failed lookup leaves no stale fields in the caller's record. This
    // requires the struct to stay plain data.
    std::memset(&out, 0, sizeof(out));
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    return tables && tables->GetLuckyItemClientInfo(skillUid, &out);
}

void PutIcon(gfx::Node* host, const stLUCKY_ITEM_CLIENT_INFO& client) {
    if (!host) return;
    // Old children go before the new icon is loaded, so an icon that fails to load leaves the host
    // empty.
    host->removeAllChildren();
    if (CCQ7Sprite* icon = CCQ7Sprite::spriteMultiSceneWithFile(kIconFile, Field(client.cIconSceneName).c_str()))
        host->addChild(icon);
}

namespace {

/// The main and second values shown for the skill.
void Values(int skillUid, int level, bool owned, const SKILL_UID_INFO& row, int& first, int& second) {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    // Level matters only in this branch. Without ownership or the global object, the row's own
    // values are used.
    if (owned && global) {
        first = global->GetSkillValue(skillUid, level, 0);
        second = global->GetSkillValue(skillUid, level, 1);
    } else {
        first = row.skillDetail[0].skillValue;
        second = row.skillDetail[1].skillValue;
    }
}

}  // namespace

std::string ValueText(const std::string& key, int skillUid, int level, bool owned, const SKILL_UID_INFO& row) {
    int first = 0;
    int second = 0;
    Values(skillUid, level, owned, row, first, second);
    std::string text = Text(key);
    STRINGUTIL::replace(text, "##VALUE##", cUtil::NumToString(first, -1, ""));
    // With an invalid second type the "##VALUE2##" mark is left in place, so such keys need a
    // template without it.
    if (ValidType(row.skillDetail[1].skillType))
        STRINGUTIL::replace(text, "##VALUE2##", cUtil::NumToString(second, -1, ""));
    return text;
}

std::string DetailText(const std::string& key, int skillUid, int level, bool owned, const SKILL_UID_INFO& row) {
    std::string text = ValueText(key, skillUid, level, owned, row);
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    // Limit and growth follow the same choice as the values: live figures for an owned skill, row
    // figures otherwise.
    const int limit = owned && global ? global->GetSkillLimitCount(skillUid, level) : row.skillactivecount_Max;
    const int grow = owned && global ? global->GetSkillGrowValue(skillUid) : row.growValue;
    STRINGUTIL::replace(text, "##LIMITTIME##", cUtil::NumToString(limit, -1, ""));
    STRINGUTIL::replace(text, "##GROWUP##", cUtil::NumToString(grow, -1, ""));
    return text;
}

float GaugeRatio(int64_t held, int needed) {
    // Zero needed counts as full and avoids the division. The ratio is not capped here: 5 of 20
    // gives 0.25, 30 of 20 gives 1.5.
    return needed == 0 ? 1.0f : static_cast<float>(static_cast<double>(held) / needed);
}

std::string GaugeText(int64_t held, int needed, bool belowMax) {
    std::string text = Text(belowMax ? "mgi2444" : "mgi2445");
    STRINGUTIL::replace(text, "##ITEMSTACKNUM##", cUtil::NumToString(held, -1, ""));
    if (belowMax) STRINGUTIL::replace(text, "##UPGRADENUM##", cUtil::NumToString(needed, -1, ""));
    return text;
}

void DrawStackGauge(CCQ7UILayer* layer, const OWNED_SKILL_INFO& record, int needed, int maxLevel, const char* scene,
                    const GaugeTracks& tracks) {
    if (!layer) return;
    // The comparison is strict: with a maximum of 5, level 4 still shows the needed count, while
    // level 5 switches to the text with the held count alone.
    const bool belowMax = record.enchantNum < maxLevel;
    const std::string text = GaugeText(record.nCount, needed, belowMax);
    gfx::Node* gauge = layer->getControl(tracks.layer);
    if (gauge)
        cUtil::SetTokenGuage(gauge, "spr/gauge01.q7spr", scene, layer->getControlAsCCQ7Font(tracks.text), 0.0f,
                             GaugeRatio(record.nCount, needed), text.c_str(), belowMax, false, 0.2f, false);
    cUtil::setMyItemAccGaugeEft(layer->getControl(tracks.blue), layer->getControlAsCCQ7Sprite(tracks.green),
                                record.ownedSkillUID, gauge, "Card_gauge_s_u_eft", -1);
}

}  // namespace accshared
