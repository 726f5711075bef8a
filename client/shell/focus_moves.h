// Focus move codes of the message windows' focus cycles.
#pragma once

const int kFocusForward = 181;
const int kFocusBackward = 183;
