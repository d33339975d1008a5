// The subcommands of quortool; each group registers itself and sets the exit status.
#pragma once

#include <CLI/CLI.hpp>

extern int QuortoolStatus;

void RegisterLevelCommands(CLI::App& app); // dump, build, info
void RegisterDataCommands(CLI::App& app);  // unpack, pack, sheet
void RegisterRenderCommand(CLI::App& app); // render
void RegisterExportCommand(CLI::App& app); // export (Tiled maps)
void RegisterImportCommand(CLI::App& app); // import (Tiled maps)
void RegisterCheckCommands(CLI::App& app); // check, stats
void RegisterDiffCommands(CLI::App& app);  // textconv, diff
void RegisterMergeCommand(CLI::App& app);  // merge (git's merge driver)
void RegisterFitCommand(CLI::App& app);    // fit (the material brush on a whole level)

// Says what went wrong in one line on stderr and sets the exit status 2.
void ToolError(const std::string& message);

// Whether everything written to stdout so far has reached it; `flush` first pushes out what
// is still buffered. On a failed write it says so in one line on stderr (once a run) and sets
// the exit status 2, so that a cut-off listing never passes for a whole one.
bool StdoutWritten(bool flush);
