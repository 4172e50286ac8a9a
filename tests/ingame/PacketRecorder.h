// @file Fixture of the packet tests: a controller whose every packet entry records the body it was given.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ingame/controller/cGamePacketReader.h"
#include "ingame/controller/cMapBase.h"
#include "net/WireBytes.h"

namespace ingame_test {

/// One game packet of the catalogue: id, name and record size (0 for the list and bodiless packets).
struct CataloguePacket {
    int id;
    const char* name;
    size_t size;
};

/// The packets of the base table whose body is one record.
inline std::vector<CataloguePacket> BaseRecordPackets() {
    return {
#define ORVITH_ROW(id, name, Record) {id, #name, sizeof(Record)},
        ORVITH_MAPBASE_RECORD_PACKETS(ORVITH_ROW)
#undef ORVITH_ROW
    };
}

/// The packets only a board theme registers.
inline std::vector<CataloguePacket> ThemeRecordPackets() {
    return {
#define ORVITH_ROW(id, name, Record) {id, #name, sizeof(Record)},
        ORVITH_THEME_RECORD_PACKETS(ORVITH_ROW)
#undef ORVITH_ROW
    };
}

/// The story packets whose body is one record.
inline std::vector<CataloguePacket> StoryRecordPackets() {
    return {
#define ORVITH_ROW(id, name, Record) {id, #name, sizeof(Record)},
        ORVITH_MAPBASE_STORY_RECORD_PACKETS(ORVITH_ROW)
#undef ORVITH_ROW
    };
}

/// A controller that records what each packet entry receives: the id, the bytes of the record (for a list:
/// the head, then the elements) and the number of list elements. `registerThemePackets` adds the ids of the
/// board themes with readers of their records, as the themes register them.
class PacketRecorder : public cMapBase {
public:
    struct Read {
        int id;             ///< the packet
        std::string bytes;  ///< what the entry was given, byte for byte
        size_t count;       ///< list elements (0 for a record)
    };

    static PacketRecorder* make() {
        auto* recorder = new PacketRecorder();
        return gfx::init_autorelease(recorder, [](auto* made) { return made->init(); });
    }

    void registerThemePackets() {
#define ORVITH_REGISTER(id, name, Record)                                 \
    AddPacketFunction(id, [this](char* packet, int length) {            \
        Record record;                                                  \
        if (ReadGamePacketRecord(packet, length, &record)) note(id, record); \
    });
        ORVITH_THEME_RECORD_PACKETS(ORVITH_REGISTER)
#undef ORVITH_REGISTER
    }

#define ORVITH_RECORD_ENTRY(id, name, Record) \
    void Recv##name(const Record& packet) override { note(id, packet); }
    ORVITH_MAPBASE_RECORD_PACKETS(ORVITH_RECORD_ENTRY)
    ORVITH_MAPBASE_STORY_RECORD_PACKETS(ORVITH_RECORD_ENTRY)
#undef ORVITH_RECORD_ENTRY

    void RecvSC_SPACE_TRAVEL_CHOOSE(const SScSpaceTravelChoose& head, const std::vector<int32_t>& values) override {
        noteList(22008, head, values);
    }
    void RecvSC_MONOPOLY(const std::vector<SScMonopoly>& groups) override { noteList(22018, None(), groups); }
    void RecvSC_CREATE_FESTIVAL(const std::vector<SScCreateFestival>& festivals) override {
        noteList(23009, None(), festivals);
    }
    void RecvSC_INGAME_REFRESH() override { reads.push_back(Read{23024, std::string(), 0}); }
    void RecvSC_CHANGE_STRUCT_INFO_LIST(const SScChangeStructInfoList& head,
                                        const std::vector<stChangeStructInfo>& changes) override {
        noteList(25198, head, changes);
    }
    void RecvSSC_STORYMODE_VANTORMAGICWAND_TOLLUP(const std::vector<stSTORY_SPECIALMODE_SPECIAL_TOLLUP>& list) override {
        noteList(30006, None(), list);
    }
    void RecvSSC_STORYMODE_THROWBOMB_TOLLUP(const std::vector<stSTORY_SPECIALMODE_SPECIAL_TOLLUP>& list) override {
        noteList(30020, None(), list);
    }
    void RecvSSC_STORYMODE_CREATEBOMB(const std::vector<int32_t>& blocks, int32_t value) override {
        noteList(30016, value, blocks);
    }
    void RecvSSC_STORYMODE_GETBOMB(const std::vector<int32_t>& blocks, int32_t value) override {
        noteList(30017, value, blocks);
    }

    /// Delivers one packet (id and body) to the table as the game scene does.
    void deliver(int id, const nettest::Bytes& body) {
        std::string message = nettest::Plain(static_cast<int16_t>(id), body);
        OnReceive(&message[0], id, static_cast<int>(message.size()));
    }

    std::vector<Read> reads; ///< every entry reached, in order

private:
    struct None {};

    template <class T>
    static std::string BytesOf(const T& record) {
        return std::string(reinterpret_cast<const char*>(&record), sizeof(T));
    }
    static std::string BytesOf(const None&) { return std::string(); }

    template <class T>
    void note(int id, const T& record) {
        reads.push_back(Read{id, BytesOf(record), 0});
    }
    template <class Head, class T>
    void noteList(int id, const Head& head, const std::vector<T>& list) {
        std::string bytes = BytesOf(head);
        for (const T& element : list) bytes += BytesOf(element);
        reads.push_back(Read{id, bytes, list.size()});
    }
};

}  // namespace ingame_test
