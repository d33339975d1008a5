// The main menu, defined a folder above the level.
int MenuItem = 0;

void MainMenu() {
    MenuItem = 1;
}
