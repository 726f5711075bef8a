// How long the start-up splash stands, on the 32-bit millisecond tick counter.
#pragma once

#include <cstdint>

const uint32_t kSplashMilliseconds = 2500;

// True once more than 2500 ms have passed since `start` (the counter may have wrapped in between).
inline bool SplashHasStood(uint32_t start, uint32_t now) { return now - start > kSplashMilliseconds; }

// What is left of the 2500 ms, for a wait that ends as the splash may go.
inline uint32_t SplashRemaining(uint32_t start, uint32_t now) {
  uint32_t elapsed = now - start;
  return elapsed > kSplashMilliseconds ? 0 : kSplashMilliseconds - elapsed + 1;
}
