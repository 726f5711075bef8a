// Setting a message's properties and recipients as a client does, for the tools and tests that build mail.
#pragma once

#include <string>

#include "mapi_early.h"

inline SCODE SetTextProp(IMAPIProp* object, ULONG tag, const std::string& text) {
  SPropValue value = {};
  value.ulPropTag = tag;
  value.Value.lpszA = const_cast<char*>(text.c_str());
  return object->SetProps(1, &value, nullptr);
}

inline SCODE SetLongProp(IMAPIProp* object, ULONG tag, LONG number) {
  SPropValue value = {};
  value.ulPropTag = tag;
  value.Value.l = number;
  return object->SetProps(1, &value, nullptr);
}

inline SCODE SetBinaryProp(IMAPIProp* object, ULONG tag, const std::string& bytes) {
  SPropValue value = {};
  value.ulPropTag = tag;
  value.Value.bin.cb = ULONG(bytes.size());
  value.Value.bin.lpb = reinterpret_cast<LPBYTE>(const_cast<char*>(bytes.data()));
  return object->SetProps(1, &value, nullptr);
}

// One recipient of the kind (MAPI_TO, MAPI_CC, MAPI_BCC) with its name and SMTP address.
inline SCODE AddSmtpRecipient(IMessage* message, LONG type, const std::string& name, const std::string& address) {
  SPropValue values[4] = {};
  values[0].ulPropTag = PR_RECIPIENT_TYPE;
  values[0].Value.l = type;
  values[1].ulPropTag = PR_DISPLAY_NAME;
  values[1].Value.lpszA = const_cast<char*>(name.c_str());
  values[2].ulPropTag = PR_ADDRTYPE;
  values[2].Value.lpszA = const_cast<char*>("SMTP");
  values[3].ulPropTag = PR_EMAIL_ADDRESS;
  values[3].Value.lpszA = const_cast<char*>(address.c_str());
  ADRLISTCOMP group = {ULONG(type), 1, {{0, 4, values}}};
  ADRLIST list = {1, {&group}};
  return message->ModifyRecipients(MODRECIP_ADD, &list);
}
