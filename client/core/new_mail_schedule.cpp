/*
 * Maps a tick counter to flags and keeps no state, so the caller does the counting; a tick not
 * listed asks for nothing.
 */
#include "new_mail_schedule.h"

NewMailTickActions NewMailTick(int counter) {
  NewMailTickActions actions;
  switch (counter) {
    case 2:
      actions.readSwitches = true;
      actions.flash = true;
      break;
    case 7:
    case 13:
    case 18:
    case 23:
    case 28:
      actions.flash = true;
      break;
    case 19:
      actions.beep = true;
      break;
    case 30:
      actions.flashOff = true;
      actions.endWithoutVan = true;
      break;
    default:
      break;
  }
  return actions;
}
