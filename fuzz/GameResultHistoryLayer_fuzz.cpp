// @file Fuzzes the game history row's reading of the server's record (`cGameResultHistoryLayer::describe`): the
// input is one or more 345-byte records as the history answer carries them (a short tail is zero-padded).
#include <cstring>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "lobby/cGameResultHistoryLayer.h"

ORVITH_FUZZ_SEEDS(seeds) {
    GameResultsHistory record{};
    record.userUID[0] = 7;
    record.score[0] = 1200;
    std::memcpy(record.nickName[0], "Tovi", 4);
    record.win = 1;
    seeds.push_back(std::string(reinterpret_cast<const char*>(&record), sizeof(record)));
    std::memset(&record, 0xFF, sizeof(record));
    seeds.push_back(std::string(reinterpret_cast<const char*>(&record), sizeof(record)));
    seeds.push_back(std::string(100, 'x'));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (size_t at = 0; at < size || (size == 0 && at == 0); at += sizeof(GameResultsHistory)) {
        GameResultsHistory record;
        std::memset(&record, 0, sizeof(record));
        const size_t take = size - at < sizeof(record) ? size - at : sizeof(record);
        if (take) std::memcpy(&record, data + at, take);
        const GameHistoryRowTexts texts = cGameResultHistoryLayer::describe(record);
        for (int i = 0; i < 3; ++i) {
            fuzzsupport::Expect(texts.nickName[i].size() <= sizeof(record.nickName[i]),
                                "a nickname stays inside its field");
            fuzzsupport::Expect(texts.seated[i] == (record.userUID[i] != 0), "a seat is shown exactly when taken");
            fuzzsupport::Expect(texts.seated[i] || texts.score[i].empty(), "an empty seat shows no score");
        }
        if (size == 0) break;
    }
    return 0;
}
