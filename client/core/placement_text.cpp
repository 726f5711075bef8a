/*
 * Writes and reads a placement through one shared format string, so both directions keep the same
 * field order.
 */
#include "placement_text.h"

#include <cstdio>

namespace {
const char kFormat[] = "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d";
}  // namespace

std::string FormatPlacement(const PlacementFields& p) {
  // The longest text is 117 characters: two numbers of ten digits, eight of eleven with their
  // sign, and nine commas.
  char text[160];
  std::snprintf(text, sizeof text, kFormat, p.flags, p.showCmd, p.minX, p.minY, p.maxX, p.maxY, p.left, p.top, p.right,
                p.bottom);
  return text;
}

bool ParsePlacement(const std::string& text, PlacementFields& out) {
  if (text.empty()) return false;
  PlacementFields p;
  unsigned flags = 0, show = 0;
  int fields[8] = {};
  // Reads into locals so that a short text leaves the caller's record alone; anything after the
  // tenth number is ignored.
  if (std::sscanf(text.c_str(), kFormat, &flags, &show, &fields[0], &fields[1], &fields[2], &fields[3], &fields[4],
                  &fields[5], &fields[6], &fields[7]) != 10)
    return false;
  p.flags = flags;
  p.showCmd = show;
  p.minX = fields[0];
  p.minY = fields[1];
  p.maxX = fields[2];
  p.maxY = fields[3];
  p.left = fields[4];
  p.top = fields[5];
  p.right = fields[6];
  p.bottom = fields[7];
  out = p;
  return true;
}
