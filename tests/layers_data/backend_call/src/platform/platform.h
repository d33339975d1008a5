// The fixture's platform line: only PlatformFlush is a platform function.
#pragma once

void PlatformFlush();
