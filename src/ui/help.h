// The help screen.
#pragma once

void ShowHelp();
