// FRAME.DLL's resources.
#pragma once

// FRAME's own bitmap, and its size in pixels.
#define IDB_FRAME 10
#define FRAME_BITMAP_WIDTH 184
#define FRAME_BITMAP_HEIGHT 64
