// The level declares a function of the menus itself and calls it: no header of ui is read.
void MainMenu();

void UndoAll() {
    MainMenu();
}
