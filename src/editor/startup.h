// Program start-up.
#pragma once

// The whole program after the backend is ready: start-up, main menu, editor. Never returns.
[[noreturn]] void RunProgram();
