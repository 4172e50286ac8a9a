// @file One block: its name, layer actions, recommendation marks, the chance-card icon, map-event items, skill-event
// layers, the home-skill box and the stop-skill check.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/ClientLobbyRecords.h"
#include "data/cDataFileManager.h"
#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/CSkillEventManager.h"
#include "rules/RulesTypes.h"
#include "story/STORYMODE.h"
#include "text/DataFileName.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7SpriteACT.h"

namespace {

// The first two tags carry no block index, so the board holds at most one mark of each kind and a
// new one replaces the old wherever it stood. Tags with "+ block index" give each block its own
// slot, e.g. block 7 keeps its chance icon under 6057 and its map item under 6107.
constexpr int kRecomTag = 5043;        // the recommendation mark (one on the board)
constexpr int kEasyRecomTag = 5044;    // the easy-mode mark (one on the board)
constexpr int kAttackRecomTag = 10001; // the attack target's mark
constexpr int kStopTag = 5900;         // + block index: the stop effect
constexpr int kChanceIconTag = 6050;   // + block index
constexpr int kMapEventTag = 6100;     // + block index
constexpr int kStopSkill = 709;
constexpr float kEasyRecomDelay = 1.5f;
constexpr const char* kRecomFile = "spr/Block_Recom.q7spr";
constexpr const char* kEasyRecomFile = "spr/Block_RecomEasymode.q7spr";
constexpr const char* kMapEventFile = "spr/map_event.q7spr";

// Reads a fixed-size char field that may be filled to its last byte without a terminator. strnlen
// stops at the first zero or at N, so a full 32-byte field gives 32 characters and never reads
// past the array.
template <size_t N>
std::string fieldText(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

// Prefers the global table manager and falls back to the singleton only while the global is null.
// Callers still check the result before using it.
const cDataFileManager* dataTables() { return gDataFileMan ? gDataFileMan : cDataFileManager::getInstance(); }

// Sets the text of a named control whichever of the two font classes it is. A layer of another
// type, a missing control or a control that is no font leaves everything unchanged.
void setControlText(gfx::Node* layer, const char* control, const std::string& text) {
    auto* ui = dynamic_cast<CCQ7UILayer*>(layer);
    gfx::Node* node = ui ? ui->getControl(control) : nullptr;
    if (auto* fontEx = dynamic_cast<CCQ7FontEx*>(node)) fontEx->setText(text.c_str());
    else if (auto* font = dynamic_cast<CCQ7Font*>(node)) font->setText(text.c_str());
}

}  // namespace

// --- the block's name ---

std::string CObjectBlock::getBlockNameKey() const {
    // The key is not a named member of the row: it starts 4 bytes into reserved0 and takes up to
    // 16 bytes. A change to the layout of stRgnBlockInfo must keep this offset valid.
    const stRgnBlockInfo* row = INGAME::DATA::GetStructRgnInfo(m_nBlockIndex);
    if (!row) return std::string();
    const char* key = reinterpret_cast<const char*>(row->reserved0 + 4);
    return std::string(key, strnlen(key, 16));
}

// Looks the key up in the string table. An empty key comes back as an empty name, and without a
// string table the raw key is returned so that the caller still has something to show.
std::string CObjectBlock::getBlockName() const {
    const std::string key = getBlockNameKey();
    if (key.empty()) return key;
    return gStrTable ? std::string(gStrTable->getText(key.c_str()).c_str()) : key;
}

// --- skill events ---

void CObjectBlock::skillEventNow(const stSKILLEVENT_PARAMS& params) {
    gfx::Node* board = getParent();
    if (!board) return;
    const std::string file = DataFileName(params.strSprFileName);
    const std::string name = fieldText(params.strEffectText);
    if (file.empty() || name.empty()) return;
    // Scenes are numbered from 1 while m_nSide counts from 0, so an effect named "Boom" on side 2
    // plays the scene "Boom_3".
    const std::string scene = name + "_" + std::to_string(m_nSide + 1);
    CCQ7AnimationUILayerEx* layer = CCQ7AnimationUILayerEx::createGameUI(file.c_str(), scene.c_str());
    if (!layer) return;
    layer->setVolatilize(true);
    // iValue3 picks the anchor: 0 is the block's origin, 1 its centre, and other values keep the
    // spot where a token stands.
    gfx::Vec2 at = getAnchors().tokenStand;
    if (params.iValue3 == 0) at = getBlockOriginByBoard();
    else if (params.iValue3 == 1) at = getBlockCenterByBoard(false);
    layer->setPosition(at);
    board->addChild(layer, m_nDepthBase + 9);
}

// --- the chance-card icon ---

void CObjectBlock::chanceCardIconNow(int icon) {
    gfx::Node* board = getParent();
    if (!board) return;
    // The old icon goes before the index is checked, so a negative icon serves as the call that
    // only clears it.
    board->removeChildByTag(m_nBlockIndex + kChanceIconTag);
    if (icon < 0) return;
    CCQ7SpriteACT* sprite = setWorldPosition(getEffectStartSpr("ChanceIcon", icon, -1));
    if (!sprite) return;
    // The icon's lifetime equals the length of its own animation, so no later call is needed to
    // take it down.
    sprite->timeToSayGoodbye(sprite->aniGetLength());
    board->addChild(sprite, m_nDepthBase + 9, m_nBlockIndex + kChanceIconTag);
}

// --- recommendation marks ---

void CObjectBlock::recomMarkNow(const std::string& scene, int tag) {
    gfx::Node* board = getParent();
    if (!board) return;
    // Removal is by tag on the board, not on this block, so the mark moves here from the block
    // that had it. It happens before the sprite is built: when the scene cannot be loaded, the old
    // mark is gone as well.
    board->removeChildByTag(tag);
    CCQ7SpriteACT* mark = CCQ7SpriteACT::spriteMultiSceneWithFile(kRecomFile, scene.c_str());
    if (!mark) return;
    mark->aniSetPlayLoop(true);
    mark->playAnimation();
    mark->setPosition(getBlockCenterByBoard(false));
    board->addChild(mark, m_nDepthBase + 9, tag);
}

void CObjectBlock::recomNow(int kind) { recomMarkNow("Recom_" + std::to_string(kind), kRecomTag); }

// Has a tag of its own, so the attack mark and a mark set by recomNow can stand on the board at
// the same time.
void CObjectBlock::attackRecomNow() { recomMarkNow("Recom_Attack", kAttackRecomTag); }

void CObjectBlock::easyRecomNow() {
    gfx::Node* board = getParent();
    if (!board) return;
    board->removeChildByTag(kEasyRecomTag);
    // Corners use picture 1, even sides picture 2 and odd sides picture 3; for example a
    // non-corner block on side 3 plays "RecomEasy_Block3".
    const int variant = isCornerIndex() ? 1 : m_nSide % 2 == 0 ? 2 : 3;
    const std::string scene = "RecomEasy_Block" + std::to_string(variant);
    CCQ7AnimationUILayerEx* mark = CCQ7AnimationUILayerEx::createGameUI(kEasyRecomFile, scene.c_str());
    if (!mark) return;
    mark->aniSetPlayLoop(true);
    mark->setPosition(getBlockOriginByBoard() + gfx::Vec2(0, 10));
    // The mark is added at once but stays hidden for 1.5 seconds. Because it already owns its tag,
    // removing the tag during the wait also cancels the late appearance.
    mark->setVisible(false);
    mark->runAction(gfx::Sequence::create(gfx::DelayTime::create(kEasyRecomDelay), gfx::Show::create(), nullptr));
    board->addChild(mark, m_nDepthBase + 9, kEasyRecomTag);
}

// --- map events ---

void CObjectBlock::mapEventItemNow(int serial) {
    gfx::Node* board = getParent();
    if (!board) return;
    // Clears both the picture and the remembered scene first, so each early return below leaves
    // the block without an item and mapEventGetItemNow has nothing to play.
    board->removeChildByTag(m_nBlockIndex + kMapEventTag);
    m_strMapEventScene.clear();
    const cDataFileManager* tables = dataTables();
    const _stMapEventInfo_effect* row = tables ? tables->GetMapEventInfoEffect(serial) : nullptr;
    if (!row) return;
    std::string picture;
    const sMapEventInfo& reward = m_mapEventInfo;
    // A currency reward wins over a stock reward when both are set. With neither, the picture
    // stays empty and nothing is shown.
    if (reward.stCurrency_reward.iCurrencyValue > 0)
        tables->GetMapEventInfoEffectCurrencyImg(picture, serial, reward.stCurrency_reward.iCurrencyType,
                                                 reward.stCurrency_reward.iCurrencyValue);
    else if (reward.stStock_reward.nItemnCount > 0)
        picture = fieldText(row->strItemBox);
    if (picture.empty()) return;
    CCQ7SpriteACT* item = CCQ7SpriteACT::spriteMultiSceneWithFile(kMapEventFile, (picture + "_idle").c_str());
    if (!item) return;
    item->aniSetPlayLoop(true);
    item->playAnimation();
    item->setPosition(getBlockCenterByBoard(false));
    board->addChild(item, m_nDepthBase + 9, m_nBlockIndex + kMapEventTag);
    // Stored only once the idle sprite is on the board. The base name is kept without "_idle"
    // because mapEventGetItemNow appends "_end" to it.
    m_strMapEventScene = picture;
}

void CObjectBlock::mapEventGetItemNow() {
    if (m_strMapEventScene.empty()) return;
    const std::string scene = m_strMapEventScene + "_end";
    // Forgets the scene before playing it, so a second pick-up call for the same item returns at
    // the top.
    m_strMapEventScene.clear();
    // The end effect is given the same tag as the idle item. When it cannot be played, the idle
    // item is removed by hand, or it would stay on a block whose item is already taken.
    if (!boardEffect(kMapEventFile, scene, getBlockCenterByBoard(false), m_nDepthBase + 9, m_nBlockIndex + kMapEventTag,
                     true)) {
        if (gfx::Node* board = getParent()) board->removeChildByTag(m_nBlockIndex + kMapEventTag);
    }
}

void CObjectBlock::mapEventLineItemNow(int amount) {
    gfx::Node* board = getParent();
    if (!board) return;
    const std::string scene = "Coinline_" + std::to_string(m_nSide + 1);
    CCQ7AnimationUILayerEx* line = CCQ7AnimationUILayerEx::createGameUI(kMapEventFile, scene.c_str());
    if (!line) return;
    // These lines carry no tag, so several can be on the board together; each is marked volatile
    // instead of being looked up and removed later.
    line->setVolatilize(true);
    setControlText(line, "<text>gold", cUtil::NumToMoney(amount, -1, "_"));
    line->setPosition(getAnchors().mapEvent);
    board->addChild(line, m_nDepthBase + 9);
}

// --- the home skill and the stop skill ---

void CObjectBlock::homeSkillEffectNow(int skill) {
    if (STORYMODE::GetSpecialModeType() == 3) return;
    const stMapRgnInfo* map = INGAME::DATA::GetMapRgnInfo();
    if (!map) return;
    const int posType = map->GetPosType(m_nBlockIndex);
    // Only position types 0 to 2 get the home-skill box, and a block that already has its landmark
    // gets none.
    if (posType < 0 || posType > 2 || IsStructBuild(&m_stStructInfo, PROPERTY_KIND_LANDMARK)) return;
    showTollBox(kTollBoxHomeSkill, skill, "Chance_2");
}

void CObjectBlock::stopCheckNow() {
    gfx::Node* board = getParent();
    if (!board) return;
    // One structure of the five kinds is enough. An owner flag without a structure does not count
    // and leaves the seat at -1 below.
    bool built = false;
    for (int kind : {PROPERTY_KIND_LAND, PROPERTY_KIND_VILLA, PROPERTY_KIND_BUILDING, PROPERTY_KIND_HOTEL,
                     PROPERTY_KIND_LANDMARK})
        built = built || IsStructBuild(&m_stStructInfo, kind);
    // The structure stores the server's player number, while skills are looked up by seat, so the
    // number is converted first. The seat is checked against 0 to 3 before GetApplySkill is asked.
    const int seat = built && m_stStructInfo.bOwnerFlag
                         ? cSingleton<cRoom>::sharedClass()->GetPNum_ByServPN(m_stStructInfo.OwnerServPNum)
                         : -1;
    const bool skill = seat >= 0 && seat <= 3 && cSingleton<cGlobal>::sharedClass()->GetApplySkill(kStopSkill, seat) > 0;
    if (!skill) {
        // A block that was sold or lost the skill drops the stop effect it showed.
        board->removeChildByTag(m_nBlockIndex + kStopTag);
        return;
    }
    // This check may run repeatedly, so the effect starts only when its tag is absent; otherwise
    // each run would start it again.
    if (!board->getChildByTag(m_nBlockIndex + kStopTag)) BLOCK_EFFECT_MAGIC_ITEM_ONE_MOMENT_STOP_START(0, this);
}
