// The bitmap drawn on the frame.
#pragma once

#include <windows.h>

namespace frame {

// Loads the bitmap the state names. A library that cannot be loaded gives FRAME's own bitmap (and the state
// names that from then on); no bitmap at all ends the setup task.
HBITMAP LoadFrameBitmap();

}  // namespace frame
