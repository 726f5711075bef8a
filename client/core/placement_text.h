// A window placement as the settings file keeps it: ten numbers, "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d" (flags,
// show command, minimized x and y, maximized x and y, normal left, top, right and bottom).
#pragma once

#include <cstdint>
#include <string>

struct PlacementFields {
  uint32_t flags = 0;
  uint32_t showCmd = 0;
  int32_t minX = 0, minY = 0;
  int32_t maxX = 0, maxY = 0;
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

std::string FormatPlacement(const PlacementFields& placement);
// True only when the text holds all ten numbers; `out` is untouched otherwise.
bool ParsePlacement(const std::string& text, PlacementFields& out);
