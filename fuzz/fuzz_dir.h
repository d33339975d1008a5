// A scratch directory for the fuzz programs: every input is written to a real file in it and
// read back through the program's own DOS paths, which is the way the editor meets its files.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/dos_host.h"

// Made once per process; drive D: is mapped to it so every path stays inside.
inline const std::string& FuzzDir() {
    // Never destroyed, so the clean-up at exit can still name it.
    static const std::string* dir = [] {
        // In memory where there is such a place: saves flush to the disk, which would
        // otherwise be most of the time of every run.
        char pattern[] = "/dev/shm/quorfuzz-XXXXXX";
        if (access("/dev/shm", W_OK) != 0) std::memcpy(pattern, "/tmp/quorfuzz-XXXXXX", 21);
        const char* made = mkdtemp(pattern);
        if (!made) std::abort();
        DosHostInit();
        DosMapDrive('D', made);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(FuzzDir(), ec);
        });
        return new std::string(made);
    }();
    return *dir;
}

// Replaces the file `name` in the scratch directory with exactly `size` bytes of `data`.
inline void WriteFuzzFile(const std::string& name, const uint8_t* data, size_t size) {
    std::string path = FuzzDir() + "/" + name;
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) std::abort();
    size_t done = 0;
    while (done < size) {
        ssize_t n = write(fd, data + done, size - done);
        if (n <= 0) std::abort();
        done += static_cast<size_t>(n);
    }
    close(fd);
}
