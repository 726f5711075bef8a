// Finding a text in a text, as the edit view's find does: with or without regard to case, down or up,
// round the end once.
#pragma once

// True when `what` stands in `text` (of `length` bytes) at `at`.
bool FxTextMatches(const char* text, int length, int at, const char* what, bool matchCase);
// The first occurrence at or after `from`, without wrapping; -1 when there is none.
int FxFindForward(const char* text, int length, const char* what, int from, bool matchCase);
// Down: the first occurrence at or after `from`, else the first from the start. Up: the last one that
// ends at or before `from`, else the last of the text. -1 when there is none.
int FxFindInText(const char* text, int length, const char* what, int from, bool down, bool matchCase);
