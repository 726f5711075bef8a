// Data structures of the early MAPI layout. Sizes and offsets come from the structs (never hand-made), so
// they follow the platform's pointer size.
#pragma once

#include "mapi_tags.h"

#define MAPI_DIM 1

struct MAPIUID {
  BYTE ab[16];
};
typedef MAPIUID* LPMAPIUID;

// An entry identifier: four flag bytes, then the provider's bytes.
struct ENTRYID {
  BYTE abFlags[4];
  BYTE ab[MAPI_DIM];
};
typedef ENTRYID* LPENTRYID;

struct SBinary {
  ULONG cb;
  LPBYTE lpb;
};
typedef SBinary* LPSBinary;

struct SBinaryArray {
  ULONG cValues;
  SBinary* lpbin;
};

// A list of entry identifiers: a count and the counted byte strings.
typedef SBinaryArray ENTRYLIST;
typedef ENTRYLIST* LPENTRYLIST;

union PV {
  short i;  // PT_I2
  LONG l;   // PT_LONG
  ULONG ul;
  float flt;           // PT_R4
  double dbl;          // PT_DOUBLE
  unsigned short b;    // PT_BOOLEAN
  CURRENCY cur;        // PT_CURRENCY
  double at;           // PT_APPTIME
  FILETIME ft;         // PT_SYSTIME
  LPSTR lpszA;         // PT_STRING8
  SBinary bin;         // PT_BINARY
  GUID* lpguid;        // PT_CLSID
  LARGE_INTEGER li;    // PT_I8
  SBinaryArray MVbin;  // PT_MV_BINARY
  SCODE err;           // PT_ERROR
  LPUNKNOWN lpunk;     // PT_OBJECT (an open object, where a call hands one over)
  LONG x;              // PT_NULL, PT_OBJECT without an object
};

struct SPropValue {
  ULONG ulPropTag;
  ULONG dwAlignPad;
  PV Value;
};
typedef SPropValue* LPSPropValue;

struct SPropTagArray {
  ULONG cValues;
  ULONG aulPropTag[MAPI_DIM];
};
typedef SPropTagArray* LPSPropTagArray;

#define CbNewSPropTagArray(n) (offsetof(SPropTagArray, aulPropTag) + (n) * sizeof(ULONG))

// A tag array of a fixed size, for constant column sets.
template <ULONG N>
struct SizedSPropTagArray {
  ULONG cValues;
  ULONG aulPropTag[N];
  LPSPropTagArray get() { return reinterpret_cast<LPSPropTagArray>(this); }
};

struct SPropProblem {
  ULONG ulIndex;
  ULONG ulPropTag;
  SCODE scode;
};

struct SPropProblemArray {
  ULONG cProblem;
  SPropProblem aProblem[MAPI_DIM];
};
typedef SPropProblemArray* LPSPropProblemArray;

#define CbNewSPropProblemArray(n) (offsetof(SPropProblemArray, aProblem) + (n) * sizeof(SPropProblem))

// A row: the count of values and the values, one root buffer of its own.
struct SRow {
  ULONG cValues;
  LPSPropValue lpProps;
};
typedef SRow* LPSRow;

struct SRowSet {
  ULONG cRows;
  SRow aRow[MAPI_DIM];
};
typedef SRowSet* LPSRowSet;

#define CbNewSRowSet(n) (offsetof(SRowSet, aRow) + (n) * sizeof(SRow))

// Recipient list: a count of groups and a pointer to each group; a group holds one recipient type and its
// entries. Null group pointers and empty groups are allowed.
struct ADRENTRY {
  ULONG ulReserved1;
  ULONG cValues;
  LPSPropValue rgPropVals;
};
typedef ADRENTRY* LPADRENTRY;

struct ADRLISTCOMP {
  ULONG ulRecipType;
  ULONG cEntries;
  ADRENTRY aEntries[MAPI_DIM];
};
typedef ADRLISTCOMP* LPADRLISTCOMP;

#define CbNewADRLISTCOMP(n) (offsetof(ADRLISTCOMP, aEntries) + (n) * sizeof(ADRENTRY))

struct ADRLIST {
  ULONG cComponents;
  LPADRLISTCOMP aComponents[MAPI_DIM];
};
typedef ADRLIST* LPADRLIST;

#define CbNewADRLIST(n) (offsetof(ADRLIST, aComponents) + (n) * sizeof(LPADRLISTCOMP))

struct SSortOrder {
  ULONG ulPropTag;
  ULONG ulOrder;  // TABLE_SORT_ASCEND or TABLE_SORT_DESCEND
};

struct SSortOrderSet {
  ULONG cSorts;
  SSortOrder aSort[MAPI_DIM];
};
typedef SSortOrderSet* LPSSortOrderSet;

#define CbNewSSortOrderSet(n) (offsetof(SSortOrderSet, aSort) + (n) * sizeof(SSortOrder))

struct SRestriction;
typedef SRestriction* LPSRestriction;

struct SAndRestriction {
  ULONG cRes;
  LPSRestriction lpRes;
};
typedef SAndRestriction SOrRestriction;

struct SNotRestriction {
  ULONG ulReserved;
  LPSRestriction lpRes;
};

struct SContentRestriction {
  ULONG ulFuzzyLevel;
  ULONG ulPropTag;
  LPSPropValue lpProp;
};

struct SPropertyRestriction {
  ULONG relop;
  ULONG ulPropTag;
  LPSPropValue lpProp;
};

struct SExistRestriction {
  ULONG ulReserved1;
  ULONG ulPropTag;
  ULONG ulReserved2;
};

struct SRestriction {
  ULONG rt;  // RES_AND ...
  union {
    SAndRestriction resAnd;
    SOrRestriction resOr;
    SNotRestriction resNot;
    SContentRestriction resContent;
    SPropertyRestriction resProperty;
    SExistRestriction resExist;
  } res;
};

// A counted key (the address book support object's notification subscriptions).
struct NOTIFKEY {
  ULONG cb;
  BYTE ab[MAPI_DIM];
};
typedef NOTIFKEY* LPNOTIFKEY;

struct TABLE_NOTIFICATION {
  ULONG ulTableEvent;  // TABLE_CHANGED ...
  HRESULT hResult;
  SPropValue propIndex;  // PR_ENTRYID of the row
  SPropValue propPrior;  // PR_ENTRYID of the row before it; tag PR_NULL when it is first
  SRow row;              // the row in the table's current columns
};

struct NEWMAIL_NOTIFICATION {
  ULONG cbEntryID;
  LPENTRYID lpEntryID;
  ULONG cbParentID;
  LPENTRYID lpParentID;
  ULONG ulFlags;
  LPSTR lpszMessageClass;
  ULONG ulMessageFlags;
};

struct NOTIFICATION {
  ULONG ulEventType;  // fnevTableModified, fnevNewMail
  union {
    TABLE_NOTIFICATION tab;
    NEWMAIL_NOTIFICATION newmail;
  } info;
};
typedef NOTIFICATION* LPNOTIFICATION;

// The callback of RegisterNotification: context, count of records, records.
typedef LONG(STDMETHODCALLTYPE NOTIFCALLBACK)(LPVOID lpvContext, ULONG cNotification, LPNOTIFICATION lpNotifications);
typedef NOTIFCALLBACK* LPNOTIFCALLBACK;

struct MAPIERROR {
  ULONG ulVersion;
  LPSTR lpszError;
  LPSTR lpszComponent;
  ULONG ulLowLevelError;
  ULONG ulContext;
};
typedef MAPIERROR* LPMAPIERROR;

// The MAPI allocator: a root buffer, buffers linked to it, all freed by one free of the root.
typedef SCODE(STDMETHODCALLTYPE ALLOCATEBUFFER)(ULONG cbSize, LPVOID* lppBuffer);
typedef SCODE(STDMETHODCALLTYPE ALLOCATEMORE)(ULONG cbSize, LPVOID lpObject, LPVOID* lppBuffer);
typedef ULONG(STDMETHODCALLTYPE FREEBUFFER)(LPVOID lpBuffer);
typedef ALLOCATEBUFFER* LPALLOCATEBUFFER;
typedef ALLOCATEMORE* LPALLOCATEMORE;
typedef FREEBUFFER* LPFREEBUFFER;
