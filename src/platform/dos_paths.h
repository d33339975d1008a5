// Shared by the pieces of the host DOS layer: resolving DOS paths to host paths.
#pragma once

#include <string>

// Makes sure drive C: exists (the host root, current directory = the working directory),
// so the layer works even when a program or test calls it before DosHostInit.
void DosEnsureInit();
