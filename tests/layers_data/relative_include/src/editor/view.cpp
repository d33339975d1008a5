// The editor's own use of its view.
#include "editor/view.h"

int ViewPixels() {
    return ViewWidth() * 200;
}
