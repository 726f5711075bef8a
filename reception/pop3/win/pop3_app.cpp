#include "pop3_app.h"

#include <string>

#include "pop3_resource.h"
#include "xport_contract.h"

namespace {

class CPOP3App : public CWinApp {};

CPOP3App theApp;

}  // namespace

const char* ModuleTitle() {
  static const std::string title = [] {
    char text[256] = "";
    LoadStringA(theApp.m_hInstance, IDS_POP3_TITLE, text, sizeof text);
    return std::string(text);
  }();
  return title.c_str();
}
