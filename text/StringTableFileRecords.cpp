// @file The packed records of the two string-table file formats, with their readers and writers.
#include "text/StringTableFileRecords.h"

#include <cstring>
#include <string>

#include "text/cByteReader.h"

namespace {

void PutU8(std::string& out, uint8_t value) { out.push_back(static_cast<char>(value)); }

void PutU16(std::string& out, uint16_t value) {
    PutU8(out, static_cast<uint8_t>(value & 0xFF));
    PutU8(out, static_cast<uint8_t>(value >> 8));
}

void PutU32(std::string& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) PutU8(out, static_cast<uint8_t>((value >> shift) & 0xFF));
}

void PutF32(std::string& out, float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    PutU32(out, bits);
}

void PutColor(std::string& out, const uint8_t color[4]) { out.append(reinterpret_cast<const char*>(color), 4); }

gfx::Color4B ReadColor(cByteReader& reader) {
    gfx::Color4B color;
    color.r = reader.readU8();
    color.g = reader.readU8();
    color.b = reader.readU8();
    color.a = reader.readU8();
    return color;
}

bool Write(FILE* file, const std::string& bytes) {
    return file != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

}  // namespace

int StringTableStyleExRecord::load(cByteReader& reader) {
    StringTableStyleExRecord record;
    reader.readBytes(record.outlineColor, 4);
    record.outlineWidth = reader.readF32();
    reader.readBytes(record.shadowColor, 4);
    record.shadowOffsetX = reader.readF32();
    record.shadowOffsetY = reader.readF32();
    record.fov = reader.readF32();
    record.rotateX = reader.readI16();
    record.rotateY = reader.readI16();
    record.rotateZ = reader.readI16();
    if (reader.failed()) return 0;
    *this = record;
    return static_cast<int>(sizeof(StringTableStyleExRecord));
}

bool StringTableStyleExRecord::writeTo(FILE* file, size_t count) const {
    std::string bytes;
    PutColor(bytes, outlineColor);
    PutF32(bytes, outlineWidth);
    PutColor(bytes, shadowColor);
    PutF32(bytes, shadowOffsetX);
    PutF32(bytes, shadowOffsetY);
    PutF32(bytes, fov);
    PutU16(bytes, static_cast<uint16_t>(rotateX));
    PutU16(bytes, static_cast<uint16_t>(rotateY));
    PutU16(bytes, static_cast<uint16_t>(rotateZ));
    if (count < bytes.size()) bytes.resize(count);
    return Write(file, bytes);
}

int _StringTableDataEX_FILEDATA::load(cByteReader& reader) {
    _StringTableDataEX_FILEDATA record;
    record.textIndex = reader.readI32();
    reader.readBytes(record.color, 4);
    record.styleIndex = reader.readU16();
    record.fontSize = reader.readU16();
    record.fontIndex = reader.readU8();
    record.halign = reader.readU8();
    record.valign = reader.readU8();
    if (reader.failed()) return 0;
    *this = record;
    return static_cast<int>(kSize);
}

bool _StringTableDataEX_FILEDATA::writeTo(FILE* file, const char* key) const {
    if (key == nullptr) return false;
    const size_t keyLength = std::strlen(key);
    if (keyLength == 0 || keyLength > 255) return false;
    std::string bytes;
    PutU8(bytes, static_cast<uint8_t>(keyLength));
    bytes.append(key, keyLength);
    PutU32(bytes, static_cast<uint32_t>(textIndex));
    PutColor(bytes, color);
    PutU16(bytes, styleIndex);
    PutU16(bytes, fontSize);
    PutU8(bytes, fontIndex);
    PutU8(bytes, halign);
    PutU8(bytes, valign);
    return Write(file, bytes);
}

int _convertStringStyle::load(cByteReader& reader) {
    _convertStringStyle record;
    record.halign = reader.readI32();
    record.valign = reader.readI32();
    record.colorFlag = reader.readU8();
    record.color = ReadColor(reader);
    record.outlineFlag = reader.readU8();
    record.outlineColor = ReadColor(reader);
    reader.readBytes(record.pad1, 2);
    record.outlineWidth = reader.readF32();
    record.shadowFlag = reader.readU8();
    record.shadowColor = ReadColor(reader);
    reader.readBytes(record.pad2, 3);
    record.shadowOffset[0] = reader.readF32();
    record.shadowOffset[1] = reader.readF32();
    record.rotateFlag = reader.readU8();
    record.pad3 = reader.readU8();
    record.rotateX = reader.readI16();
    record.rotateY = reader.readI16();
    record.rotateZ = reader.readI16();
    record.fov = reader.readF32();
    if (reader.failed()) return 0;
    *this = record;
    return static_cast<int>(kSize);
}

int _convertStringData::load(cByteReader& reader) {
    _convertStringData record;
    reader.readBytes(record.key, sizeof(record.key));
    record.textIndex = reader.readI32();
    record.styleIndex = reader.readI32();
    record.fontIndex = reader.readI32();
    record.fontSize = reader.readI32();
    if (reader.failed()) return 0;
    *this = record;
    return static_cast<int>(kSize);
}
