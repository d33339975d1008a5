// The subcommands of quortool; each group registers itself and sets the exit status.
#pragma once

#include <CLI/CLI.hpp>

extern int QuortoolStatus;

void RegisterLevelCommands(CLI::App& app); // dump, build, info
void RegisterDataCommands(CLI::App& app);  // unpack, pack, sheet
void RegisterRenderCommand(CLI::App& app); // render
void RegisterExportCommand(CLI::App& app); // export (Tiled maps)
void RegisterImportCommand(CLI::App& app); // import (Tiled maps)
