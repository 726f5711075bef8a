// Paths as the client takes them apart.
#pragma once

#include <string>

// The directory part of a path: up to and including its last '\', or else up to and including its first ':';
// empty when it has neither.
std::string DirectoryPart(const std::string& path);

// The path with one trailing '\' (none is added when it has one already).
std::string WithTrailingBackslash(const std::string& path);
