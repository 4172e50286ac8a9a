// @file The dispatch table of a telegram receiver: one row per telegram id, with its record and operation.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "ingame/controller/CMessenger.h"

/// One row of a receiver's telegram table: the id, the function that reads the record and runs the operation
/// at once (delay 0), and the operation's name.
template <class Owner>
struct TelegramRow {
    /// 1 when the telegram was handled, 0 when the receiver refuses it (a record of another type).
    using Run = int (*)(Owner& owner, defaulTel* telegram, CMessengerObject* sender);
    int id;
    Run run;
    const char* name;
};

/// The rows sorted by id, for `findTelegramRow`.
template <class Owner>
std::vector<TelegramRow<Owner>> sortedTelegramRows(std::vector<TelegramRow<Owner>> rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TelegramRow<Owner>& a, const TelegramRow<Owner>& b) { return a.id < b.id; });
    return rows;
}

/// The row of `id` in rows sorted by id, or null.
template <class Owner>
const TelegramRow<Owner>* findTelegramRow(const std::vector<TelegramRow<Owner>>& rows, int id) {
    auto row = std::lower_bound(rows.begin(), rows.end(), id,
                                [](const TelegramRow<Owner>& r, int wanted) { return r.id < wanted; });
    return row == rows.end() || row->id != id ? nullptr : &*row;
}

/// Runs `run` on the record as an `R`: 1, or 0 with nothing run for a record of another type (or none).
template <class R, class F>
int withTelegramRecord(defaulTel* telegram, F&& run) {
    auto* record = dynamic_cast<R*>(telegram);
    if (!record) return 0;
    std::forward<F>(run)(*record);
    return 1;
}

/// The run of an operation without a record: `Op(0, sender)`, always handled.
template <class Owner, void (Owner::*Op)(int, CMessengerObject*)>
int runTelegramOperation(Owner& owner, defaulTel*, CMessengerObject* sender) {
    (owner.*Op)(0, sender);
    return 1;
}

/// The run of an id that is accepted and does nothing.
template <class Owner>
int acceptTelegram(Owner&, defaulTel*, CMessengerObject*) {
    return 1;
}

/// A row of an operation without a record (`IDS::OP` runs `Owner::OP(0, sender)`).
#define ORVITH_TELEGRAM_ROW0(Owner, IDS, OP) \
    TelegramRow<Owner> { IDS::OP, &runTelegramOperation<Owner, &Owner::OP>, #OP }

/// A row of an operation with a record `R`: the arguments after (0, sender) are read from `t`, the record; a
/// record of another type is refused.
#define ORVITH_TELEGRAM_ROW(Owner, IDS, OP, R, ...)                                                       \
    TelegramRow<Owner> {                                                                                  \
        IDS::OP,                                                                                          \
            [](Owner& o, defaulTel* telegram, CMessengerObject* s) {                                      \
                return withTelegramRecord<R>(telegram, [&](R& t) { o.OP(0, s, __VA_ARGS__); });          \
            },                                                                                            \
            #OP                                                                                           \
    }

/// As `ORVITH_TELEGRAM_ROW`, but the id counts as handled (1) when the record is of another type: nothing runs.
#define ORVITH_TELEGRAM_ROW_LENIENT(Owner, IDS, OP, R, ...)                                               \
    TelegramRow<Owner> {                                                                                  \
        IDS::OP,                                                                                          \
            [](Owner& o, defaulTel* telegram, CMessengerObject* s) {                                      \
                withTelegramRecord<R>(telegram, [&](R& t) { o.OP(0, s, __VA_ARGS__); });                 \
                return 1;                                                                                 \
            },                                                                                            \
            #OP                                                                                           \
    }
