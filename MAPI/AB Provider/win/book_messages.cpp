/*
 * Shows a text through MFC's AfxMessageBox and returns its answer.
 */
#include "book_messages.h"

#include "framework.h"

namespace book {

int BookMessage(const std::string& text, UINT type) { return AfxMessageBox(text.c_str(), type); }

}  // namespace book
