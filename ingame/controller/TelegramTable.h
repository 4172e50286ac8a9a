// @file The dispatch table of a telegram receiver: one row per telegram id, with its record and operation.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ingame/controller/CMessenger.h"

/// One row of a receiver's telegram table: the id, the function that reads the record and runs the operation
/// at once (delay 0), the operation's name and the maker of the record its delayed post carries.
template <class Owner>
struct TelegramRow {
    /// 1 when the telegram was handled, 0 when the receiver refuses it (a record of another type).
    using Run = int (*)(Owner& owner, defaulTel* telegram, CMessengerObject* sender);
    /// A new empty record of the telegram's type; null when the telegram carries none.
    using Record = defaulTel* (*)();
    int id;
    Run run;
    const char* name;
    Record record = nullptr;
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

/// Stores an operation's argument in a record member: a text array takes a zero-terminated copy cut to leave its
/// last byte spare (an empty text for null), another array the first elements the argument points to (kept for
/// null), any other member the argument converted to its type.
template <class M, class A>
void assignTelegramField(M& member, const A& arg) {
    if constexpr (std::is_array_v<M>) {
        constexpr std::size_t n = std::extent_v<M>;
        static_assert(n > 1, "an array member of two elements or more");
        if constexpr (std::is_same_v<std::remove_extent_t<M>, char>) {
            std::snprintf(member, n - 1, "%s", arg ? arg : "");
        } else if (arg) {
            std::copy(arg, arg + n, member);
        }
    } else {
        member = static_cast<M>(arg);
    }
}

/// A telegram's record and the members (of `Read`) carrying the operation's arguments after (delay, sender), in
/// order: the delayed post fills a new `Posted` (`Read` or derived from it) from the arguments, the row reads any
/// `Read` back for the operation.
template <class Posted, class Read, auto... Fields>
struct TelegramRecordAs {
    static_assert(std::is_base_of_v<Read, Posted>, "the row reads a base of the posted record");
    static constexpr bool kHasRecord = true;
    /// A new record holding `args`, one per member.
    template <class... A>
    static Posted* make(const A&... args) {
        static_assert(sizeof...(A) == sizeof...(Fields), "one argument per record member");
        Posted* record = new Posted();
        (assignTelegramField(record->*Fields, args), ...);
        return record;
    }
    static defaulTel* empty() { return new Posted(); }
    /// `Op(0, sender, members...)`; a record of another type runs nothing and answers 0, or 1 when `Lenient`.
    template <class Owner, auto Op, bool Lenient>
    static int run(Owner& owner, defaulTel* telegram, CMessengerObject* sender) {
        const int handled =
            withTelegramRecord<Read>(telegram, [&](Read& t) { (owner.*Op)(0, sender, t.*Fields...); });
        return Lenient ? 1 : handled;
    }
};

/// The record `R` posted and read alike.
template <class R, auto... Fields>
using TelegramRecord = TelegramRecordAs<R, R, Fields...>;

/// A telegram whose operation takes a text as (pointer, length) after the argument in member `Lead`: the delayed
/// post copies the `length` bytes into the `std::string` member `Text`, the row hands the operation a writable
/// copy of it and its length; the other arguments travel in `Trailing`, in order.
template <class R, auto Lead, auto Text, auto... Trailing>
struct TelegramTextRecord {
    static constexpr bool kHasRecord = true;
    template <class L, class... A>
    static R* make(const L& lead, const char* text, int length, const A&... args) {
        static_assert(sizeof...(A) == sizeof...(Trailing), "one argument per trailing member");
        R* record = new R();
        assignTelegramField(record->*Lead, lead);
        (record->*Text).assign(text, static_cast<std::size_t>(length));
        (assignTelegramField(record->*Trailing, args), ...);
        return record;
    }
    static defaulTel* empty() { return new R(); }
    /// `Op(0, sender, lead, text, length, trailing...)`; a record of another type as in `TelegramRecordAs`.
    template <class Owner, auto Op, bool Lenient>
    static int run(Owner& owner, defaulTel* telegram, CMessengerObject* sender) {
        const int handled = withTelegramRecord<R>(telegram, [&](R& t) {
            std::string text = t.*Text;
            (owner.*Op)(0, sender, t.*Lead, &text[0], static_cast<int>(text.size()), t.*Trailing...);
        });
        return Lenient ? 1 : handled;
    }
};

/// A telegram whose operation takes no arguments: its delayed post carries an empty `R` (none for void); the
/// operation runs whatever the record.
template <class R = void>
struct TelegramBare {
    static defaulTel* make() {
        if constexpr (std::is_void_v<R>) {
            return nullptr;
        } else {
            return new R();
        }
    }
    static constexpr bool kHasRecord = !std::is_void_v<R>;
    static defaulTel* empty() { return make(); }
    template <class Owner, auto Op, bool>
    static int run(Owner& owner, defaulTel*, CMessengerObject* sender) {
        (owner.*Op)(0, sender);
        return 1;
    }
};

/// The member pointers of a record's fields, for `TelegramRecord` (up to eight).
#define ORVITH_TELEGRAM_FIELDS_1(R, a) &R::a
#define ORVITH_TELEGRAM_FIELDS_2(R, a, b) &R::a, &R::b
#define ORVITH_TELEGRAM_FIELDS_3(R, a, b, c) &R::a, &R::b, &R::c
#define ORVITH_TELEGRAM_FIELDS_4(R, a, b, c, d) &R::a, &R::b, &R::c, &R::d
#define ORVITH_TELEGRAM_FIELDS_5(R, a, b, c, d, e) &R::a, &R::b, &R::c, &R::d, &R::e
#define ORVITH_TELEGRAM_FIELDS_6(R, a, b, c, d, e, f) &R::a, &R::b, &R::c, &R::d, &R::e, &R::f
#define ORVITH_TELEGRAM_FIELDS_7(R, a, b, c, d, e, f, g) ORVITH_TELEGRAM_FIELDS_6(R, a, b, c, d, e, f), &R::g
#define ORVITH_TELEGRAM_FIELDS_8(R, a, b, c, d, e, f, g, h) ORVITH_TELEGRAM_FIELDS_7(R, a, b, c, d, e, f, g), &R::h
#define ORVITH_TELEGRAM_FIELDS_PICK(_1, _2, _3, _4, _5, _6, _7, _8, NAME, ...) NAME
#define ORVITH_TELEGRAM_FIELDS(R, ...)                                                                       \
    ORVITH_TELEGRAM_FIELDS_PICK(__VA_ARGS__, ORVITH_TELEGRAM_FIELDS_8, ORVITH_TELEGRAM_FIELDS_7,              \
                                ORVITH_TELEGRAM_FIELDS_6, ORVITH_TELEGRAM_FIELDS_5, ORVITH_TELEGRAM_FIELDS_4, \
                                ORVITH_TELEGRAM_FIELDS_3, ORVITH_TELEGRAM_FIELDS_2, ORVITH_TELEGRAM_FIELDS_1, )(R, __VA_ARGS__)

/// The delayed post of a telegram described by `Spec`: false when the operation acts now (delay below 1); else
/// `post` queues a record holding `args` under `id` and true is answered.
template <class Spec, class Owner, class... A>
bool postTelegramLater(Owner& owner, void (Owner::*post)(defaulTel*, int, CMessengerObject*, int), int id,
                       int delayMs, CMessengerObject* sender, const A&... args) {
    if (delayMs < 1) return false;
    (owner.*post)(Spec::make(args...), delayMs, sender, id);
    return true;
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
            #OP, &TelegramRecord<R>::empty                                                                \
    }

/// As `ORVITH_TELEGRAM_ROW`, but the id counts as handled (1) when the record is of another type: nothing runs.
#define ORVITH_TELEGRAM_ROW_LENIENT(Owner, IDS, OP, R, ...)                                               \
    TelegramRow<Owner> {                                                                                  \
        IDS::OP,                                                                                          \
            [](Owner& o, defaulTel* telegram, CMessengerObject* s) {                                      \
                withTelegramRecord<R>(telegram, [&](R& t) { o.OP(0, s, __VA_ARGS__); });                 \
                return 1;                                                                                 \
            },                                                                                            \
            #OP, &TelegramRecord<R>::empty                                                                \
    }

/// The row of a telegram described by `Spec` (a `TelegramRecord` or a `TelegramBare`): `IDS::OP` runs
/// `Owner::OP`.
#define ORVITH_TELEGRAM_SPEC_ROW(Owner, IDS, OP, Spec, Lenient)                                          \
    TelegramRow<Owner> {                                                                                  \
        IDS::OP, &Spec::template run<Owner, &Owner::OP, Lenient>, #OP, Spec::kHasRecord ? &Spec::empty : nullptr \
    }
