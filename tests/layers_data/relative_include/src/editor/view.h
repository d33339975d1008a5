// The editor's view: an inline variable and an inline function.
#pragma once

inline int ViewColumns = 20;
inline int ViewWidth() {
    return ViewColumns * 16;
}
