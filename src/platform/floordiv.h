// Division rounded towards minus infinity, for pointer positions: pixels left of or above a
// grid count as cell -1, -2, ... rather than sharing cell 0 with its first column or row.
// Shared by the window's pixel mapping and the system's mouse code.
#pragma once

inline int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
