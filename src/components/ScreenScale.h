#pragma once

// The screen's twips per pixel: placements are stored in twips, windows are sized in pixels.
struct ScreenScale {
  float TwipsPerPixelX = 15;
  float TwipsPerPixelY = 15;
};
