// The library's application object and what it knows of itself.
#pragma once

// String 57344 of the library: the key of the stored password is made from it.
const char* ModuleTitle();
