// @file JSON-described popups: reading and applying descriptions, the three UI classes and the builder.
#include "ui/JSONCREATOR.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "core/IItemServices.h"
#include "core/IPlatformServices.h"
#include "core/IShopServices.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "host/engine/Actions.h"
#include "host/render/Q7FileUtils.h"
#include "data/cCubeItem.h"
#include "data/cEventStoreInfo.h"
#include "data/cInventory.h"
#include "data/cItemInfo.h"
#include "data/cPlayer.h"
#include "rules/SkillRecords.h"
#include "rules/TarnelItemRecords.h"
#include "text/DataFileName.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/NewMarkTypes.h"
#include "text/cUtil.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cUiPopupLayer.h"

namespace JSONCREATOR {

// Builds popups and layers from JSON descriptions and keeps their contents current.
// createJsonPopup reads a description, creates one of three UI classes and passes it the document;
// setJSON then adds layers, records button commands, fills texts and runs conditions. Buttons
// arrive through OnCommand and runCommand, and messages through sendMessage, which can lead to
// updateUIFromJSON; that rereads the file but redoes only texts, conditions and resizing. This
// shared list holds the UIs that are on stage: enterJSON adds to it, exitJSON and the destructor
// remove from it, and sendMessage and isJSONFileOpened look only there.
std::vector<jsonpopupInterface*> jsonpopupInterface::gReqClasses;

void timeObject::setTextObject(CCQ7FontEx* text) { control = text; }

namespace {

constexpr std::size_t kMaxFileBytes = 8191;  ///< the reader's buffer is 8,192 bytes with the NUL
constexpr int kButtonSound = 7;
constexpr float kCountdownSeconds = 0.5f;
constexpr const char* kCountdownKey = "JSONCREATOR.UpdateTime";
constexpr int kMaxBeanSlots = 4;
constexpr int kPurchaseGuideViewTag = 341;
constexpr int kShopPopupTag = 343;
constexpr int kShopPopupItemType = 4;
constexpr int kShopPopupOpenType = 1;

// --- JSON helpers: a missing or mistyped member is skipped ---

cJSON* member(cJSON* object, const char* key) {
    // Null and non-object input give null, so calls can be nested, as in member(member(document,
    // "init"), "enable"), without a check in between. Keys are case-sensitive.
    return cJSON_IsObject(object) ? cJSON_GetObjectItemCaseSensitive(object, key) : nullptr;
}

/// The member as text: a string as it is, a number in decimal; false otherwise.
bool text(cJSON* object, const char* key, std::string& out) {
    // out is written only when true is returned, so a caller's default or empty string survives a
    // missing member.
    cJSON* item = member(object, key);
    if (cJSON_IsString(item) && item->valuestring) {
        out = item->valuestring;
        return true;
    }
    if (cJSON_IsNumber(item)) {
        char buffer[48];
        const double value = item->valuedouble;
        // Whole numbers in the 64-bit range print as integers; the range is checked before the conversion.
        if (value >= -9223372036854775808.0 && value < 9223372036854775808.0 &&
            value == static_cast<double>(static_cast<long long>(value))) {
            // 12 becomes "12" and 2.5 becomes "2.5". The plain integer form matters because many
            // of these texts are read back through toInt.
            std::snprintf(buffer, sizeof(buffer), "%lld", static_cast<long long>(value));
        } else {
            std::snprintf(buffer, sizeof(buffer), "%g", value);
        }
        out = buffer;
        return true;
    }
    return false;
}

// JSON true, false and null count as missing here, so switches in a description must be written as
// the string "true". A string that is present but empty is returned as it is and does not bring in
// the fallback.
std::string textOr(cJSON* object, const char* key, const std::string& fallback = std::string()) {
    std::string value;
    return text(object, key, value) ? value : fallback;
}

bool has(cJSON* object, const char* key) { return member(object, key) != nullptr; }

// The result has at least one piece, even for empty input, which is why callers may read pieces[0]
// without a check. Empty pieces are kept: "a,,b" gives "a", "" and "b".
std::vector<std::string> split(const std::string& value, char separator) {
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    while (true) {
        const std::string::size_type end = value.find(separator, start);
        pieces.push_back(value.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return pieces;
}

long long toInt(const std::string& value) { return cUtil::GetCheckedInt64(value, 0); }

/// The numbers of "a|b|c" (missing ones 0), at least `count` of them.
std::vector<long long> numbers(const std::string& value, std::size_t count) {
    std::vector<long long> out;
    if (!value.empty()) {
        for (const std::string& piece : split(value, '|')) out.push_back(toInt(piece));
    }
    // "5|7" with count 3 gives 5, 7, 0, so a caller may index everything below the count it asked
    // for. Longer lists keep their extra numbers.
    if (out.size() < count) out.resize(count, 0);
    return out;
}

std::string resolvedText(const std::string& key) {
    return cSingleton<cStringTable>::sharedClass()->getText(key.c_str()).c_str();
}

std::string money(long long value) { return cUtil::NumToMoney(value, -1, "_"); }

cSceneManager* Scenes() { return cSingleton<cSceneManager>::getInstance(); }

// --- player state the descriptions read ---

int playerLevel() { return cGlobal::sharedClass()->GetMyLevel(); }

/// One of the three social-account link texts is set.
bool accountIsConnecting() {
    cGlobal* g = cGlobal::sharedClass();
    return !g->getFacebookID().empty() || !g->getGoogleplusID().empty() || !g->getGamecenterID().empty();
}

cInventory* inventory() { return cGlobal::sharedClass()->getInventory(); }

/// A fixed text field up to its first NUL.
template <std::size_t N>
std::string fieldText(const char (&field)[N]) {
    // strnlen stops at N, so a field filled to its last byte without a NUL is read whole and not
    // beyond its end.
    return std::string(field, strnlen(field, N));
}

/// The purchases of the item's running sale event: its limit and the user's purchases; false without a
/// running sale event or a local player record.
bool saleEventCounts(int itemId, long long& limit, long long& bought) {
    cInventory* held = inventory();
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfo();
    // limit and bought are written only on success, so the result has to be checked before they
    // are used.
    cEventStoreInfo* sale = held ? held->GetEventStoreInfo(itemId) : nullptr;
    if (!sale || !player) return false;
    limit = sale->GetStoreInfo()->buyLimit;
    bought = player->getEventStoreBuyCount(sale->getSeq());
    return true;
}

/// The purchases left of the item's running sale event (limit minus the user's purchases).
bool saleEventLeft(int itemId, long long& left) {
    long long limit = 0;
    long long bought = 0;
    left = 0;
    if (!saleEventCounts(itemId, limit, bought)) return false;
    // A limit of 5 with 3 purchases leaves 2.
    left = limit - bought;
    return true;
}

/// The owned count of an item (of the condition's grade, every grade for -1) or of a skill card, with the
/// item's name (" " for skill cards and ids of neither kind); 0 for ids of neither kind.
long long ownedCount(int itemId, int condition, std::string* name) {
    // Set before any lookup, so the caller has a text to show even when the inventory or the id is
    // missing.
    if (name) *name = " ";
    cInventory* held = inventory();
    if (!held) return 0;
    // Items are tried before skill cards, so an id found in both tables counts as an item. The
    // condition has no effect on skill cards.
    if (const _ITEM_INFO* row = held->GetItemInfo(itemId)) {
        if (name) *name = resolvedText(fieldText(row->nameKey));
        return held->GetItemCount(itemId, condition);
    }
    if (held->GetSkillInfo(itemId)) return held->getHaveSkillCount(itemId);
    return 0;
}

/// The free magic-bean slots (all four without an inventory).
int freeBeanSlots() {
    cInventory* held = inventory();
    return held ? held->GetFreeMagicBeanSlotSize() : kMaxBeanSlots;
}

/// The bean state bits (1 growing, 2 ready); 0 without an inventory.
int beanState() { return cGlobal::sharedClass()->checkMagicBeanState_EASE(); }

// New-icon types of the marks.
constexpr int kNewIconFriend = 8;
constexpr int kNewIconMagicBean = 10;
constexpr int kNewIconLuckyBonus = 11;

/// The new mark of a kind: missions with a reward to take, or the new-icon flag of magic beans, the lucky
/// bonus or friends; false for any other kind.
bool newMark(const std::string& kind) {
    if (kind == "mission") return cUtil::getNewItemCount(eNewCountTypeTotalMission) > 0;
    // -1 stands for an unknown kind; it is tested before the call below, so no flag is asked for
    // with it.
    int type = -1;
    if (kind == "magicbean") type = kNewIconMagicBean;
    if (kind == "luckbonus") type = kNewIconLuckyBonus;
    if (kind == "friend") type = kNewIconFriend;
    return type >= 0 && cGlobal::sharedClass()->GetNewIconType(type).isNew;
}

}  // namespace

// --- free functions ---

bool compareValue(const std::string& value, int64_t x) {
    std::vector<std::string> pieces;
    // Empty pieces are dropped, so several blanks between operator and number do no harm.
    for (const std::string& piece : split(value, ' ')) {
        if (!piece.empty()) pieces.push_back(piece);
    }
    // Operator and number must be separated by a blank: "> 3" holds for x = 5, but ">3" is a
    // single piece and is false for every x. An unknown operator such as ">=" is false too.
    if (pieces.size() < 2) return false;
    const long long n = toInt(pieces[1]);
    const std::string& op = pieces[0];
    if (op == "<") return x < n;
    if (op == ">") return x > n;
    if (op == "=") return x == n;
    if (op == "not") return x != n;
    return false;
}

// The data is reset first, and an "x" leaves its field at that default. "1|200|x|x|5|true" sets
// boxType 1, itemId 200, amount 5 and gift true, and leaves skillStoreId and currencyType alone.
// Pieces after the sixth are ignored.
void string2IconData(const std::string& value, iconImageData& data) {
    data = iconImageData();
    const std::vector<std::string> pieces = split(value, '|');
    for (std::size_t i = 0; i < pieces.size() && i < 6; ++i) {
        const std::string& piece = pieces[i];
        if (piece == "x") continue;
        switch (i) {
            case 0: data.boxType = static_cast<int>(toInt(piece)); break;
            case 1: data.itemId = static_cast<int>(toInt(piece)); break;
            case 2: data.skillStoreId = static_cast<int>(toInt(piece)); break;
            case 3: data.currencyType = static_cast<int>(toInt(piece)); break;
            case 4: data.amount = toInt(piece); break;
            default: data.gift = piece == "true"; break;
        }
    }
}

bool isBareFileName(const std::string& name) { return IsBareFileName(name); }

// Null covers an unreadable file, one that is too long and text that does not parse as JSON. The
// caller owns the returned tree and must release it with cJSON_Delete.
cJSON* readDescription(const std::string& path) {
    unsigned long size = 0;
    unsigned char* bytes = Q7FileUtils::GetFileData(path.c_str(), "rb", &size);
    if (!bytes) return nullptr;
    if (size > kMaxFileBytes) {
        // Longer than the reader's buffer: refused whole rather than cut.
        delete[] bytes;
        return nullptr;
    }
    // Copied by length because the buffer is not taken to end in a NUL; after this line the raw
    // bytes are no longer needed.
    std::string content(reinterpret_cast<const char*>(bytes), size);
    delete[] bytes;
    const std::string::size_type end = content.find('\0');
    if (end != std::string::npos) content.resize(end);  // read as the NUL-terminated text it is
    // A first byte of 0xEF is taken as the start of the three-byte UTF-8 mark, which is not part
    // of the encoded text.
    if (content.size() >= 3 && static_cast<unsigned char>(content[0]) == 0xEF) content.erase(0, 3);
    const std::string plain = cUtil::decryptWithBase64(content);
    return cJSON_Parse(plain.c_str());
}

// --- jsonpopupInterface ---

jsonpopupInterface::~jsonpopupInterface() { removeRequest(this); }

void jsonpopupInterface::onRequestMessage(const std::string& name) {
    auto found = m_requests.find(name);
    if (found == m_requests.end()) return;
    // Copied before the call because a reload can close this UI through an expired countdown, and
    // the map entry must not disappear while it runs.
    const Action action = found->second;
    action();
}

CCQ7UILayer* jsonpopupInterface::getNamedLayer(const std::string& name) const {
    auto found = m_namedLayers.find(name);
    return found == m_namedLayers.end() ? nullptr : found->second.layer;
}

void jsonpopupInterface::insertNamedUILayer(cJSON* entry, CCQ7UILayer* layer) {
    std::string name;
    if (!text(entry, "name", name)) return;
    // The first layer to take a name keeps it; a later entry with the same name is ignored, so
    // paths go on meaning the same node.
    if (m_namedLayers.count(name)) return;
    NamedLayer named;
    named.layer = layer ? layer : getPopupLayer();
    if (!named.layer) return;
    if (named.layer != getPopupLayer()) named.keep = named.layer;
    m_namedLayers.emplace(name, named);
}

// Walks the path from left to right. In "main|<btn>ok", "main" selects the layer registered under
// that name and "<btn>ok" is then looked up inside it. Pieces of one or two characters and unknown
// names are skipped, so the result of the piece before them stands.
gfx::Node* jsonpopupInterface::getUITargetNode(const std::string& path) {
    CCQ7UILayer* current = nullptr;
    gfx::Node* result = nullptr;
    for (const std::string& piece : split(path, '|')) {
        if (piece.size() <= 2) continue;
        if (piece[0] == '<') {
            // A control that does not exist turns the result into null, even if an earlier piece
            // had found a layer.
            if (current) result = current->getControlAsCCNode(piece.c_str());
        } else if (piece == "@popuplayer") {
            cSceneManager* scenes = Scenes();
            result = scenes ? scenes->getCurScenePopupLayer() : nullptr;
        } else if (piece == "@scene") {
            cSceneManager* scenes = Scenes();
            cSceneBase* scene = scenes ? scenes->getCurScene() : nullptr;
            // The scene's layer also becomes current, so a control piece can follow "@scene".
            current = scene ? scene->getUILayer() : nullptr;
            result = current;
        } else if (piece[0] == '@') {
            continue;
        } else if (CCQ7UILayer* named = getNamedLayer(piece)) {
            current = named;
            result = named;
        }
    }
    return result;
}

void jsonpopupInterface::runShowHideScript(const std::string& paths, bool visible) {
    // Commas separate whole paths and bars separate the steps inside one path. A path that leads
    // nowhere is skipped and the rest still run.
    for (const std::string& path : split(paths, ',')) {
        if (gfx::Node* node = getUITargetNode(path)) node->setVisible(visible);
    }
}

// The order matters. Layers come first because controls, texts and conditions may name them in
// their paths, and json_updateInfo comes last because it lays out the texts that json_updatetext
// collected.
void jsonpopupInterface::setJSON(cJSON* document) {
    json_updateLayer(member(document, "layers"));
    json_updatecontrol(member(document, "control"));
    json_updatetext(member(document, "text"));
    json_compare(member(document, "compare"));
    json_updateInfo();
}

void jsonpopupInterface::json_updateLayer(cJSON* layers) {
    if (!cJSON_IsArray(layers)) return;
    cJSON* entry = nullptr;
    cJSON_ArrayForEach(entry, layers) {
        std::string type;
        std::string parentPath;
        if (!text(entry, "type", type) || !text(entry, "parent", parentPath)) continue;
        gfx::Node* parent = getUITargetNode(parentPath);
        // The parent must already exist, so an entry can sit under a layer named by an earlier
        // entry but not under one named later in the array.
        if (!parent) continue;
        const std::string file = DataFileName(textOr(entry, "file"));
        const std::string scene = textOr(entry, "multiscene");
        const float delay = std::strtof(textOr(entry, "delayanimation", "0").c_str(), nullptr);  // inf, not UB
        gfx::Node* node = nullptr;
        gfx::FiniteTimeAction* action = nullptr;
        bool added = false;
        if (type == "animationLayer") {
            CCQ7AnimationUILayerEx* layer = CCQ7AnimationUILayerEx::simpleUI(file.c_str(), scene.c_str());
            if (!layer) continue;
            layer->aniSetPlayLoop(textOr(entry, "loop") == "true");
            action = gfx::Sequence::create(gfx::DelayTime::create(delay),
                                           gfx::CallFunc::create([layer]() { layer->playAnimation(); }), nullptr);
            node = layer;
        } else if (type == "sprite") {
            CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile(file.c_str(), scene.c_str());
            if (!sprite) continue;
            // Any non-empty "play" makes the sprite run its animation once after the delay;
            // without it no action is made.
            if (!textOr(entry, "play").empty()) {
                sprite->aniSetPlayLoop(false);
                action = gfx::Sequence::create(gfx::DelayTime::create(delay),
                                               gfx::CallFunc::create([sprite]() { sprite->playAnimation(); }),
                                               nullptr);
            }
            node = sprite;
        } else if (type == "iconimage") {
            iconImageData icon;
            string2IconData(textOr(entry, "option"), icon);
            node = cUtil::AddIconImage(parent, icon.boxType, icon.itemId, icon.skillStoreId, icon.currencyType,
                                       icon.amount, icon.gift);
            if (!node) continue;
            added = true;  // drawn straight into the parent
        } else if (type == "card") {
            const std::string option = textOr(entry, "option");
            const std::vector<std::string> pieces = option.empty() ? std::vector<std::string>() : split(option, '|');
            // "1200|0|5|1" makes a card for item 1200 at level 5 with enchantMax true. "1200|0"
            // falls back to level 1 and false.
            if (pieces.size() < 2) continue;
            const _ITEM_INFO* row = cGlobal::sharedClass()->GetItemInfo(static_cast<int>(toInt(pieces[0])));
            if (!row) continue;
            const bool enchantMax = pieces.size() > 3 && toInt(pieces[3]) != 0;
            const int level = pieces.size() > 2 ? static_cast<int>(toInt(pieces[2])) : 1;
            node = ItemServices().newCardPicture(row, level, enchantMax, parent->getContentSize());
            if (!node) continue;
        } else {
            node = CCQ7UILayerEx::simpleUI(file.c_str(), scene.c_str());
            if (!node) continue;
        }
        if (!added) parent->addChild(node);
        // A missing position gives 0, 0, so the node is placed at its parent's origin.
        const std::vector<long long> position = numbers(textOr(entry, "position"), 2);
        node->setPosition(gfx::Vec2(static_cast<float>(position[0]), static_cast<float>(position[1])));
        const long long tag = toInt(textOr(entry, "tag", "0"));
        // The range is checked while the value is still 64 bits wide; zero, negative and larger
        // values leave the node's tag as it was.
        if (tag > 0 && tag <= 0x7fffffff) node->setTag(static_cast<int>(tag));
        // The action runs on the same node that its callback captured as a raw pointer, and only
        // after that node has its parent and position.
        if (action) node->runAction(action);
        // Only a node that is a CCQ7UILayer can be registered and so serve as a starting point for
        // later paths.
        if (auto* layer = dynamic_cast<CCQ7UILayer*>(node)) insertNamedUILayer(entry, layer);
    }
}

void jsonpopupInterface::json_updatecontrol(cJSON* controls) {
    if (!cJSON_IsArray(controls)) return;
    cJSON* entry = nullptr;
    cJSON_ArrayForEach(entry, controls) {
        std::string target;
        std::string command;
        if (!text(entry, "target", target) || !text(entry, "command", command)) continue;
        const std::string::size_type open = target.find('<');
        // Button presses arrive with the control name alone, so the layer part is cut off:
        // "main|<btn>ok" is stored under "<btn>ok". A target without "<" is stored whole.
        const std::string name = open == std::string::npos ? target : target.substr(open);
        // The first entry for a control wins. Since the layer part is gone, two layers with a
        // control of the same name share this one command.
        if (m_commands.count(name)) continue;
        const bool close = textOr(entry, "close") == "true";
        if (command == "selfclose") {
            m_commands[name] = [this]() { _onClose(); };
        } else if (command == "buyitem") {
            // Missing numbers become 0. The values are copied into the command because the JSON
            // document is deleted long before the button is pressed.
            const std::vector<long long> v = numbers(textOr(entry, "value"), 3);
            const int id = static_cast<int>(v[0]);
            const int a = static_cast<int>(v[1]);
            const int b = static_cast<int>(v[2]);
            m_commands[name] = [this, id, a, b, close]() { showShopPopup(id, a, b, close); };
        } else if (command == "actionlink") {
            std::string action;
            if (!text(entry, "action", action)) continue;
            const int link = static_cast<int>(toInt(action));
            const std::string value = textOr(entry, "value");
            const int option = static_cast<int>(toInt(textOr(entry, "option", "0")));
            m_commands[name] = [this, link, value, option, close]() { runActionLink(link, value, option, close); };
        }
    }
}

std::map<std::string, std::string> jsonpopupInterface::placeholders(cJSON* entry, std::vector<std::string>& kinds,
                                                                    int64_t& endTime, bool& autoClose) {
    std::map<std::string, std::string> map;
    // emplace does not overwrite, so the order of kinds in "type" decides. With
    // "smartpackage|price" the package's price stays if the package was found, and "price" only
    // fills what is still missing.
    auto put = [&map](const char* key, const std::string& value) { map.emplace(key, value); };  // first wins
    put("##MYNICKNAME##", cGlobal::sharedClass()->getNickName());
    kinds = split(textOr(entry, "type"), '|');
    for (const std::string& kind : kinds) {
        if (kind == "smartpackage" || kind == "buycount") {
            const int id = static_cast<int>(numbers(textOr(entry, kind.c_str()), 1)[0]);
            // The member has the same name as the kind: "buycount" reads its id from the entry's
            // "buycount" member.
            long long limit = 0;
            long long bought = 0;
            bool counted = false;
            if (kind == "smartpackage") {
                stGuidedPackageCounts package;
                if (ShopServices().getGuidedPackage(id, false, &package)) {
                    limit = package.maxCount;
                    bought = package.count;
                    counted = true;
                    cItemInfo product;  // the package's store product
                    product.setItemInfo(cGlobal::sharedClass()->GetItemInfo(package.itemInfoUID), 0, 0);
                    const std::string price = product.getProductPriceOrigin(true);
                    put("##PRICECODE##", PlatformServices().GetCurrencyCodeToProductID(product.getOriginalProductId().c_str()));
                    put("##PRICEVALUE##", price);
                    put("##NOSALEPRICEVALUE##", price);
                }
            } else {
                counted = saleEventCounts(id, limit, bought);
            }
            // With a limit of 5 and 2 purchases the three texts stand for 3, 2 and 5. Without
            // counts a blank is put in, so the raw markers do not show on screen.
            put("##LEFTBUYCOUNT##", counted ? money(limit - bought) : " ");
            put("##BUYCOUNT##", counted ? money(bought) : " ");
            put("##MAXBUYCOUNT##", counted ? money(limit) : " ");
        } else if (kind == "price") {
            const std::vector<long long> v = numbers(textOr(entry, "price"), 3);
            if (const _ITEM_INFO* row = cGlobal::sharedClass()->GetItemInfo(static_cast<int>(v[0]))) {
                cItemInfo item;
                item.setItemInfo(row, static_cast<int>(v[1]), static_cast<int>(v[2]));
                put("##PRICECODE##", PlatformServices().GetCurrencyCodeToProductID(item.getProductId().c_str()));
                put("##PRICEVALUE##", item.getProductPrice(true));
                put("##NOSALEPRICEVALUE##", item.getProductPriceNoSale(true));
            }
        } else if (kind == "magicbean") {
            const int free = freeBeanSlots();
            put("##EMPTYINVEN##", money(free));
            put("##MAXINVEN##", money(kMaxBeanSlots));
            // With 1 slot free out of 4 the bean count is 3.
            put("##BEANCOUNT##", money(kMaxBeanSlots - free));
        } else if (kind == "lefttime") {
            const std::vector<std::string> pieces = split(textOr(entry, "lefttime", "0"), '|');
            // Hands the end time back through the reference instead of the map, because the time
            // text changes and has to be filled in again by UpdateEventTime.
            endTime = toInt(pieces[0]);  // 0: the popup value (json_updatetext)
            autoClose = pieces.size() > 1 && pieces[1] == "autoclose";
        } else if (kind == "inventory") {
            const std::vector<long long> v = numbers(textOr(entry, "inventory"), 2);
            // Whether a second part was written is checked apart from its value, because numbers()
            // pads with 0 and a missing condition must become -1, not 0.
            const bool withCondition = split(textOr(entry, "inventory"), '|').size() > 1;
            std::string name;
            const long long count =
                ownedCount(static_cast<int>(v[0]), withCondition ? static_cast<int>(v[1]) : -1, &name);
            put("##ITEMNAME##", name);
            put("##ITEMCOUNT##", money(count));
        } else if (kind == "item") {
            iconImageData icon;
            string2IconData(textOr(entry, "item"), icon);
            put("##ICONNAME##",
                cUtil::SetIconName(nullptr, icon.itemId, icon.skillStoreId, icon.currencyType, icon.amount));
        }
    }
    return map;
}

void jsonpopupInterface::json_updatetext(cJSON* texts) {
    if (!cJSON_IsArray(texts)) return;
    bool appended = false;
    cJSON* entry = nullptr;
    cJSON_ArrayForEach(entry, texts) {
        std::string targetPath;
        // "type" has to be present but may be empty; the entry then has the nickname as its only
        // placeholder.
        if (!text(entry, "target", targetPath) || !has(entry, "type")) continue;
        auto* font = dynamic_cast<CCQ7FontEx*>(getUITargetNode(targetPath));
        if (!font) continue;
        std::vector<std::string> kinds;
        int64_t endTime = 0;
        bool autoClose = false;
        const std::map<std::string, std::string> map = placeholders(entry, kinds, endTime, autoClose);
        std::string msg;
        if (!text(entry, "msg", msg)) continue;
        // The message key is translated first and the markers are replaced afterwards, so each
        // language can put them where its sentence needs them.
        Q7String value(resolvedText(msg).c_str());
        for (const auto& placeholder : map) value.Replace(placeholder.first.c_str(), placeholder.second.c_str());
        const std::string name = textOr(entry, "name");
        if (name == "?title" || name == "?body" || name == "?tail") {
            // Drops the "?", so "?title" is stored as "title". These texts are held back because
            // json_updateInfo gives title, body and tail to the resizable popup together.
            m_resizeTexts[name.substr(1)] = value.c_str();
        } else {
            font->setText(value.c_str());
        }
        if (std::find(kinds.begin(), kinds.end(), "lefttime") != kinds.end()) {
            timeObject countdown;
            // An end time of 0 ties the countdown to the value passed to the popup, so a later
            // setLastTime moves it. A fixed end time is not affected by that call.
            countdown.popupTime = endTime == 0;
            countdown.endTime = countdown.popupTime ? m_popupValue : endTime;
            // The other placeholders are already filled in this text; UpdateEventTime adds the
            // time to a fresh copy on each tick.
            countdown.format = value.c_str();
            countdown.control = font;
            countdown.autoClose = autoClose;
            m_countdowns.push_back(countdown);
            appended = true;
        }
    }
    // Fills in the time at once; otherwise the unfinished format would be visible until the first
    // scheduled tick.
    if (appended) UpdateEventTime();
}

void jsonpopupInterface::setLastTime(int64_t time) {
    // Stored even when no countdown exists yet, because createJsonPopup calls this before setJSON
    // and json_updatetext then takes the value from here.
    m_popupValue = time;
    bool moved = false;
    for (timeObject& countdown : m_countdowns) {
        if (!countdown.popupTime) continue;
        countdown.endTime = time;
        moved = true;
    }
    if (moved) UpdateEventTime();
}

void jsonpopupInterface::UpdateEventTime() {
    const int64_t now = cGlobal::sharedClass()->getServerTime();
    // Closing is only noted during the loop, because it clears the very list the loop walks over.
    bool close = false;
    for (timeObject& countdown : m_countdowns) {
        int64_t remaining = SecondsUntil(countdown.endTime, now);
        if (remaining <= 0) {
            // Held at 0 so that an expired countdown shows zero time and not a negative one.
            remaining = 0;
            if (countdown.autoClose) close = true;
        }
        Q7String value(countdown.format.c_str());
        cUtil::GetTimeStr_DISPLAYTIME(remaining, &value);
        // The text is set only when it differs, since this runs twice a second while the shown
        // time often stays the same.
        if (countdown.control && std::strcmp(countdown.control->getText().c_str(), value.c_str()) != 0) {
            countdown.control->setText(value.c_str());
        }
    }
    if (!close) return;
    // The countdowns and the timer go before the close, so another tick cannot ask for the same
    // close again.
    m_countdowns.clear();
    if (gfx::Node* node = THISNODE()) node->unscheduleAllCallbacks();
    _onClose();
}

// Animations start first, then nodes are shown, then hidden. A node listed under both "show" and
// "hide" therefore ends up hidden.
void jsonpopupInterface::applyShowHide(cJSON* object, bool withPlay) {
    if (!cJSON_IsObject(object)) return;
    if (withPlay) json_updateanimation(member(object, "play"));
    runShowHideScript(textOr(object, "show"), true);
    runShowHideScript(textOr(object, "hide"), false);
}

bool jsonpopupInterface::checkCompare(cJSON* entry, bool& handled) {
    // handled becomes false when a check lacks the data it needs; json_compare then applies
    // neither "enable" nor "disable". A plain false result means "disable".
    handled = true;
    const std::string check = textOr(entry, "check");
    std::string value;
    const bool hasValue = text(entry, "value", value);
    std::string compare;
    const bool hasCompare = text(entry, "compare", compare);
    if (check == "level") {
        const int level = playerLevel();
        if (hasValue) {
            const std::vector<std::string> pieces = split(value, '|');
            const long long low = toInt(pieces[0]);
            // Both ends are included: "10|20" holds from level 10 to 20, and "10" alone holds from
            // 10 to 100.
            const long long high = pieces.size() > 1 ? toInt(pieces[1]) : 100;
            return low <= level && level <= high;
        }
        if (hasCompare) return compareValue(compare, level);
        handled = false;
        return false;
    }
    if (check == "date") {
        if (!hasValue) {
            handled = false;
            return false;
        }
        const std::vector<std::string> pieces = split(value, '|');
        // One number is read as the end, with the start at 0; two are start and end. Both limits
        // are included and compared with the server time.
        const long long start = pieces.size() > 1 ? toInt(pieces[0]) : 0;
        const long long end = toInt(pieces.size() > 1 ? pieces[1] : pieces[0]);
        const int64_t now = cGlobal::sharedClass()->getServerTime();
        return start <= now && now <= end;
    }
    if (check == "buycount") {
        long long left = 0;
        // Without a comparison or a running sale event the condition is false, so the "disable"
        // part applies.
        if (!hasCompare || !saleEventLeft(static_cast<int>(numbers(value, 1)[0]), left)) return false;
        return compareValue(compare, left);
    }
    // One character is not enough to count as logged in.
    if (check == "fblogined") return cGlobal::sharedClass()->getFacebookID().size() > 1;
    if (check == "oslogined") return accountIsConnecting();
    if (check == "inventory") {
        if (!hasValue || !hasCompare) return false;
        const std::vector<std::string> pieces = split(value, '|');
        const int condition = pieces.size() > 2 ? static_cast<int>(toInt(pieces[2])) : -1;
        return compareValue(compare, ownedCount(static_cast<int>(toInt(pieces[0])), condition, nullptr));
    }
    if (check == "newmark") {
        if (value == "mission" || value == "luckbonus" || value == "friend") return newMark(value);
        if (value == "magicbean") {
            if (compare == "complete") return (beanState() & 2) != 0;
            if (compare == "growth") return (beanState() & 1) != 0;
            // Without "complete" or "growth" in "compare", either the new flag or a ready bean is
            // enough.
            return newMark(value) || (beanState() & 2) != 0;
        }
        return false;
    }
    return false;
}

void jsonpopupInterface::applyMagicBean(cJSON* entry) {
    const int state = beanState();
    // Ready is tested before growing, so state 3, with both bits set, uses "complete".
    const char* name = (state & 2) ? "complete" : (state & 1) ? "growth" : "normal";
    applyShowHide(member(entry, name), true);
    if (!(state & 2)) return;
    gfx::Node* display = getUITargetNode(textOr(entry, "display"));
    cInventory* held = inventory();
    if (!display || !held) return;
    // This runs again on each reload, so the icon from the last run is removed before a new one is
    // drawn.
    display->removeAllChildren();
    std::vector<cCubeItem*> ready;
    held->GetCubeItemListByState(&ready, 2);
    int cubeId = -1;
    // Of several ready cubes the one with the highest item id is shown: ids 12, 40 and 31 give 40.
    // -1 means none was found, and then the display stays empty.
    for (cCubeItem* cube : ready) cubeId = std::max(cubeId, cube->getItemId());
    if (cubeId >= 0) cUtil::AddIconImage(display, -1, cubeId, -1, -1, 0, false);
}

void jsonpopupInterface::json_compare(cJSON* compares) {
    if (!cJSON_IsArray(compares)) return;
    cJSON* entry = nullptr;
    cJSON_ArrayForEach(entry, compares) {
        std::string check;
        if (!text(entry, "check", check)) continue;
        // Magic beans have three outcomes instead of two, so they skip the "enable" and "disable"
        // parts used by the other checks.
        if (check == "magicbean") {
            applyMagicBean(entry);
            continue;
        }
        bool handled = true;
        const bool holds = checkCompare(entry, handled);
        if (!handled) continue;
        if (holds) {
            applyShowHide(member(entry, "enable"), true);
        } else {
            // The "disable" part only shows and hides nodes; a "play" member in it is not run.
            applyShowHide(member(entry, "disable"), false);
        }
    }
}

void jsonpopupInterface::json_updateanimation(cJSON* play) {
    if (!cJSON_IsObject(play)) return;
    CCQ7AnimationUILayerEx* layer = nullptr;
    std::string nodePath;
    if (text(play, "playnode", nodePath)) {
        layer = dynamic_cast<CCQ7AnimationUILayerEx*>(getUITargetNode(nodePath));
        if (!layer) return;
        // A reload can start this layer again while an earlier run is still waiting. Without the
        // stop, the old delayed hide or removal would cut the new run short.
        layer->stopAllActions();
        layer->setVisible(false);
    } else {
        gfx::Node* parent = getUITargetNode(textOr(play, "parent"));
        if (!parent) return;
        layer = CCQ7AnimationUILayerEx::simpleUI(textOr(play, "filename").c_str(), textOr(play, "multiscene").c_str());
        if (!layer) return;
        parent->addChild(layer, static_cast<int>(toInt(textOr(play, "zorder", "0"))));
    }
    layer->aniSetPlayLoop(false);
    if (textOr(play, "loop") == "true") layer->aniSetPlayLoop(true);
    const float delay = std::strtof(textOr(play, "delay", "0").c_str(), nullptr);
    const std::string after = textOr(play, "after");
    // Layer and text are captured by value because the callback runs after this method has
    // returned. The layer stays hidden or idle until the delay is over.
    layer->runAction(gfx::Sequence::create(gfx::DelayTime::create(delay), gfx::CallFunc::create([layer, after]() {
        layer->setVisible(true);
        layer->playAnimation();
        // Any other value leaves the layer in place and visible after the animation.
        if (after != "destroy" && after != "hidden") return;
        layer->runAction(gfx::Sequence::create(
            gfx::DelayTime::create(layer->aniGetLength()), gfx::CallFunc::create([layer, after]() {
                if (after == "destroy") {
                    layer->removeFromParentAndCleanup(true);
                } else {
                    layer->setVisible(false);
                }
            }),
            nullptr));
    }), nullptr));
}

void jsonpopupInterface::__refresh(int kind, void*) {
    // The flag limits reloads to UIs that last opened the shop popup: showShopPopup sets it and
    // runActionLink clears it.
    if (kind == 7 && m_reloadOnRefresh) updateUIFromJSON();
}

void jsonpopupInterface::showShopPopup(int itemId, int a, int b, bool close) {
    m_reloadOnRefresh = true;
    cItemInfo item;
    item.setItemInfo(cGlobal::sharedClass()->GetItemInfo(itemId), a, b);
    // The item is prepared and the flag set before the close, and after it only local values and
    // the parameters are used, so the shop popup does not depend on this UI still being there.
    if (close) _onClose();
    ShopServices().showShopPopup(kShopPopupItemType, item, kShopPopupTag, kShopPopupOpenType);
}

void jsonpopupInterface::runActionLink(int linkType, const std::string& value, int number, bool close) {
    m_reloadOnRefresh = false;
    // value may refer to text stored inside the command that is running. That text outlives the
    // close because runCommand works on its own copy of the command.
    if (close) _onClose();
    cUtil::runActionLink(linkType, value, number);
}

void jsonpopupInterface::buildPurchaseGuideView() {
    cOption* option = cGlobal::sharedClass()->getOption();
    if (option && option->getIgnoreDrawWithdrawal()) return;
    gfx::Node* self = THISNODE();
    // The view is created only when there is a node to take it, so no view is made without a
    // parent.
    gfx::Node* view = self ? ShopServices().createPurchaseGuideView() : nullptr;
    if (!view) return;
    view->setPositionY(0);
    view->setTag(kPurchaseGuideViewTag);
    self->addChild(view);
}

void jsonpopupInterface::runCommand(const char* name) {
    // The sound comes before the lookup, so a button without a recorded command is heard as well.
    cSingleton<cSoundManager>::sharedClass()->PlaySE(kButtonSound, false);
    if (!name) return;
    auto found = m_commands.find(name);
    if (found == m_commands.end()) return;
    const Action action = found->second;  // the action may close this UI
    action();
}

void jsonpopupInterface::updateUIFromJSON() {
    cJSON* document = readDescription(m_filePath);
    if (!document) return;
    // json_updatetext appends to this list, so without the clear each reload would add a second
    // countdown for the same text. Layers and commands are not read again here, as adding the
    // layers once more would double them.
    m_countdowns.clear();
    json_updatetext(member(document, "text"));
    json_compare(member(document, "compare"));
    json_updateInfo();
    cJSON_Delete(document);
}

void jsonpopupInterface::registRequestcallbackString(const std::string& names) {
    // A new list replaces the old one completely, and the names are matched without trimming, so
    // "mission, magicbean" with a blank registers only "mission".
    m_requests.clear();
    for (const std::string& name : split(names, ',')) {
        if (name.size() <= 2 || m_requests.count(name)) continue;
        if (name != "magicbean" && name != "mission" && name != "luckbonus") continue;
        m_requests[name] = [this]() { updateUIFromJSON(); };
    }
}

void jsonpopupInterface::sendMessage(const std::string& name) {
    // The loop runs over a copy because a target may leave the shared list while it handles the
    // message, which would break iteration over the original.
    const std::vector<jsonpopupInterface*> targets = gReqClasses;  // a reload may close a UI
    for (jsonpopupInterface* target : targets) {
        // A UI removed by an earlier target may already be destroyed, so its pointer is only
        // compared here and used after it was found again.
        if (std::find(gReqClasses.begin(), gReqClasses.end(), target) == gReqClasses.end()) continue;
        target->onRequestMessage(name);
    }
}

bool jsonpopupInterface::isJSONFileOpened(const char* path) {
    if (!path) return false;
    for (jsonpopupInterface* ui : gReqClasses) {
        if (ui->m_filePath == path) return true;
    }
    return false;
}

void jsonpopupInterface::removeAllRequest() { gReqClasses.clear(); }

bool jsonpopupInterface::isEnablePopup(cJSON* conditions) {
    // All entries must pass, and the first that fails refuses the popup. A missing list, an
    // unknown check, or a level check without value and comparison refuses nothing.
    if (!cJSON_IsArray(conditions)) return true;
    cJSON* entry = nullptr;
    cJSON_ArrayForEach(entry, conditions) {
        const std::string check = textOr(entry, "check");
        std::string value;
        std::string compare;
        const bool hasValue = text(entry, "value", value);
        const bool hasCompare = text(entry, "compare", compare);
        if (check == "level") {
            const int level = playerLevel();
            if (hasValue) {
                const std::vector<std::string> pieces = split(value, '|');
                const long long high = pieces.size() > 1 ? toInt(pieces[1]) : 100;
                if (level < toInt(pieces[0]) || level > high) return false;
            } else if (hasCompare && !compareValue(compare, level)) {
                return false;
            }
        } else if (check == "buycount") {
            long long left = 0;
            // An item without a running sale event passes here, whereas the same check in
            // checkCompare counts as false. With a sale event the comparison must hold, so "> 0"
            // refuses the popup once nothing is left.
            if (saleEventLeft(static_cast<int>(numbers(value, 1)[0]), left) && !compareValue(compare, left)) {
                return false;
            }
        }
    }
    return true;
}

void jsonpopupInterface::enterJSON() {
    gfx::Node* node = THISNODE();
    // The timer is started only if a countdown exists when the UI enters the stage, so the texts
    // must have been applied by then, as createJsonPopup does.
    if (node && !m_countdowns.empty()) {
        node->schedule([this](float) { UpdateEventTime(); }, kCountdownSeconds, kCountdownKey);
    }
    insertRequest(this);
}

void jsonpopupInterface::insertRequest(jsonpopupInterface* ui) {
    // The search keeps a UI from being listed twice, which would make it reload twice for one
    // message.
    if (ui && std::find(gReqClasses.begin(), gReqClasses.end(), ui) == gReqClasses.end()) gReqClasses.push_back(ui);
}

void jsonpopupInterface::removeRequest(jsonpopupInterface* ui) {
    // Does nothing when the UI is not listed, so the destructor may call it after exitJSON already
    // has.
    gReqClasses.erase(std::remove(gReqClasses.begin(), gReqClasses.end(), ui), gReqClasses.end());
}

void jsonpopupInterface::exitJSON() {
    removeRequest(this);
    if (gfx::Node* node = THISNODE()) node->unschedule(kCountdownKey);
}

// --- the three UI classes ---

namespace {

/// The new popup built, its own OnCommand as command target, touches outside taken; autoreleased.
template <class T>
T* buildPopup(T* popup, const char* file, const char* multiScene, bool dim, int openActionType) {
    return gfx::init_autorelease(popup, [&](T* made) {
        if (!made->initWithMultiSceneOfFile(file, multiScene, dim, openActionType)) return false;
        // The handler is taken from T itself, so a class built through this template needs its own
        // OnCommand with the matching signature.
        made->setCommandTarget(made, &T::OnCommand);
        made->preventTouchOutside(true);
        return true;
    });
}

}  // namespace

jsonPopup* jsonPopup::simplePopup(const char* file, const char* multiScene, bool dim, int openActionType) {
    return buildPopup(new (std::nothrow) jsonPopup(), file, multiScene, dim, openActionType);
}

void jsonPopup::onEnter() {
    // The base class enters first and leaves last: the UI is registered for messages after
    // CCQ7PopupEx has entered and is taken off the list before it exits.
    CCQ7PopupEx::onEnter();
    enterJSON();
}

void jsonPopup::onExit() {
    exitJSON();
    CCQ7PopupEx::onExit();
}

void jsonPopup::OnCommand(gfx::Node*, void* command) { runCommand(static_cast<const char*>(command)); }

jsonResizeblePopup* jsonResizeblePopup::simplePopup(const char* file, const char* multiScene, bool dim,
                                                    int openActionType) {
    return buildPopup(new (std::nothrow) jsonResizeblePopup(), file, multiScene, dim, openActionType);
}

void jsonResizeblePopup::json_updateInfo() {
    // The map is not emptied by a reload, so a title, body or tail that is not written again keeps
    // its last text. One that was never set is passed as an empty string.
    const std::map<std::string, std::string>& texts = getResizeTexts();
    auto textOf = [&texts](const char* key) {
        auto found = texts.find(key);
        return found == texts.end() ? std::string() : found->second;
    };
    const std::string title = textOf("title");
    const std::string body = textOf("body");
    const std::string tail = textOf("tail");
    enableLockWidth();
    resizeWithBodyTailText(body.c_str(), tail.c_str(), title.c_str());
}

void jsonResizeblePopup::onEnter() {
    CCQ7ResizablePopupEx::onEnter();
    enterJSON();
}

void jsonResizeblePopup::onExit() {
    exitJSON();
    CCQ7ResizablePopupEx::onExit();
}

void jsonResizeblePopup::OnCommand(gfx::Node*, void* command) { runCommand(static_cast<const char*>(command)); }

jsonUILayerEx* jsonUILayerEx::create(const char* file, const char* multiScene) {
    return gfx::init_autorelease(new (std::nothrow) jsonUILayerEx(), [&](jsonUILayerEx* layer) {
        if (!layer->initWithMultiSceneOfFile(file, multiScene)) return false;
        layer->setCommandTarget(layer, &jsonUILayerEx::OnCommand);
        return true;
    });
}

void jsonUILayerEx::onEnter() {
    CCQ7UILayerEx::onEnter();
    enterJSON();
}

void jsonUILayerEx::onExit() {
    exitJSON();
    CCQ7UILayerEx::onExit();
}

void jsonUILayerEx::OnCommand(gfx::Node*, void* command) { runCommand(static_cast<const char*>(command)); }

// --- the builder ---

gfx::Node* createJsonPopup(const char* file, CCQ7UILayer* callerLayer, int64_t value) {
    if (!file || !isBareFileName(file)) return nullptr;
    cJSON* document = readDescription(file);
    if (!document) return nullptr;
    cJSON* init = member(document, "init");
    std::string uiFile;
    std::string scene;
    std::string type;
    // A missing "init" ends here too, since each lookup on null fails. The conditions are checked
    // before any UI object is created, so a refused popup leaves nothing to undo.
    if (!text(init, "file", uiFile) || !text(init, "multiscene", scene) ||
        (has(init, "enable") && !jsonpopupInterface::isEnablePopup(member(init, "enable"))) ||
        !text(init, "type", type)) {
        cJSON_Delete(document);
        return nullptr;
    }
    uiFile = DataFileName(uiFile);  // the description names it
    if (uiFile.empty()) {
        cJSON_Delete(document);
        return nullptr;
    }
    const std::string background = textOr(init, "background");
    const bool dim = background == "true" || background == "enable";
    jsonpopupInterface* ui = nullptr;
    gfx::Node* popup = nullptr;
    if (type == "resize") {
        jsonResizeblePopup* created = jsonResizeblePopup::simplePopup(uiFile.c_str(), scene.c_str(), dim, 3);
        ui = created;
        popup = created;
    } else if (type == "uilayer") {
        std::string parentName;
        gfx::Node* parent = nullptr;
        // A layer of this type needs a caller and a named control inside it; if either is missing
        // nothing is built.
        if (callerLayer && text(init, "parent", parentName)) parent = callerLayer->getControlAsCCNode(parentName.c_str());
        if (parent) {
            if (jsonUILayerEx* created = jsonUILayerEx::create(uiFile.c_str(), scene.c_str())) {
                // The new layer belongs to its parent from here on, and popup stays null. The
                // function thus returns null for "uilayer" even when the layer was built, so the
                // caller cannot read null as failure.
                parent->addChild(created);
                ui = created;
            }
        }
    } else {
        jsonPopup* created = jsonPopup::simplePopup(uiFile.c_str(), scene.c_str(), dim, 3);
        ui = created;
        popup = created;
    }
    if (ui) {
        // The value, the file name and the UI's own name must be in place before setJSON:
        // countdowns read the value, and paths in the description may start from that name. The
        // file name is what updateUIFromJSON reads again later.
        ui->setLastTime(value);
        ui->setLoadFileName(file);
        ui->insertNamedUILayer(init, nullptr);
        ui->setJSON(document);
        std::string callbacks;
        if (text(init, "callback", callbacks)) ui->registRequestcallbackString(callbacks);
        if (textOr(init, "purchaseguideview") == "true") ui->buildPurchaseGuideView();
    }
    // The tree can go now because the texts, commands and countdowns hold their own copies of what
    // they need; a reload parses the file afresh.
    cJSON_Delete(document);
    return popup;
}

}  // namespace JSONCREATOR
