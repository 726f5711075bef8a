// The message catalogue: the provider's string table, and the numbers of the texts it shows itself.
#pragma once
#include <windows.h>

#include <string>

enum CatalogueId : int {
  kTextLibraryErrorBase = 2004,
  kTextUnableToLoadModule = 2036,
  kTextConstructorMissing = 2062,
  kTextCannotConstruct = 2063,
  kTextCannotInitialise = 2064,
  kTextProviderTitle = 57344,
};

// Catalogue text `id`, empty when there is none.
std::string CatalogueText(HINSTANCE catalogue, int id);
