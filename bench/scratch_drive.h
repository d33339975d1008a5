// A scratch directory mapped as drive D for the length of one benchmark, for the benchmarks
// that read and write level files through the editor's file layer.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/dos_host.h"

struct ScratchDrive {
    std::string root;
    ScratchDrive() {
        char pattern[] = "/tmp/quorbench-XXXXXX";
        root = mkdtemp(pattern);
        DosHostInit();
        DosMapDrive('D', root);
    }
    ~ScratchDrive() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
        DosHostInit();
    }
};
