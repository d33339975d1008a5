// quortool: command-line companion for level files and data files.
#include <CLI/CLI.hpp>

#include "quortool.h"

int main(int argc, char** argv) {
    CLI::App app{"quortool: level and data files of quoredit"};
    app.set_version_flag("--version", std::string("quortool ") + QUOREDIT_VERSION);
    app.require_subcommand(1);
    RegisterLevelCommands(app);
    RegisterDataCommands(app);
    RegisterRenderCommand(app);
    RegisterExportCommand(app);
    RegisterImportCommand(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int code = app.exit(e);
        if (!StdoutWritten(true)) return 2;
        return code == 0 ? 0 : 2;
    }
    // The commands check their own output as they go; this catches what is left in the buffer.
    if (QuortoolStatus == 0) StdoutWritten(true);
    return QuortoolStatus;
}
