// @file The puzzle board.
#include "progress/cPuzzleGame.h"
#include "ui/create_func.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "data/cDataFileManager.h"
#include "data/cPuzzleManager.h"
#include "host/engine/UserDefault.h"
#include "progress/GuideContent.h"
#include "progress/PuzzleTable.h"
#include "progress/cPuzzleUseEffect.h"
#include "host/engine/Actions.h"
#include "ui/CCQ7Sprite.h"
#include "text/RandomValue.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"

namespace {

// Runs the board of one puzzle: which slots are filled, what the held pieces can fill, and how
// both are drawn and stored. setPuzzleIndex loads the record, its piece rows and the stored
// placements, then draws. usePuzzle and AutoPuzzle spend pieces through cPuzzleManager, mark
// positions in m_placed and m_newlyPlaced and save; the drawing methods only read these maps. A
// single placement is drawn in didFinishUseAnimation, while AutoPuzzle draws at once. An entry in
// m_placed means a filled slot, so the size of the map serves as the count of placed pieces.
constexpr int kBoardTag = 0;
constexpr const char* kEffectFile = "spr/Puzzle_ef.q7spr";

/// A multi-scene sprite played once and removed when it ends; null when it does not load.
CCQ7Sprite* PlayOnce(const char* file, const char* multiScene) {
    CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile(file, multiScene);
    if (!sprite) return nullptr;
    sprite->aniSetPlayLoop(false);
    sprite->playAnimation();
    // The delay is the length of the same scene, so the sprite removes itself when its one run
    // ends and callers need not keep it.
    sprite->runAction(gfx::Sequence::create(gfx::DelayTime::create(sprite->getMultiSceneLength(multiScene)),
                                            gfx::RemoveSelf::create(true)));
    return sprite;
}

std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

std::string TableText(const char* key) {
    cStringTable* strings = cSingleton<cStringTable>::getInstance();
    return strings ? std::string(strings->getText(key).c_str()) : std::string(key);
}

cPuzzleManager* Pieces() { return cSingleton<cPuzzleManager>::sharedClass(); }

// World coordinates make points of nodes with different parents comparable, which startFlight
// needs for its two ends.
gfx::Vec2 WorldCentre(const gfx::Node* node) {
    const gfx::Size size = node->getContentSize();
    return node->convertToWorldSpace(gfx::Vec2(size.width / 2, size.height / 2));
}

/// Scales `node` uniformly by the smaller ratio of `area` to `own` (both positive) and centres it in `area`.
void FitCentred(gfx::Node* node, const gfx::Size& area, const gfx::Size& own) {
    // For an area of 100 by 50 and a drawing of 50 by 50 the ratios are 2 and 1, so the scale is 1
    // and nothing sticks out. An empty size keeps the old scale and avoids a division by zero.
    if (own.width > 0 && own.height > 0 && area.width > 0 && area.height > 0)
        node->setScale(std::min(area.width / own.width, area.height / own.height));
    node->setPosition(gfx::Vec2(area.width / 2, area.height / 2));
}

}  // namespace

cPuzzleGame* cPuzzleGame::create() {
    return init_autorelease(new (std::nothrow) cPuzzleGame(), [](cPuzzleGame* game) {
        if (!game->initWithMultiSceneOfFile(kFile, kMultiScene)) return false;
        game->setCommandTarget(game, &cPuzzleGame::OnCommand);
        return true;
    });
}

std::string cPuzzleGame::StateKey(int index) {
    char key[40];
    // Pads to at least two digits: index 7 gives PUZZLE_MAP_STATE_07 and 123 gives
    // PUZZLE_MAP_STATE_123. Placements are stored under this text, so a new format would leave
    // those already stored under the old key.
    std::snprintf(key, sizeof key, "PUZZLE_MAP_STATE_%02d", index);
    return key;
}

// The letter is also a part of control and scene names, such as Puzzle_A+ for grade 4, so a
// changed letter must match the names in the sprite file.
const char* cPuzzleGame::GradeLetter(int grade) {
    static const char* const kLetters[kGradeCount] = {"C", "B", "A", "A+", "S", "S+"};
    return grade >= 1 && grade <= kGradeCount ? kLetters[grade - 1] : "";
}

void cPuzzleGame::setPuzzleIndex(int index) {
    const cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    m_record = tables ? tables->getPuzzleMapDataByIndex(index) : nullptr;
    m_pieces = tables ? tables->getPuzzlePCSData(index) : std::vector<PUZZLE_PCS_INFO>();
    // Loading only adds positions, so those of the last puzzle must go first, and the load must
    // come before the drawing calls, which read m_placed. Without a record update and updateReward
    // draw nothing, and upcatePCS works with category 1.
    m_placed.clear();
    loadPuzzleState();
    update();
    updateReward();
    upcatePCS();
}

int cPuzzleGame::getCurrentCategory() const { return m_record ? m_record->category : 1; }

bool cPuzzleGame::checkUsePCS(int position) const {
    // Uses find and not operator[], which would insert an entry for a position merely asked about
    // and so raise the count taken from m_placed.size().
    auto found = m_placed.find(position);
    return found != m_placed.end() && found->second;
}

std::vector<PUZZLE_PCS_INFO> cPuzzleGame::receiveCanUseIndex(int grade) const {
    std::vector<PUZZLE_PCS_INFO> free;
    for (const PUZZLE_PCS_INFO& piece : m_pieces)
        if (piece.grade == grade && !checkUsePCS(piece.position)) free.push_back(piece);
    return free;
}

void cPuzzleGame::usePuzzle(int grade) {
    // A grade without a free slot spends nothing (the piece would be lost).
    const std::vector<PUZZLE_PCS_INFO> free = receiveCanUseIndex(grade);
    if (free.empty() || !m_record) return;
    // Spending comes after the slot check and before any mark: if the manager refuses, the board
    // and the stored state stay as they were.
    if (!Pieces()->usePCS(getCurrentCategory(), grade, 1)) return;
    m_newlyPlaced.clear();
    const int k = GetRandomValue(0, static_cast<int>(free.size()) - 1);
    m_placed[free[k].position] = true;
    m_newlyPlaced[free[k].position] = true;
    // Stays off until didFinishUseAnimation, so that no grade button starts another placement
    // during the flight.
    setGradeButtonsEnabled(false);
    // Saved before the flight, so closing the board halfway does not lose a piece already spent.
    savePuzzleState();
    if (!startFlight(grade, free[k].position)) didFinishUseAnimation();
}

bool cPuzzleGame::startFlight(int grade, int position) {
    char name[32];
    std::snprintf(name, sizeof name, "<_scene>%s", GradeLetter(grade));
    gfx::Node* start = getControl(name);
    gfx::Node* holder = getControl("<layer>Puzzle");
    if (!start || !holder) return false;
    // Stays at the world origin when the board or the slot control is missing; the flight is still
    // started.
    gfx::Vec2 target(0, 0);
    if (auto* board = dynamic_cast<CCQ7UILayer*>(holder->getChildByTag(kBoardTag))) {
        std::snprintf(name, sizeof name, "<layer>Grade%02d", position);
        if (gfx::Node* slot = board->getControl(name)) target = WorldCentre(slot);
    }
    // Without a flight (no popup layer) the placement ends at once, so the grade buttons come back.
    return cPuzzleUseEffect::show(WorldCentre(start), target, this) != nullptr;
}

void cPuzzleGame::AutoPuzzle() {
    if (!m_record) return;
    m_newlyPlaced.clear();
    cPuzzleManager* pieces = Pieces();
    const int category = getCurrentCategory();
    for (int grade = 1; grade <= kGradeCount; ++grade) {
        std::vector<PUZZLE_PCS_INFO> free = receiveCanUseIndex(grade);
        const int held = pieces->GetPCS(category, grade);
        const int slots = static_cast<int>(free.size());
        // With 5 held and 3 free slots, 3 pieces fill the slots in table order. With 2 held and 5
        // free, 2 pieces go to random slots.
        const bool inOrder = held >= slots;
        const int n = inOrder ? slots : held;
        if (n <= 0 || !pieces->usePCS(category, grade, n)) continue;
        for (int i = 0; i < n; ++i) {
            int position;
            if (inOrder) {
                position = free[i].position;
            } else {
                // Read again each turn, because a slot just filled must not be chosen twice.
                free = receiveCanUseIndex(grade);
                if (free.empty()) break;
                position = free[GetRandomValue(0, static_cast<int>(free.size()) - 1)].position;
            }
            m_placed[position] = true;
            m_newlyPlaced[position] = true;
        }
    }
    update();
    upcatePCS();
    savePuzzleState();
}

void cPuzzleGame::changePuzzle(int direction) {
    // Two puzzles can use the same position numbers, so old entries would make slots of the next
    // puzzle shine.
    m_newlyPlaced.clear();
    // update reuses a board found under kBoardTag, so the old one must go or the next puzzle would
    // be drawn on it.
    if (gfx::Node* holder = getControl("<layer>Puzzle")) holder->removeAllChildrenWithCleanup(true);
    const cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    if (!tables || !m_record) return;
    std::vector<int> indexes;
    for (const auto& entry : tables->getPuzzleMapData())
        if (entry.second.category == m_record->category) indexes.push_back(entry.first);
    if (indexes.empty()) return;
    const int count = static_cast<int>(indexes.size());
    auto at = std::find(indexes.begin(), indexes.end(), m_record->index);
    int chosen = 0;
    if (at != indexes.end()) {
        const int p = static_cast<int>(at - indexes.begin());
        // Adding count before the remainder keeps it from going negative: with 3 puzzles, going
        // back from 0 gives (0 - 1 + 3) % 3 = 2, and going on from 2 gives 0.
        chosen = direction >= 1 ? (p + 1) % count : (p - 1 + count) % count;
    }
    setPuzzleIndex(indexes[chosen]);
}

void cPuzzleGame::update() {
    if (!m_record) return;
    if (CCQ7Font* title = getControlAsCCQ7Font("<text>Title"))
        title->setText(TableText(Field(m_record->name, sizeof m_record->name).c_str()).c_str());
    char name[32];
    for (int i = 1; i <= 5; ++i) {
        std::snprintf(name, sizeof name, "<scene>star_%02d", i);
        if (gfx::Node* star = getControl(name)) star->setVisible(m_record->difficulty >= i);
    }
    if (gfx::Node* holder = getControl("<layer>Puzzle")) {
        auto* board = dynamic_cast<CCQ7UILayer*>(holder->getChildByTag(kBoardTag));
        if (!board) {
            const std::string file = guidecontent::SprFile(Field(m_record->fileName, sizeof m_record->fileName));
            const std::string scene = Field(m_record->MultiSceneName, sizeof m_record->MultiSceneName);
            CCQ7UILayerEx* made = file.empty() || scene.empty() ? nullptr
                                                                : CCQ7UILayerEx::simpleUI(file.c_str(), scene.c_str());
            if (made) holder->addChild(made, 0, kBoardTag);
            board = made;
        }
        if (board) updatePuzzle(board);
    }
    if (CCQ7Font* progress = getControlAsCCQ7Font("<text>Progress")) {
        std::string text = TableText("mg4326");
        STRINGUTIL::replace(text, "##CLEAR_PIECE##", std::to_string(m_placed.size()));
        STRINGUTIL::replace(text, "##ALL_PIECE##", std::to_string(m_record->pcsCount));
        progress->setText(text.c_str());
    }
    updateGauge();
}

void cPuzzleGame::updateGauge() {
    gfx::Node* gauge = getControl("<layer>gauge");
    if (!gauge || !m_record) return;
    auto* bar = dynamic_cast<CCQ7Sprite*>(gauge->getChildByTag(0));
    if (!bar) {
        bar = CCQ7Sprite::spriteMultiSceneWithFile("spr/gauge01.q7spr", "gauge_Puzzle");
        if (!bar) return;
        bar->stopAnimation();
        gauge->addChild(bar, 0, 0);
    }
    const int placed = static_cast<int>(m_placed.size());
    // 5 of 20 gives 0.25. The comparison comes first, so a full puzzle gives exactly 1 and a
    // pcsCount of 0 is not divided by.
    const float ratio = placed >= m_record->pcsCount ? 1.0f : static_cast<float>(placed) / m_record->pcsCount;
    cUtil::UpdateGaugeWithLayer(gauge, bar, ratio);
    if (CCQ7Sprite* glow = PlayOnce(kEffectFile, "Gauge_ui_eft")) addChild(glow);
    const gfx::Size bound = bar->getScriptRect(bar->aniGetDrawingNo(), "<bound>").size;
    // The sparks sit at the end of the filled part, pulled back by 3 percent of the width: a bar
    // 200 wide at 0.25 gives 50 - 6 = 44.
    const gfx::Vec2 at(bound.width * ratio - bound.width * 0.03f, bound.height * 0.5f);
    for (int tag = 1; tag <= 2; ++tag) {
        // A spark from the last update may still be running; without the removal, quick updates
        // would pile them up.
        bar->removeChildByTag(tag, true);
        if (CCQ7Sprite* spark = PlayOnce(kEffectFile, tag == 1 ? "Gauge_eft_1" : "Gauge_eft_2")) {
            spark->setPosition(at);
            bar->addChild(spark, 0, tag);
        }
    }
    gauge->setVisible(true);
}

void cPuzzleGame::updateReward() {
    if (!m_record) return;
    const int reward = m_record->rewardUID_01;
    if (gfx::Node* icon = getControl("<layer>Reward")) {
        icon->removeAllChildrenWithCleanup(true);
        cUtil::AddIconImage(icon, 0, reward, 0, -1, 0, false);
    }
    puzzletable::ReplaceInText(this, "<text>Rewardnum", "##ITEM_COUNT##", cUtil::SetVauleNum(nullptr, reward, 0, -1, 1, 0));
}

void cPuzzleGame::updatePuzzle(CCQ7UILayer* board) {
    if (!board) return;
    bool anyFree = false;
    char name[32];
    for (const PUZZLE_PCS_INFO& piece : m_pieces) {
        std::snprintf(name, sizeof name, "<layer>Grade%02d", piece.position);
        gfx::Node* slot = board->getControl(name);
        if (!slot) continue;
        slot->removeAllChildrenWithCleanup(true);
        const bool placed = checkUsePCS(piece.position);
        anyFree = anyFree || !placed;
        const gfx::Size area = slot->getContentSize();
        if (!placed) {
            const std::string scene = std::string("icon_") + GradeLetter(piece.grade);
            if (CCQ7Sprite* icon = CCQ7Sprite::spriteSceneWithFile(kFile, scene.c_str())) {
                gfx::Rect bounds;
                icon->aniGetBoundingRect(bounds, true);
                FitCentred(icon, area, bounds.size);
                slot->addChild(icon);
            }
            slot->setVisible(true);
        }
        // Plays for the positions of the last placement, and again on each redraw until
        // m_newlyPlaced is cleared. A 20-piece puzzle uses the scene Puzzle_20Piec_EF.
        if (m_newlyPlaced.count(piece.position)) {
            char effect[32];
            std::snprintf(effect, sizeof effect, "Puzzle_%dPiec_EF", m_record ? m_record->pcsCount : 0);
            if (CCQ7Sprite* shine = PlayOnce(kEffectFile, effect)) {
                gfx::Rect bounds;
                shine->aniGetBoundingRect(bounds, true);
                // The drawing need not be centred on its own origin, so the middle of its bounds
                // is taken off: a slot 100 wide and a middle at 10 give x = 40, which puts the
                // middle at 50.
                shine->setPosition(gfx::Vec2(area.width / 2 - bounds.getMidX(), area.height / 2 - bounds.getMidY()));
                slot->addChild(shine);
            }
        }
        std::snprintf(name, sizeof name, "<scene>Mask_%02d", piece.position);
        if (gfx::Node* mask = board->getControl(name)) mask->setVisible(!placed);
    }
    // Hidden once none of the slots found on the board is free. It is not shown again here;
    // changePuzzle brings a new board.
    if (!anyFree)
        if (gfx::Node* cover = board->getControl("<scene>H")) cover->setVisible(false);
}

void cPuzzleGame::upcatePCS() {
    cPuzzleManager* pieces = Pieces();
    const int category = getCurrentCategory();
    bool anyFree = false;
    char name[48];
    for (int grade = 1; grade <= kGradeCount; ++grade) {
        const std::string count = std::to_string(pieces->GetPCS(category, grade));
        const char* letter = GradeLetter(grade);
        const struct {
            const char* suffix;
            const char* key;
        } fonts[] = {{"_Number", "mgi1931"}, {"_Number_off", "mgi1935"}};
        for (const auto& font : fonts) {
            std::snprintf(name, sizeof name, "<_text>Puzzle_%s%s", letter, font.suffix);
            if (CCQ7Font* text = getControlAsCCQ7Font(name)) {
                std::string value = TableText(font.key);
                STRINGUTIL::replace(value, "##PUZZLE_COUNT##", count);
                text->setText(value.c_str());
            }
        }
        // Visibility follows the free slots and not the held count: a grade with 0 pieces keeps
        // its button while one of its slots is open.
        const bool free = !receiveCanUseIndex(grade).empty();
        anyFree = anyFree || free;
        std::snprintf(name, sizeof name, "<btn>Puzzle_%s", letter);
        if (gfx::Node* button = getControl(name)) button->setVisible(free);
    }
    if (gfx::Node* autoButton = getControl("<btn>Auto")) autoButton->setVisible(anyFree);
}

void cPuzzleGame::setGradeButtonsEnabled(bool enabled) {
    char name[32];
    for (int grade = 1; grade <= kGradeCount; ++grade) {
        std::snprintf(name, sizeof name, "<btn>Puzzle_%s", GradeLetter(grade));
        if (auto* button = dynamic_cast<CCQ7MenuItemSprite*>(getControl(name))) button->setEnabled(enabled);
    }
}

void cPuzzleGame::didFinishUseAnimation() {
    // usePuzzle has already marked the slot, so this redraw shows it filled and plays its shine;
    // upcatePCS then brings the counts up to date.
    update();
    upcatePCS();
    setGradeButtonsEnabled(true);
}

void cPuzzleGame::savePuzzleState() {
    // With nothing placed no value is written, so one already stored is left alone.
    if (m_placed.empty() || !m_record) return;
    std::string value;
    // The map is sorted by position, so placements made in the order 12, 3, 7 are stored as
    // 3,7,12.
    for (const auto& entry : m_placed) {
        if (!value.empty()) value += ",";
        value += std::to_string(entry.first);
    }
    gfx::UserDefault* settings = gfx::UserDefault::getInstance();
    settings->setStringForKey(StateKey(m_record->index).c_str(), value);
    // Flushed at once: a placement is not lost when the application is stopped.
    settings->flush();
}

void cPuzzleGame::loadPuzzleState() {
    if (!m_record) return;
    // Only positions of the puzzle's own slots count; a repeated one counts once.
    for (int position : puzzletable::LoadPlaced(m_record->index)) m_placed[position] = true;
}

void cPuzzleGame::OnCommand(gfx::Node*, void* command) {
    const std::string name = guidecontent::TakeCommand(command);
    if (name == "<btn>arrow_left") {
        changePuzzle(-1);
    } else if (name == "<btn>arrow_right") {
        changePuzzle(1);
    } else if (name == "<btn>Auto") {
        AutoPuzzle();
    } else {
        for (int grade = 1; grade <= 4; ++grade)
            if (name == std::string("<btn>Puzzle_") + GradeLetter(grade)) usePuzzle(grade);
    }
}
