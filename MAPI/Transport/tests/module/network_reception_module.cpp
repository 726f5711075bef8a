// A reception module of the tests' own that fetches through the network library, as a real one does, from
// a test server that speaks three commands: "COUNT" (answer: the number of waiting messages), "NEXT"
// (answer: the subject line, the body lines, and a line with a lone "."), "QUIT". Its module section gives
// the server's port (`Port`); the host is the transport's `HostName`.
#include <cstdlib>
#include <string>

#include "xport_contract.h"

namespace {

class CNetworkReception final : public CReception {
 public:
  CNetworkReception(CXportSupport* support, const char* section)
      : CLogonObject(support), section_(section ? section : "") {}

  void WINAPI Destroy() override {
    if (connected_) m_pNetwork->Puts("QUIT\r\n");
    if (m_pNetwork) {
      m_pNetwork->Close();
      m_pNetwork->Destroy();
    }
    delete this;
  }
  int WINAPI Initialise() override {
    m_pNetwork = m_pSupport->m_pfnConstructNetwork(1, m_pSupport);
    return m_pNetwork && m_pNetwork->Initialise();
  }
  int WINAPI Logon(int) override {
    int port = static_cast<int>(GetPrivateProfileIntA(section_.c_str(), "Port", 0, m_pSupport->m_pszProfileFile));
    connected_ = m_pNetwork->Prepare("testrecv", port, m_pSupport->m_pszHostName) && m_pNetwork->Connect();
    return connected_;
  }
  void WINAPI Cancel(int) override { cancelled_ = true; }
  int WINAPI Waiting() override {
    std::string answer;
    if (!Command("COUNT\r\n") || !ReadLine(&answer)) return -1;
    return std::atoi(answer.c_str());
  }
  SCODE WINAPI Receive(IMessage* message) override {
    cancelled_ = false;
    std::string subject, body, line;
    if (!Command("NEXT\r\n") || !ReadLine(&subject)) return MAPI_E_NETWORK_ERROR;
    while (ReadLine(&line)) {
      if (line == ".") return Store(message, subject, body);
      body += line + "\r\n";
      if (cancelled_) return MAPI_E_USER_CANCEL;
    }
    return MAPI_E_NETWORK_ERROR;
  }

 private:
  // A connection that failed once is not spoken to again, not even to say goodbye.
  bool Command(const char* text) {
    connected_ = connected_ && m_pNetwork->Puts(text);
    return connected_;
  }
  bool ReadLine(std::string* line) {
    char buffer[512];
    int length = m_pNetwork->Gets(buffer, sizeof buffer);
    connected_ = connected_ && length >= 0;
    if (!connected_) return false;
    line->assign(buffer, static_cast<size_t>(length));
    return true;
  }
  static SCODE Store(IMessage* message, const std::string& subject, const std::string& body) {
    SPropValue props[2] = {};
    props[0].ulPropTag = PR_SUBJECT;
    props[0].Value.lpszA = const_cast<LPSTR>(subject.c_str());
    props[1].ulPropTag = PR_BODY;
    props[1].Value.lpszA = const_cast<LPSTR>(body.c_str());
    SCODE status = GetScode(message->SetProps(2, props, nullptr));
    return status == S_OK ? GetScode(message->SaveChanges(0)) : status;
  }

  std::string section_;
  bool connected_ = false;
  bool cancelled_ = false;
};

}  // namespace

extern "C" CReception* WINAPI ConstructReception(CXportSupport* support, const char* section) {
  return new CNetworkReception(support, section);
}
