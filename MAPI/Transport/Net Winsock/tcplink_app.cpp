// The network library's application object and the texts it loads at start.
#include <string>

#include "network_library.h"
#include "tcplink_resource.h"
#include "xport_catalogue.h"
#include "xport_contract.h"

namespace {

// The framework's plain application class; its title is the library's string 57344.
class CTcplinkDLL : public CWinApp {};

CTcplinkDLL theApp;

}  // namespace

const char* TraceKeyName() {
  static const std::string key = ModuleText(theApp.m_hInstance, IDS_TRACE_KEY);
  return key.c_str();
}

const char* NetworkLibraryTitle() {
  static const std::string title = ModuleText(theApp.m_hInstance, IDS_TCPLINK_TITLE);
  return title.c_str();
}

HINSTANCE NetworkLibraryInstance() { return theApp.m_hInstance; }
