// The support object a session hands its modules; its yield is the spooler's.
#pragma once
#include "xport_contract.h"

class CSessionSupport final : public CXportSupport {
 public:
  template <typename... Fields>
  explicit CSessionSupport(Fields... fields) : CXportSupport(fields...) {}
  // A failure of the spooler's yield asks the module to stop.
  SCODE WINAPI Yield(ULONG value) override try { return GetScode(m_pMAPISupport->SpoolerYield(value)); } catch (...) {
    return boundary::FailureStatus();
  }
};
