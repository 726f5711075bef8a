// The framework's own user-visible texts, in one table.
#pragma once

enum class FxTextId {
  parseInteger,   // a field that must hold a whole number
  parseUnsigned,  // a field that must hold a whole number not below 0
  rangeInteger,   // %lld and %lld: the allowed range
  maxChars,       // %d: the most characters allowed
  untitled,       // a new document's name
  saveChanges,    // %s: the document's title
  openFailed,     // %s: the file
  saveFailed,     // %s: the file
  unexpectedError,
  indicatorCaps,
  indicatorNum,
  indicatorScroll,
  printFailed,
  printPreview,
  previewNext,
  previewPrevious,
  previewClose,
  previewPage,  // %u: the page shown
};

const char* FxText(FxTextId id);
