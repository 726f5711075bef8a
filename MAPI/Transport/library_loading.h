// How the provider finds and explains the libraries it loads for the modules.
#pragma once
#include <windows.h>

#include <string>

// The file to load for `name`, a bare file name: from the provider's own directory when it is there, else from
// the system directory (never through the search path). Empty for anything else (a full, relative or UNC
// path), so that a profile cannot have a library loaded from elsewhere.
std::string LibraryPathFor(const char* name, const std::string& providerDirectory);

// The loader's error number (0 to 31) that a Windows error of a failed load stands for.
int LoaderErrorFor(DWORD windowsError);

// The text that explains a loader error when the catalogue is not at hand.
const char* BuiltInLoaderText(int loaderError);

// The directory of `module`, with its trailing backslash.
std::string ModuleDirectory(HMODULE module);
