// Reading and writing level files: the file's bytes through the platform, turned into the
// level and back by the codec (levelcodec.cpp).
#include "level/levelfile.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "filesys/filefunc.h"
#include "level/level.h"
#include "level/levelcodec.h"
#include "level/levelformat.h"
#include "platform/platform.h"

// Reads the file open as `handle` from its start into `bytes`, at most LevelFileReadLimit
// bytes; returns how many there are. The length the file reports comes in one read; more is
// read only when all of it came and the file still has more (it grew, or reports none).
static size_t ReadFileBytes(int handle, std::unique_ptr<uint8_t[]>& bytes) {
    constexpr size_t kLimit = LevelFileReadLimit;
    const int32_t reported = PlatformFileLength(handle);
    size_t capacity = std::min(reported > 0 ? static_cast<size_t>(reported) : 0, kLimit);
    // The buffer is not cleared first: the codec sees only the bytes that came from the file.
    bytes.reset(new uint8_t[std::max<size_t>(capacity, 1)]);
    size_t have = 0;
    for (;;) {
        const int32_t want = static_cast<int32_t>(capacity - have);
        if (want > 0) {
            const int32_t got = PlatformReadFile(handle, bytes.get() + have, want);
            if (got > 0) have += static_cast<size_t>(got);
            if (got < want) break;
        }
        uint8_t next;
        if (capacity >= kLimit || PlatformReadFile(handle, &next, 1) != 1) break;
        const size_t larger = std::min(std::max<size_t>(2 * capacity, 65536), kLimit);
        std::unique_ptr<uint8_t[]> grown(new uint8_t[larger]);
        std::copy_n(bytes.get(), have, grown.get());
        grown[have++] = next;
        bytes.swap(grown);
        capacity = larger;
    }
    return have;
}

// Decodes the level file at `path`, opened in `mode`, into `level`. A read that failed is no
// end of the file: what came is not the level.
static LevelDecodeResult DecodeLevelFile(const std::string& path, int mode, Level& level) {
    LevelDecodeResult failed;
    failed.status = kLevelSizeNotPositive;
    int handle = PlatformOpenFile(path, mode);
    if (handle < 0) return failed;
    std::unique_ptr<uint8_t[]> bytes;
    const size_t size = ReadFileBytes(handle, bytes);
    if (PlatformCloseFile(handle) != 1) return failed;
    return DecodeLevel(bytes.get(), size, level);
}

// Reads the level file at `path`, opened in `mode`, and makes it the level.
static int16_t ReadLevelFrom(const std::string& path, int mode) {
    Level level;
    if (DecodeLevelFile(path, mode, level).status != kLevelDecoded) return 0;
    SetCurrentLevel(std::move(level));
    TheLevel.LevelSaved = 1;
    return 1;
}

int16_t ReadLevelFile(const std::string& path) {
    if (FindFile(path, 0).empty()) return 0;
    return ReadLevelFrom(path, kFileRead);
}

int16_t ReadUnlistedLevelFile(const std::string& path) {
    return ReadLevelFrom(path, kFileReadOwn);
}

int32_t MissingLevelCells(const std::string& path, bool unlisted) {
    if (!unlisted && FindFile(path, 0).empty()) return -1;
    Level level;
    const LevelDecodeResult result =
        DecodeLevelFile(path, unlisted ? kFileReadOwn : kFileRead, level);
    return result.status == kLevelDecoded ? result.missingCells : -1;
}

int16_t EncodeLevel(std::vector<uint8_t>& out) {
    return EncodeLevel(CurrentLevelValue(), out);
}

int16_t WriteLevelFile(const std::string& path) {
    std::vector<uint8_t> out;
    if (EncodeLevel(out) != 1) return 0;

    // A level is only saved under a name the browser lists again: not hidden (a name that is
    // only an extension among them) and not longer than a directory search reports.
    const std::string name = PathFileName(path.substr(path.find_last_of(":/") + 1));
    if (name.empty() || name[0] == '.' || name.size() > DosMaxNameLength) return 0;

    // The platform writes the new content beside the old file and replaces it in one step,
    // so a failed save never destroys the level already on disk.
    if (PlatformSaveFile(path, out.data(), static_cast<int32_t>(out.size())) != 1) return 0;
    TheLevel.LevelSaved = 1;
    return 1;
}
