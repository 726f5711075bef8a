// Puts a function of the test's own in the place of one that a module imports, so that the test sees each call
// (the replacement calls the original).
#pragma once

#include <windows.h>

// The import of `function` (a name, or an ordinal made with MAKEINTRESOURCEA) from library `library` by module
// `module`; returns the original address, or nullptr when the module does not import it.
void* ReplaceImport(HMODULE module, const char* library, const char* function, void* replacement);
