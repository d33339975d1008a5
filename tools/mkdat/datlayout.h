// The layout of quoredit.dat: putting its sections together and taking them apart again.
// Shared by mkdat, which builds our own file, and quortool, which unpacks and packs files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screen/datalayout.h"

// Everything a data file holds. Pictures are ImageRecords: width, height, then the pixels.
struct DataContent {
    std::vector<std::vector<uint8_t>> tiles[3];   // each 16 x 16, 258 bytes
    std::vector<std::vector<uint8_t>> sprites[3]; // any size, at most 18 per set
    std::vector<uint8_t> sprite255;
    std::vector<uint8_t> menuPicture;
    std::vector<std::vector<uint8_t>> glyphs; // 128 of 8 x 8, 66 bytes
    std::vector<uint8_t> exitScreen;          // 80 x 23 character and attribute pairs
    std::string names;                        // names of tiles and sprites, "" for none
};

inline void DatPut32(std::vector<uint8_t>& out, size_t at, int32_t v) {
    for (int i = 0; i < 4; i++)
        out[at + size_t(i)] = uint8_t(uint32_t(v) >> (8 * i));
}

inline void DatAppend32(std::vector<uint8_t>& out, int32_t v) {
    out.resize(out.size() + 4);
    DatPut32(out, out.size() - 4, v);
}

inline int32_t DatGet32(const std::vector<uint8_t>& in, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; i++)
        v |= uint32_t(in[at + size_t(i)]) << (8 * i);
    return int32_t(v);
}

// Checks that the content fits the file's tables and records; returns "" or what is wrong.
inline std::string CheckDataContent(const DataContent& c) {
    auto checkRecord = [](const std::vector<uint8_t>& r, const std::string& what) -> std::string {
        if (r.size() < 2) return what + " has no size";
        size_t area = size_t(r[0]) * size_t(r[1]);
        if (area > size_t(DatMaxPictureArea)) return what + " is larger than 32767 pixels";
        if (r.size() != 2 + area) return what + " does not hold width x height pixels";
        return "";
    };
    for (int s = 0; s < 3; s++) {
        std::string set = std::to_string(s);
        if (c.tiles[s].size() > size_t(DatMaxTiles))
            return "tile set " + set + " has more than 690 tiles";
        if (c.sprites[s].size() > size_t(DatMaxSprites))
            return "tile set " + set + " has more than 18 sprites";
        for (size_t i = 0; i < c.tiles[s].size(); i++) {
            const std::vector<uint8_t>& t = c.tiles[s][i];
            if (t.size() != size_t(DatTileRecordSize) || t[0] != 16 || t[1] != 16)
                return "tile " + std::to_string(i) + " of set " + set + " is not 16 x 16";
        }
        for (size_t i = 0; i < c.sprites[s].size(); i++) {
            std::string e =
                checkRecord(c.sprites[s][i], "sprite " + std::to_string(i) + " of set " + set);
            if (!e.empty()) return e;
        }
    }
    std::string e = checkRecord(c.sprite255, "the sprite 255 picture");
    if (e.empty()) e = checkRecord(c.menuPicture, "the menu picture");
    if (!e.empty()) return e;
    if (c.glyphs.size() != size_t(DatGlyphCount)) return "the font does not have 128 glyphs";
    for (size_t i = 0; i < c.glyphs.size(); i++) {
        const std::vector<uint8_t>& g = c.glyphs[i];
        if (g.size() != size_t(DatGlyphRecordSize) || g[0] != 8 || g[1] != 8)
            return "glyph " + std::to_string(i) + " is not 8 x 8";
    }
    if (c.exitScreen.size() != size_t(DatExitScreenSize))
        return "the exit screen is not 80 x 23 cells";
    if (c.names.size() > size_t(DatMaxNamesSize)) return "the names are longer than 1 MiB";
    return "";
}

// Builds the file. Sections follow the header in a fixed order (tiles, sprites, shared
// pictures, font, exit screen), so the same content always gives the same bytes. The unread
// word in front of the shared pictures and the font holds their number of pictures.
inline std::vector<uint8_t> BuildDataFile(const DataContent& c) {
    std::vector<uint8_t> out(DatHeaderSize, 0);
    for (int s = 0; s < 3; s++) {
        DatPut32(out, size_t(DatTileField(s)), int32_t(out.size()));
        DatAppend32(out, int32_t(c.tiles[s].size()));
        for (const std::vector<uint8_t>& t : c.tiles[s])
            out.insert(out.end(), t.begin(), t.end());
    }
    for (int s = 0; s < 3; s++) {
        DatPut32(out, size_t(DatSpriteField(s)), int32_t(out.size()));
        DatAppend32(out, int32_t(c.sprites[s].size()));
        for (const std::vector<uint8_t>& p : c.sprites[s])
            out.insert(out.end(), p.begin(), p.end());
    }
    DatPut32(out, DatSharedField, int32_t(out.size()));
    DatAppend32(out, 2);
    out.insert(out.end(), c.sprite255.begin(), c.sprite255.end());
    out.insert(out.end(), c.menuPicture.begin(), c.menuPicture.end());
    DatPut32(out, DatFontField, int32_t(out.size()));
    DatAppend32(out, DatGlyphCount);
    for (const std::vector<uint8_t>& g : c.glyphs)
        out.insert(out.end(), g.begin(), g.end());
    if (!c.names.empty()) {
        out.insert(out.end(), c.names.begin(), c.names.end());
        DatAppend32(out, int32_t(c.names.size()));
        out.insert(out.end(), DatNamesMark, DatNamesMark + 4);
    }
    out.insert(out.end(), c.exitScreen.begin(), c.exitScreen.end());
    return out;
}

// The names text standing before the exit screen, or "" when the file has none.
inline std::string DatNamesOf(const std::vector<uint8_t>& in) {
    const size_t end = in.size() >= size_t(DatExitScreenSize) ? in.size() - DatExitScreenSize : 0;
    if (end < size_t(DatHeaderSize + DatNamesTrailerSize)) return "";
    const size_t trailer = end - DatNamesTrailerSize;
    for (size_t i = 0; i < 4; i++)
        if (in[trailer + 4 + i] != uint8_t(DatNamesMark[i])) return "";
    const int32_t length = DatGet32(in, trailer);
    if (length < 0 || length > DatMaxNamesSize || size_t(length) > trailer) return "";
    return std::string(in.begin() + long(trailer - size_t(length)), in.begin() + long(trailer));
}

// Takes a data file apart the way the editor reads it, following the header's offsets.
// Returns "" or a description of the first thing that does not fit (an offset or record past
// the end of the file, a count beyond the editor's tables).
inline std::string ParseDataFile(const std::vector<uint8_t>& in, DataContent& c) {
    c = DataContent();
    size_t size = in.size();
    if (size < size_t(DatHeaderSize)) return "the file is too short for a header";
    if (size < size_t(DatExitScreenSize)) return "the file is too short for an exit screen";
    auto offsetAt = [&](size_t field, size_t& offset) {
        int32_t v = DatGet32(in, field);
        if (v < 0 || size_t(v) + 4 > size) return false;
        offset = size_t(v);
        return true;
    };
    auto readRecord = [&](size_t& at, std::vector<uint8_t>& record) {
        if (at + 2 > size) return false;
        size_t area = size_t(in[at]) * size_t(in[at + 1]);
        if (area > size_t(DatMaxPictureArea) || at + 2 + area > size) return false;
        record.assign(in.begin() + long(at), in.begin() + long(at + 2 + area));
        at += 2 + area;
        return true;
    };
    for (int s = 0; s < 3; s++) {
        std::string set = std::to_string(s);
        size_t p;
        if (!offsetAt(size_t(DatTileField(s)), p))
            return "the tile section of set " + set + " lies outside the file";
        int32_t count = DatGet32(in, p);
        if (count < 0 || count > DatMaxTiles)
            return "tile set " + set + " claims " + std::to_string(count) + " tiles";
        if (p + 4 + size_t(DatTileRecordSize) * size_t(count) > size)
            return "the tiles of set " + set + " run past the end of the file";
        for (int32_t i = 0; i < count; i++) {
            size_t at = p + 4 + size_t(DatTileRecordSize) * size_t(i);
            c.tiles[s].emplace_back(in.begin() + long(at),
                                    in.begin() + long(at + DatTileRecordSize));
        }
        if (!offsetAt(size_t(DatSpriteField(s)), p))
            return "the sprite section of set " + set + " lies outside the file";
        count = DatGet32(in, p);
        if (count < 0 || count > DatMaxSprites)
            return "tile set " + set + " claims " + std::to_string(count) + " sprites";
        size_t at = p + 4;
        for (int32_t i = 0; i < count; i++) {
            c.sprites[s].emplace_back();
            if (!readRecord(at, c.sprites[s].back()))
                return "sprite " + std::to_string(i) + " of set " + set +
                       " runs past the end of the file";
        }
    }
    size_t p;
    if (!offsetAt(DatSharedField, p)) return "the shared pictures lie outside the file";
    size_t at = p + 4;
    if (!readRecord(at, c.sprite255) || !readRecord(at, c.menuPicture))
        return "the shared pictures run past the end of the file";
    if (!offsetAt(DatFontField, p)) return "the font lies outside the file";
    if (p + 4 + size_t(DatGlyphRecordSize) * size_t(DatGlyphCount) > size)
        return "the font runs past the end of the file";
    for (int g = 0; g < DatGlyphCount; g++) {
        at = p + 4 + size_t(DatGlyphRecordSize) * size_t(g);
        c.glyphs.emplace_back(in.begin() + long(at), in.begin() + long(at + DatGlyphRecordSize));
    }
    c.exitScreen.assign(in.end() - DatExitScreenSize, in.end());
    c.names = DatNamesOf(in);
    return "";
}
