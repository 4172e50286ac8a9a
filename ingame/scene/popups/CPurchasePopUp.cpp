// @file The purchase popups: a city with its structures, the landmark, and a tour or beach block.
#include "ingame/scene/popups/CPurchasePopUp.h"

#include <cstdio>
#include <string>

#include "core/cGlobal.h"
#include "data/ClientLobbyRecords.h"
#include "data/cDataFileManager.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "ingame/board/BoardImages.h"
#include "ingame/board/BoardReceipt.h"
#include "ingame/board/CObjectBlock.h"
#include "ingame/board/CObjectBoard.h"
#include "ingame/board/CObjectPlayer.h"
#include "ingame/board/INGAME_DATA.h"
#include "ingame/controller/cMapBase.h"
#include "ingame/scene/popups/PopupCommon.h"
#include "rules/CRgnInfo.h"
#include "rules/RulesTypes.h"
#include "script/CScriptMgr.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "ui/CCQ7PopupX.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/Q7String.h"

using namespace popupcommon;

// Runs three purchase popups from opening to answer: each fills its layout with prices and tolls,
// then turns the OK or cancel button into one NET_CHANGE_STRUCT call on the map controller and
// closes. The city popup keeps a state per kind plus the money still free. Opening sets both, each
// tap on a structure changes them, and the controls and totals are then redrawn from them. The
// landmark and tour popups have nothing to toggle, so they compute their figures once on opening.
// The flag below is static, so it applies to every city popup opened or toggled while it is set.
bool CPurchasePopUp::disableAutoCheck = false;

namespace {

const char* const kBaseFile = "spr/pop_buy_infor_base.q7spr";
const char* const kPictureFile = "spr/pop_buy_infor.q7spr";
// Row order is the property kind: index 0 to 3 here must match land, villa, building and hotel in
// the state arrays, the image names and the cells sent.
const char* const kRowNames[4] = {"land", "villa", "building", "hotel"};
// The methods below address these controls by literal index, for example 0 for the button, 6 and 7
// for the two cost texts and 13 for the turn text. Inserting an entry in the middle shifts them
// all, and clearPropertyCtrl relies on everything from index 3 on being an optional label.
const char* const kControlPatterns[CPurchasePopUp::kControls] = {
    "<btn>%s",           "<_scene>%s_bg",        "<_layer>%s_image",        "<_scene>%s_text_bg",
    "<_text>%s_text_built", "<_text>%s_text_essential", "<_text>%s_cost",  "<_text>%s_disable_cost",
    "<_scene>%s_disable_cover", "<_scene>%s_disable", "<_text>%s_disable_money", "<_scene>%s_limit1",
    "<_scene>%s_limit2", "<_text>%s_disable_turn"};
const char* const kEnabledImages[4] = {"Land_N", "Villa_N", "Building_N", "Hotel_N"};
const char* const kDisabledImages[4] = {"Land_D", "Villa_D", "Building_D", "Hotel_D"};
// The picture tag lets setImage find the sprite it added earlier.
enum : int { kPictureTag = 99, kAutoCancelEffect = 1003, kNothingToBuyAlarm = 42 };

/// The buyer's completed laps (kept on its token).
int completedLaps(int seat) {
    // A seat outside 0 to 3 or a missing token counts as no laps, so each unbuilt kind with a lap
    // limit above zero ends up locked.
    CObjectPlayer* token = seat >= 0 && seat < 4 ? g_pObjPlayer[seat] : nullptr;
    return token ? token->getLapCount() : 0;
}

/// "<text>tolls": the money left after the price (both tokens of the text), hidden in easy-build mode.
void showMoneyLeft(CCQ7PopupX* popup, const char* control, int64_t left) {
    Q7String line(text("mgi1545").c_str());
    line.Replace("##REMAININGCOIN##", money(left).c_str());
    line.Replace("##MYGOLD##", money(left).c_str());
    setText(popup, control, line.c_str());
    show(popup, control, !easyBuild());
}

/// The real toll of a structure record of the block (0 without tables).
int64_t tollOf(int block, const stSTRUCT_INFO& record) {
    // The record need not be the block's current state: callers also pass a copy with planned
    // structures added to preview the toll after buying.
    CRgnInfo* tables = rules();
    return tables ? tables->GetRealTollPrice(mapKind(), seed(), block, &record, 0) : 0;
}

/// The construction price of the cells for the seat's discount (0 without tables).
int64_t conPriceOf(int block, const stSTRUCT_CELL& cells, int seat) {
    CRgnInfo* tables = rules();
    if (!tables) return 0;
    // Only the cells are filled in and the rest of the record stays zero. The ability value is in
    // thousandths, so 50 is passed on as 0.05.
    stSTRUCT_INFO record{};
    record.stStruct = cells;
    int64_t unused = 0;
    return tables->GetRealConPrice(mapKind(), seed(), block, &record, &unused, ability(4, seat) / 1000.0, false);
}

// Sends the buyer's decision; declining is buy = false with empty cells. Without a map controller
// nothing is sent, yet the button handlers still close the popup.
void answer(int block, bool buy, const stSTRUCT_CELL& cells, int delayMs = 0) {
    if (cMapBase* map = controller()) map->NET_CHANGE_STRUCT(delayMs, nullptr, block, buy, cells);
}

// Called before the popup acts on a command, so the tutorial hears of a cancel even when the popup
// then ignores it.
void handToTutorial(const char* command) {
    if (CScriptMgr* tutorial = CScriptMgr::getInstance()) tutorial->onCommand(command);
}

}  // namespace

// ---- the city purchase ----

bool CPurchasePopUp::initPopup(int block) {
    // Builds the names once per popup, for example "<btn>%s" with villa gives "<btn>villa".
    // OnCommand later compares incoming commands with these same strings.
    for (int kind = 0; kind < 4; ++kind)
        for (int i = 0; i < kControls; ++i) {
            std::string name = kControlPatterns[i];
            STRINGUTIL::replace(name, "%s", kRowNames[kind]);
            m_strCtrl[kind][i] = name;
        }
    m_nBlock = block;
    // This return also guards the direct uses of m_pPopup below. No answer has been sent at this
    // point.
    if (!CreatePopup(kBaseFile, "popBuyCity", false)) return false;
    SetBlockToViewAction(block);
    SetCityInfo(block);
    // Must be set before initAllPropertyState, which deducts each pre-chosen kind from it.
    m_llRemainMoney = myMoney();
    for (int kind = 0; kind < 4; ++kind) {
        if (gfx::Node* button = m_pPopup->getControl(m_strCtrl[kind][0].c_str())) button->setColor(gfx::Color3B::WHITE);
        // A negative order draws the background beneath its siblings, so it does not cover the
        // row's texts and picture.
        if (gfx::Node* bg = m_pPopup->getControl(m_strCtrl[kind][1].c_str()))
            if (bg->getParent()) bg->getParent()->reorderChild(bg, -1);
    }
    // The states must exist before the controls are drawn from them.
    initAllPropertyState();
    updateAllPropertyCtrl();
    // A total of zero normally means that each kind is built, locked or too expensive. The
    // purchase is then declined on the buyer's behalf and the alarm is raised on the block, if it
    // exists.
    if (getRealBuyPrice() <= 0) {
        sendCancel(true);
        if (CObjectBlock* target = popupcommon::block(block)) target->BLOCK_ALARM(0, nullptr, kNothingToBuyAlarm, 4000);
        return false;
    }
    updatePrice();
    UpdateStructName();
    return true;
}

// Price for this seat, used for affordability and the running balance. A missing block yields 0,
// which leads initPopup to the automatic cancel unless selectable kinds add to the total.
int64_t CPurchasePopUp::realPrice(enPROPERTY_KIND kind) const {
    CObjectBlock* target = popupcommon::block(m_nBlock);
    return target ? target->getRealStructPrice(kind, m_nSeat) : 0;
}

// The tests run by priority: built, then lap limit, then money, so a locked kind shows its missing
// laps even when it is also unaffordable.
void CPurchasePopUp::initPropertyState(enPROPERTY_KIND kind) {
    CRgnInfo* tables = rules();
    // Without rules tables the limit is 0 and no kind is locked by laps.
    m_nBuildLimit[kind] = tables ? tables->GetLimitBuild(mapKind(), kind) : 0;
    CObjectBlock* target = popupcommon::block(m_nBlock);
    int& state = m_nPropertyState[kind];
    const int64_t price = realPrice(kind);
    if (target && target->getStructInfo().stStruct.cCell[kind] == 1)
        state = kBuilt;
    else if (completedLaps(m_nSeat) < m_nBuildLimit[kind])
        state = kLocked;
    else if (m_llRemainMoney < price)
        state = kNoMoney;
    else if (disableAutoCheck && kind != PROPERTY_KIND_LAND)
        state = kSelectable;
    else {
        state = kChosen;
        // The price is reserved at once, so later kinds see only what is left. With 100 in hand
        // and prices 40, 50, 30 and 10, land and villa leave 10, building is refused, and hotel is
        // still chosen because an exact match is enough.
        m_llRemainMoney = SaturatingSub(m_llRemainMoney, price);
    }
}

void CPurchasePopUp::initAllPropertyState() {
    // The ascending order decides who gets the money first: land, then villa, building and hotel.
    for (int kind = 0; kind < 4; ++kind) initPropertyState(static_cast<enPROPERTY_KIND>(kind));
}

void CPurchasePopUp::changePropertyState(enPROPERTY_KIND kind) {
    // Keeps the index inside the four-element arrays; the landmark kind is not handled here.
    if (kind < PROPERTY_KIND_LAND || kind > PROPERTY_KIND_HOTEL) return;
    int& state = m_nPropertyState[kind];
    // Only selectable and chosen kinds toggle. Built, locked and unaffordable ones fall through
    // with the balance unchanged.
    if (state == kSelectable) {
        state = kChosen;
        m_llRemainMoney = SaturatingSub(m_llRemainMoney, realPrice(kind));
    } else if (state == kChosen) {
        state = kSelectable;
        m_llRemainMoney = SaturatingAdd(m_llRemainMoney, realPrice(kind));
    }
    // Rechecks the kinds that are not chosen against the new balance. With 10 left, dropping a
    // villa of 50 gives 60, so a building of 30 goes from unaffordable to selectable, but it is
    // not chosen by itself. Built, locked and chosen kinds keep their state.
    for (int other = 0; other < 4; ++other) {
        int& s = m_nPropertyState[other];
        if (s == kSelectable || s == kNoMoney)
            s = m_llRemainMoney < realPrice(static_cast<enPROPERTY_KIND>(other)) ? kNoMoney : kSelectable;
    }
}

// initPopup only compares this sum with zero. The extra 1 per selectable kind keeps the popup open
// when land is already built and nothing is pre-chosen: three selectable structures give 3. While
// the flag is set, the result is therefore not a price to display.
int64_t CPurchasePopUp::getRealBuyPrice() const {
    int64_t total = 0;
    for (int kind = 0; kind < 4; ++kind) {
        if (m_nPropertyState[kind] == kChosen) total = SaturatingAdd(total, realPrice(static_cast<enPROPERTY_KIND>(kind)));
        else if (disableAutoCheck && m_nPropertyState[kind] == kSelectable) total = SaturatingAdd(total, 1);
    }
    return total;
}

void CPurchasePopUp::showControl(enPROPERTY_KIND kind, int index, bool visible) {
    show(m_pPopup, m_strCtrl[kind][index].c_str(), visible);
}

// Hides the labels left by the previous state; each layout method calls it first and then shows
// only its own. Indices 0 to 2 are left alone because every layout sets the button, background and
// picture anew.
void CPurchasePopUp::clearPropertyCtrl(enPROPERTY_KIND kind) {
    for (int i = 3; i < kControls; ++i) showControl(kind, i, false);
}

void CPurchasePopUp::setEnableButton(enPROPERTY_KIND kind) { setEnabled(m_pPopup, m_strCtrl[kind][0].c_str(), true); }
void CPurchasePopUp::setDisableButton(enPROPERTY_KIND kind) {
    setEnabled(m_pPopup, m_strCtrl[kind][0].c_str(), false);
}

// Switches the scene of the existing sprite. A missing control, or one of another type, is
// skipped.
void CPurchasePopUp::setBackground(enPROPERTY_KIND kind, const char* scene) {
    if (auto* bg = m_pPopup ? dynamic_cast<CCQ7Sprite*>(m_pPopup->getControl(m_strCtrl[kind][1].c_str())) : nullptr)
        bg->setMultiScene(bg->getMultiSceneNo(scene));
}

void CPurchasePopUp::setNormalBG(enPROPERTY_KIND kind) {
    // The check backgrounds are used under the same condition that enables the button, so a row
    // that cannot be toggled does not look as if it could.
    const bool plain = kind == PROPERTY_KIND_LAND || easyBuild();
    setBackground(kind, plain ? "BuyCity_BG_Normal" : "BuyCity_BG_Check_Normal");
}
void CPurchasePopUp::setSelectedBG(enPROPERTY_KIND kind) {
    const bool plain = kind == PROPERTY_KIND_LAND || easyBuild();
    setBackground(kind, plain ? "BuyCity_BG_Normal" : "BuyCity_BG_Check_Select");
}
void CPurchasePopUp::setDisableBG(enPROPERTY_KIND kind) { setBackground(kind, "BuyCity_BG_Disable"); }

const char* CPurchasePopUp::getEnableImageName(enPROPERTY_KIND kind) { return kEnabledImages[kind]; }
const char* CPurchasePopUp::getDisableImageName(enPROPERTY_KIND kind) { return kDisabledImages[kind]; }

void CPurchasePopUp::setImage(enPROPERTY_KIND kind, const char* scene) {
    gfx::Node* layer = m_pPopup ? m_pPopup->getControl(m_strCtrl[kind][2].c_str()) : nullptr;
    if (!layer) return;
    // Redrawing after a tap reuses the tagged sprite; adding a new one each time would pile up
    // pictures in the layer.
    if (auto* picture = dynamic_cast<CCQ7Sprite*>(layer->getChildByTag(kPictureTag))) {
        picture->setMultiScene(picture->getMultiSceneNo(scene));
        return;
    }
    CCQ7SpriteACT* picture = CCQ7SpriteACT::spriteMultiSceneWithFile(kPictureFile, scene);
    // Falls back to the base file when the picture file cannot supply the sprite; if both fail,
    // the layer stays empty.
    if (!picture) picture = CCQ7SpriteACT::spriteMultiSceneWithFile(kBaseFile, scene);
    if (!picture) return;
    const gfx::Size size = layer->getContentSize();
    picture->setPosition(gfx::Vec2(size.width * 0.5f, size.height * 0.5f));
    layer->addChild(picture, 0, kPictureTag);
}

void CPurchasePopUp::setEnableImage(enPROPERTY_KIND kind) { setImage(kind, getEnableImageName(kind)); }
void CPurchasePopUp::setDisableImage(enPROPERTY_KIND kind) { setImage(kind, getDisableImageName(kind)); }

// Shows the block's default price, not the seat's real price, so the row figures need not add up
// to the total below them.
void CPurchasePopUp::setCost(enPROPERTY_KIND kind, int index) {
    CObjectBlock* target = popupcommon::block(m_nBlock);
    showControl(kind, index, true);
    setText(m_pPopup, m_strCtrl[kind][index].c_str(), money(target ? target->getDefaultStructPrice(kind) : 0));
}
// Indices 6 and 7 are the normal and the disabled version of the same cost; hiding one before
// showing the other keeps them from overlapping.
void CPurchasePopUp::setEnableCost(enPROPERTY_KIND kind) {
    showControl(kind, 7, false);
    setCost(kind, 6);
}
void CPurchasePopUp::setDisableCost(enPROPERTY_KIND kind) {
    showControl(kind, 6, false);
    setCost(kind, 7);
}

void CPurchasePopUp::setNormalPropertyCtrl(enPROPERTY_KIND kind) {
    clearPropertyCtrl(kind);
    // In easy-build mode the structures cannot be toggled by hand, and land cannot in either mode.
    if (kind == PROPERTY_KIND_LAND || easyBuild()) setDisableButton(kind);
    else setEnableButton(kind);
    setNormalBG(kind);
    setEnableImage(kind);
    setEnableCost(kind);
}

void CPurchasePopUp::setSelectedPropertyCtrl(enPROPERTY_KIND kind) {
    clearPropertyCtrl(kind);
    if (kind == PROPERTY_KIND_LAND || easyBuild()) setDisableButton(kind);
    else setEnableButton(kind);
    setSelectedBG(kind);
    setEnableImage(kind);
    setEnableCost(kind);
    // Chosen land carries the "essential" label with its backing, which tells the buyer why its
    // button is disabled.
    if (kind == PROPERTY_KIND_LAND) {
        showControl(kind, 3, true);
        showControl(kind, 5, true);
    }
}

void CPurchasePopUp::setDisableCostPropertyCtrl(enPROPERTY_KIND kind) {
    clearPropertyCtrl(kind);
    setDisableButton(kind);
    setDisableBG(kind);
    setDisableImage(kind);
    setDisableCost(kind);
    // Cover, disabled mark and the money text together show that the price is the obstacle.
    for (int i : {8, 9, 10}) showControl(kind, i, true);
}

void CPurchasePopUp::setDisableBuiltPropertyCtrl(enPROPERTY_KIND kind) {
    clearPropertyCtrl(kind);
    setDisableButton(kind);
    // A built kind keeps the normal background, unlike a locked or unaffordable one, and is marked
    // by the "built" label and the disabled picture.
    setBackground(kind, "BuyCity_BG_Normal");
    setDisableImage(kind);
    setDisableCost(kind);
    showControl(kind, 3, true);
    showControl(kind, 4, true);
}

void CPurchasePopUp::setDisableLimitPropertyCtrl(enPROPERTY_KIND kind, int missingLaps) {
    clearPropertyCtrl(kind);
    setDisableButton(kind);
    setDisableBG(kind);
    setDisableImage(kind);
    setDisableCost(kind);
    showControl(kind, 8, true);
    // One or two missing laps have their own scenes; any other number uses the general disabled
    // mark. With a limit of 3 and 1 completed lap, 2 are missing, so index 12 is shown and the
    // text gets "2".
    showControl(kind, missingLaps == 1 ? 11 : missingLaps == 2 ? 12 : 9, true);
    const char* turn = m_strCtrl[kind][13].c_str();
    // The control's own text is the template. The first pass uses up the token, so later redraws
    // leave the number as first written.
    Q7String line(getText(m_pPopup, turn).c_str());
    line.Replace("##TURN##", std::to_string(missingLaps).c_str());
    setText(m_pPopup, turn, line.c_str());
    showControl(kind, 13, true);
}

void CPurchasePopUp::updatePropertyCtrl(enPROPERTY_KIND kind) {
    switch (m_nPropertyState[kind]) {
        case kSelectable: setNormalPropertyCtrl(kind); break;
        case kChosen: setSelectedPropertyCtrl(kind); break;
        case kNoMoney: setDisableCostPropertyCtrl(kind); break;
        case kBuilt: setDisableBuiltPropertyCtrl(kind); break;
        // The state is locked only if the laps were below the limit, so the difference is positive
        // while the lap count stands.
        case kLocked: setDisableLimitPropertyCtrl(kind, SaturatingSub32(m_nBuildLimit[kind], completedLaps(m_nSeat))); break;
        default: break;
    }
}

void CPurchasePopUp::updateAllPropertyCtrl() {
    for (int kind = 0; kind < 4; ++kind) updatePropertyCtrl(static_cast<enPROPERTY_KIND>(kind));
}

void CPurchasePopUp::updatePrice() {
    stSTRUCT_CELL chosen{};
    // Only newly chosen kinds are priced. Those already built stay 0 here and come in through the
    // block's record further down.
    for (int kind = 0; kind < 4; ++kind) chosen.cCell[kind] = m_nPropertyState[kind] == kChosen ? 1 : 0;
    // The displayed total is priced by the rules tables for all chosen cells together, not taken
    // from m_llRemainMoney or getRealBuyPrice.
    const int64_t total = conPriceOf(m_nBlock, chosen, m_nSeat);
    showMoneyLeft(m_pPopup, "<text>tolls", SaturatingSub(myMoney(), total));
    setText(m_pPopup, "<_text>buyCost", money(total));
    CObjectBlock* target = popupcommon::block(m_nBlock);
    const stSTRUCT_INFO now = target ? target->getStructInfo() : stSTRUCT_INFO{};
    setText(m_pPopup, "<text>cost2", money(tollOf(m_nBlock, now)));
    // Starts from the current record so that existing structures count in the toll preview. With
    // land built and a villa chosen, the second toll is for land and villa.
    stSTRUCT_INFO after = now;
    for (int kind = 0; kind < 4; ++kind)
        if (chosen.cCell[kind]) after.stStruct.cCell[kind] = 1;
    setText(m_pPopup, "<text>cost3", money(tollOf(m_nBlock, after)));
    setStateExplain(after);
}

void CPurchasePopUp::setStateExplain(const stSTRUCT_INFO& after) {
    CObjectBlock* target = popupcommon::block(m_nBlock);
    // With the landmark standing, the explanation keeps its present text.
    if (target && target->getStructInfo().stStruct.cCell[PROPERTY_KIND_LANDMARK] == 1) return;
    // The landmark test looks at the block as it would be after the purchase, so the hint changes
    // as structures are ticked. The owner flag is read from the block as it is now.
    const char* key = IsPossibleBuildLandMark(&after) ? "mg4300"
                      : target && target->getStructInfo().bOwnerFlag ? "mg4299"
                                                                     : "mg4298";
    setText(m_pPopup, "<text>exp", text(key));
}

void CPurchasePopUp::UpdateStructName() {
    const _MAPINFO_DATA* row = gDataFileMan ? gDataFileMan->GetMapInfoData(mapKind()) : nullptr;
    if (!row) return;
    const std::pair<const char*, const char*> names[] = {{"<_text>land_name", row->strLandName},
                                                         {"<_text>villa_name", row->strVillaName},
                                                         {"<_text>building_name", row->strBuildingName},
                                                         {"<_text>hotel_name", row->strHotelName}};
    // Reads exactly 16 bytes from each name field, so a field filled to the end needs no
    // terminator; c_str() then cuts at the first zero byte. The fields must be at least 16 bytes
    // long.
    for (const auto& name : names) setText(m_pPopup, name.first, text(std::string(name.second, 16).c_str()));
}

void CPurchasePopUp::OnCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    handToTutorial(name);
    if (is(name, "<btn>ok")) {
        onOK();
    } else if (is(name, "<btn>cancel")) {
        onCancel();
    } else {
        // Land is left out on purpose of the toggle list, so a land command changes nothing.
        const enPROPERTY_KIND kinds[] = {PROPERTY_KIND_VILLA, PROPERTY_KIND_BUILDING, PROPERTY_KIND_HOTEL};
        for (enPROPERTY_KIND kind : kinds)
            if (is(name, m_strCtrl[kind][0].c_str())) {
                // The order matters: the toggle updates states and balance, and the two redraws
                // read them.
                changePropertyState(kind);
                updateAllPropertyCtrl();
                updatePrice();
            }
    }
}

void CPurchasePopUp::onOK() {
    // Collects only what is bought now. Villa and hotel chosen on owned land gives 0, 1, 0, 1; the
    // built land is not sent again.
    m_stCells = stSTRUCT_CELL{};
    for (int kind = 0; kind < 4; ++kind)
        if (m_nPropertyState[kind] == kChosen) m_stCells.cCell[kind] = 1;
    answer(m_nBlock, true, m_stCells);
    if (scriptLayerShown()) scriptButtonClick();
    PopupClose();
}

void CPurchasePopUp::onCancel() {
    // While the script layer is shown the popup cannot be declined; it stays open and no answer
    // goes out.
    if (scriptLayerShown()) return;
    sendCancel(false);
    PopupClose();
}

void CPurchasePopUp::sendCancel(bool automatic) {
    const cPlayer* player = me();
    // With auto play on, the automatic decline sends nothing. A decline by the buyer is not
    // affected by this test.
    if (automatic && player && player->Ps.cAutoPlay != 0) return;
    m_stCells = stSTRUCT_CELL{};
    CRgnInfo* tables = rules();
    // The automatic decline is delayed by the effect time from the rules tables; a tap on cancel,
    // or missing tables, gives no delay.
    const int delay = automatic && tables ? tables->GetTurnStateEffectTime(seed(), kAutoCancelEffect) : 0;
    answer(m_nBlock, false, m_stCells, delay);
}

// ---- the landmark purchase ----

bool CPurchaseLandmarkPopUp::initPopup(int block) {
    m_nBlock = block;
    if (!CreatePopup(kBaseFile, "popBuyLandMark", false)) return false;
    // Prices the landmark cell alone, since the structures already standing are not paid for
    // again.
    stSTRUCT_CELL landmark{};
    landmark.cCell[PROPERTY_KIND_LANDMARK] = 1;
    const int64_t price = conPriceOf(block, landmark, m_nSeat);
    showMoneyLeft(m_pPopup, "<text>tolls", SaturatingSub(myMoney(), price));
    setText(m_pPopup, "<_text>okValue", money(price));
    CObjectBlock* target = popupcommon::block(block);
    const stSTRUCT_INFO now = target ? target->getStructInfo() : stSTRUCT_INFO{};
    setText(m_pPopup, "<text>buildcostValue", money(tollOf(block, now)));
    // The second toll is for the current structures plus the landmark, so the two figures show
    // what the purchase gains.
    stSTRUCT_INFO after = now;
    after.stStruct.cCell[PROPERTY_KIND_LANDMARK] = 1;
    setText(m_pPopup, "<text>buildcostValue1", money(tollOf(block, after)));
    cRoom* room = cSingleton<cRoom>::getInstance();
    const int colour = room ? room->GetColorByPNum(m_nSeat) : 0;
    putKeptSprite(m_pPopup, "<_layer>villa", target, "Villa", colour * 6, colour);
    putKeptSprite(m_pPopup, "<_layer>building", target, "Building", colour * 6, colour);
    putKeptSprite(m_pPopup, "<_layer>hotel", target, "Hotel", colour * 6, colour);
    if (gfx::Node* layer = m_pPopup->getControl("<_layer>landmark")) {
        char scene[32];
        // The number is padded to two digits, so 7 selects "07_info"; a missing block gives
        // "00_info". The buffer holds any int with the suffix.
        std::snprintf(scene, sizeof(scene), "%02d_info", target ? target->getLandmarkNumber() : 0);
        if (CCQ7SpriteACT* sprite = CCQ7SpriteACT::spriteMultiSceneWithFile("spr/GameStructLandMark.q7spr", scene)) {
            const gfx::Size size = layer->getContentSize();
            sprite->setPosition(gfx::Vec2(size.width * 0.5f, size.height * 0.5f));
            sprite->setTrackColor("tcv", colour);
            layer->addChild(sprite);
        }
    }
    if (auto* arrow = dynamic_cast<CCQ7Sprite*>(m_pPopup->getControl("<scene>arrow"))) {
        arrow->aniSetPlayLoop(true);
        arrow->playAnimation();
    }
    if (gfx::Node* layer = m_pPopup->getControl("<layer>Landmark_ef"))
        if (CCQ7SpriteACT* effect = CCQ7SpriteACT::spriteMultiSceneWithFile(kBaseFile, "Landmark_ef")) {
            effect->aniSetPlayLoop(true);
            effect->playAnimation();
            layer->addChild(effect);
        }
    setTouchEnabled(false);
    SetBlockToViewAction(block);
    SetCityInfo(block);
    return true;
}

void CPurchaseLandmarkPopUp::OnCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    handToTutorial(name);
    if (is(name, "<btn>ok")) {
        // Sends the landmark cell only; the other cells stay 0 even though the block has
        // structures.
        stSTRUCT_CELL cells{};
        cells.cCell[PROPERTY_KIND_LANDMARK] = 1;
        answer(m_nBlock, true, cells);
        if (scriptLayerShown()) scriptButtonClick();
        PopupClose();
    } else if (is(name, "<btn>cancel")) {
        // As in the city popup, cancel has no effect while the script layer is shown.
        if (scriptLayerShown()) return;
        answer(m_nBlock, false, stSTRUCT_CELL{});
        PopupClose();
    }
}

// ---- the tour or beach purchase ----

bool CPurchaseTouristPopUp::initPopup(int block) {
    m_nBlock = block;
    // Only the layout depends on this flag; prices and the answer are handled alike for both kinds
    // of block.
    const bool beach = INGAME::DATA::GetStructRgnInfoPosType(block) == PosType_Beach;
    if (!CreatePopup(kBaseFile, beach ? "popBuyTourist_pink" : "popBuyTourist", false)) return false;
    SetBlockToViewAction(block);
    const int64_t toll = INGAME::DATA::GetStructPrice(block, PROPERTY_KIND_LAND, 2);
    setText(m_pPopup, "<text>1visit", money(toll));
    // The visit tolls double each time: a toll of 30000 is shown as 30000, 60000 and 120000. The
    // saturating product keeps huge values from wrapping.
    setText(m_pPopup, "<text>2visit", money(SaturatingMul(toll, 2)));
    setText(m_pPopup, "<text>3visit", money(SaturatingMul(toll, 4)));
    CObjectBlock* target = popupcommon::block(block);
    const int64_t base = target ? target->getDefaultStructPrice(PROPERTY_KIND_LAND) : 0;
    // The ability value is a discount in thousandths of the default price: with a base of 200000
    // and a value of 50, 10000 comes off and 190000 is shown.
    const int64_t price = SaturatingSub(base, SaturatingMulDiv(base, ability(4, m_nSeat), 1000));
    setText(m_pPopup, "<_text>okValue", money(price));
    showMoneyLeft(m_pPopup, "<text>tolls", SaturatingSub(myMoney(), price));
    UpdateTollValue();
    SetCityInfo(block);
    if (gfx::Node* layer = m_pPopup->getControl("<layer>block")) {
        cRoom* room = cSingleton<cRoom>::getInstance();
        // A throwaway record for the preview sprite only; neither the block nor the answer uses
        // it.
        stSTRUCT_INFO resort{};
        resort.iPayTollCnt = 3;
        addObjectBlockSprite(layer, target, room ? room->GetColorByPNum(m_nSeat) : 0, false, true, &resort);
    }
    return true;
}

void CPurchaseTouristPopUp::UpdateTollValue() {
    int64_t toll = INGAME::DATA::GetStructPrice(m_nBlock, PROPERTY_KIND_LAND, 2);
    if (INGAME::DATA::GetStructRgnInfoPosType(m_nBlock) == PosType_Tour) {
        cRoom* room = cSingleton<cRoom>::getInstance();
        // Without a room the seat is -1 for the ownership test.
        const int mySeat = room ? room->GetServPNum_ByPN(0) : -1;
        // Doubles once per tour block already held: a toll of 10000 with two such blocks becomes
        // 40000. Doubling stops once the toll reaches 2^61, so the result stays below 2^62 and
        // cannot overflow. Beach blocks skip the loop and show the plain toll.
        for (CObjectBlock* other : g_pObjBlock)
            if (other && INGAME::DATA::GetStructRgnInfoPosType(other->getBlockIndex()) == PosType_Tour &&
                other->isPumProperty_IncludeTeam(mySeat) && toll < (int64_t(1) << 61))
                toll *= 2;
    }
    setText(m_pPopup, "<text>cost1", money(toll));
}

void CPurchaseTouristPopUp::OnCommand(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    // Cleared on every command, so a cancel sends empty cells and OK sends land alone.
    m_stCells = stSTRUCT_CELL{};
    if (is(name, "<btn>ok")) {
        m_stCells.cCell[PROPERTY_KIND_LAND] = 1;
        answer(m_nBlock, true, m_stCells);
        PopupClose();
    } else if (is(name, "<btn>cancel")) {
        // Returns before answering, so the purchase stays open while the script layer is shown.
        if (scriptLayerShown()) return;
        answer(m_nBlock, false, m_stCells);
        PopupClose();
    }
}
