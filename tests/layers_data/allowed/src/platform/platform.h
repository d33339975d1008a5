// The fixture's platform line: declared here, defined by the backend.
#pragma once

void PlatformBeep(int times);
