// quortool: command-line companion for level files and data files.
#include <CLI/CLI.hpp>
#include <exception>
#include <new>
#include <string>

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
    RegisterCheckCommands(app);
    RegisterDiffCommands(app);
    RegisterMergeCommand(app);
    RegisterFitCommand(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and the version go to stdout as CLI11 writes them. A mistake on the command
        // line is one line on stderr and status 2, like every other bad input.
        if (e.get_exit_code() == 0) {
            app.exit(e);
            return StdoutWritten(true) ? 0 : 2;
        }
        ToolError(std::string(e.what()) + " (quortool --help says more)");
        return 2;
    } catch (const std::bad_alloc&) {
        ToolError("not enough memory");
        return 2;
    } catch (const std::exception& e) {
        // The commands answer every bad input themselves; this is the net below them, so that
        // a case they missed is still one line and status 2 rather than an abort.
        ToolError(std::string("cannot go on: ") + e.what());
        return 2;
    } catch (...) {
        ToolError("cannot go on");
        return 2;
    }
    // The commands check their own output as they go; this catches what is left in the buffer.
    if (QuortoolStatus == 0) StdoutWritten(true);
    return QuortoolStatus;
}
