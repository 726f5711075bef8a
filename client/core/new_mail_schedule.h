// The new-mail signal's schedule: what each tick of the 30 ms animation timer does.
#pragma once

struct NewMailTickActions {
  bool readSwitches = false;  // read the flash and beep settings now
  bool flash = false;         // change the caption's state
  bool flashOff = false;      // return the caption to normal
  bool beep = false;
  bool endWithoutVan = false;  // the signal without a van ends here
};

// The actions of the tick whose counter (after it was raised) is `counter`.
NewMailTickActions NewMailTick(int counter);

// The van's position on a tick: it starts at the right edge and moves left `step` pixels a tick.
inline int VanPosition(int screenWidth, int counter, int step) { return screenWidth - counter * step; }
// Pixels a tick: the van crosses the screen in about 35 ticks.
inline int VanStep(int screenWidth) { return (screenWidth - 30) / 35; }
