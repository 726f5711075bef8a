/*
 * Maps each id to a constant string through a switch. The strings live as long as the program, so
 * a caller may keep the pointer. Those with a % are printf formats, whose arguments must agree in
 * type and order.
 */
#include "fx_texts.h"

const char* FxText(FxTextId id) {
  switch (id) {
    case FxTextId::parseInteger:
      return "Please type a whole number.";
    case FxTextId::parseUnsigned:
      return "Please type a whole number that is 0 or more.";
    case FxTextId::rangeInteger:
      // %lld reads 64-bit integers, so narrower limits must be widened before they are passed.
      return "Please type a number from %lld to %lld.";
    case FxTextId::maxChars:
      return "Please type no more than %d characters.";
    case FxTextId::untitled:
      return "Untitled";
    case FxTextId::saveChanges:
      return "Save the changes to %s?";
    case FxTextId::openFailed:
      return "Unable to open the document %s.";
    case FxTextId::saveFailed:
      return "Unable to save the document %s.";
    case FxTextId::unexpectedError:
      return "Unable to finish this operation: an unexpected error occurred.";
    case FxTextId::indicatorCaps:
      return "CAP";
    case FxTextId::indicatorNum:
      return "NUM";
    case FxTextId::indicatorScroll:
      return "SCRL";
    case FxTextId::printFailed:
      return "Unable to print the document.";
    case FxTextId::printPreview:
      return "Print Preview";
    case FxTextId::previewNext:
      // The ampersand marks the mnemonic: N here, V and C for the other two buttons.
      return "&Next Page";
    case FxTextId::previewPrevious:
      return "Pre&v Page";
    case FxTextId::previewClose:
      return "&Close";
    case FxTextId::previewPage:
      return "Page %u";
  }
  // Reached only by a value that is no named id; callers still get a text, not null.
  return "";
}
