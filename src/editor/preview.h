// The preview of a pending area: what Enter will cover, drawn over the view from the marked
// corner to the cursor while a rectangle or a line waits for its second corner.
#pragma once

#include <cstdint>

// The preview's colours: a yellow line with a black one inside it reads over every tile set.
constexpr uint8_t PreviewInk = 14;
constexpr uint8_t PreviewShade = 0;

// Called after every editor command: while an area is pending, draws the view again with the
// preview over it, so the preview follows the cursor and the view; once the area has ended,
// draws the view again once more without it. Costs one RedrawView and a few lines.
void UpdateAreaPreview();
// Forgets that a preview is on the screen, as at start-up.
void ResetAreaPreview();
