// The level reaches the editor's header by a relative path, and so holds its inline code.
#include "../editor/view.h"

int FitWidth() {
    return ViewWidth();
}
