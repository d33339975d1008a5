// Program start-up and shutdown.
#include "editor/startup.h"

#include "editor/editor.h"
#include "platform/platform.h"

std::string ProgramDir;

void RunProgram() { EditorLoop(); }

void QuitProgram() { PlatformExit(0); }
