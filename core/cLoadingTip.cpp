// @file The tips of the loading screen: the tip lists filed from the loading-tip table.
#include "core/cLoadingTip.h"

#include <cstring>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "text/RandomValue.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"

// Builds the weighted tip lists from the table rows and draws one tip for a screen.
// didLoadLoadingTip empties everything, then FileSingle and FileMulti append copies that carry
// running totals. The two single-play lists share one total and all multi-play groups share
// another, so the totals in one list rise but may skip ranges that belong to its siblings.
// getSinglePlayTip and getMultiPlayTip pass a list with its shared total to getTipInfoByData, then
// turn the chosen key into text.
cLoadingTip::cLoadingTip() = default;

cLoadingTip::~cLoadingTip() { cCallTrace::record("~cLoadingTip"); }

void cLoadingTip::initialize() {
    for (auto& list : m_singlePlay) list.clear();
    for (auto& list : m_multiPlay) list.clear();
    m_singlePlayTotal = 0;
    m_multiPlayTotal = 0;
}

// The tip comes by value, so replacing its weight leaves the caller's row intact for the next
// filing.
void cLoadingTip::FileSingle(bool second, LoadingTipInfo tip) {
    m_singlePlayTotal = SaturatingAdd(m_singlePlayTotal, tip.weight);
    tip.weight = ClampToInt32(m_singlePlayTotal);
    m_singlePlay[second ? 1 : 0].push_back(tip);
}

void cLoadingTip::FileMulti(int group, LoadingTipInfo tip) {
    m_multiPlayTotal = SaturatingAdd(m_multiPlayTotal, tip.weight);
    tip.weight = ClampToInt32(m_multiPlayTotal);
    // There is no range check here: the group must be 4 to 10, and didLoadLoadingTip passes 4 to
    // 6.
    m_multiPlay[group - kMultiPlayGroupFirst].push_back(tip);
}

void cLoadingTip::didLoadLoadingTip(const std::vector<LoadingTipInfo>& tips) {
    initialize();
    for (const LoadingTipInfo& tip : tips) {
        switch (tip.kind) {
            case 1:
                // A row of weight 10 that comes first is filed with 10 and 20 here, and with 10,
                // 20 and 30 in groups 4, 5 and 6.
                FileSingle(false, tip);
                FileSingle(true, tip);
                for (int group = 4; group <= 6; ++group) FileMulti(group, tip);
                break;
            case 2: FileSingle(false, tip); break;
            case 3: FileSingle(true, tip); break;
            case 4:
            case 5:
            case 6: FileMulti(tip.kind, tip); break;
            default: break;
        }
    }
}

const std::vector<LoadingTipInfo>& cLoadingTip::getMultiPlayList(int group) const {
    static const std::vector<LoadingTipInfo> kNone;
    // Widening before the subtraction keeps a group near the lowest int from overflowing.
    const int64_t slot = static_cast<int64_t>(group) - kMultiPlayGroupFirst;  // the group is a script's number too
    return slot >= 0 && slot < kMultiPlayGroupCount ? m_multiPlay[static_cast<size_t>(slot)] : kNone;
}

LoadingTipInfo cLoadingTip::getTipInfoByData(const std::vector<LoadingTipInfo>& list, int64_t total) {
    LoadingTipInfo none;
    std::memset(&none, 0, sizeof(none));
    // Leaves before the draw, so an empty list never asks for a random number.
    if (list.empty()) return none;
    const int64_t r = RANDOM_VALUE::generate(1, total);
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    const int level = global ? global->GetMyLevel() : 1;
    for (const LoadingTipInfo& tip : list) {
        if (tip.weight >= r && tip.minLevel <= level && level <= tip.maxLevel) return tip;
    }
    // Reached when the draw lies above each total that suits the level; the first tip is then
    // given whatever its level range.
    return list.front();
}

std::string cLoadingTip::TipText(const LoadingTipInfo& tip) {
    // The key field need not end with a NUL.
    const std::string key(tip.textKey, strnlen(tip.textKey, sizeof(tip.textKey)));
    return cSingleton<cStringTable>::sharedClass()->getText(key.c_str()).c_str();
}

std::string cLoadingTip::getSinglePlayTip(bool second) const {
    return TipText(getTipInfoByData(getSinglePlayList(second), m_singlePlayTotal));
}

std::string cLoadingTip::getMultiPlayTip(int group) const {
    return TipText(getTipInfoByData(getMultiPlayList(group), m_multiPlayTotal));
}
