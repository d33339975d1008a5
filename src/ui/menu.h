// The main menu.
#pragma once

void MainMenu();
