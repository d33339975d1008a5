// The level's shape from the editor: the small menu over the view that puts a column or a
// row in or takes one out at the cursor, or gives the level a new size.
#pragma once

// Opens the menu and does what is chosen, inside the undo step the editor has opened for
// the key: the step keeps the level before and after. The caller draws the view again.
void ReshapeMenu();
