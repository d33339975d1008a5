// The screen reaches a ui header in angle brackets through the include path.
#include <ui/menu.h>

const char* TitleText() {
    return MenuTitle;
}
