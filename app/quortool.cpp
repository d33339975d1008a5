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
        return code == 0 ? 0 : 2;
    }
    return QuortoolStatus;
}
