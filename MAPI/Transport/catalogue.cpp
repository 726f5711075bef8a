#include "catalogue.h"

std::string CatalogueText(HINSTANCE catalogue, int id) {
  char text[256] = "";
  LoadStringA(catalogue, static_cast<UINT>(id), text, sizeof text);
  return text;
}
