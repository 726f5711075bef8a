/*
 * Brings calendar fields, file times and DOS times to one count of seconds, and turns that count
 * back into fields or text. Calendar and DOS values are read as local time through mktime, while a
 * FILETIME is already UTC and needs only arithmetic.
 */
#include "fx_time.h"

CTime::CTime(int year, int month, int day, int hour, int minute, int second) {
  struct tm parts = {};
  // struct tm counts years from 1900 and months from 0, so March 2024 is 124 and 2.
  parts.tm_year = year - 1900;
  parts.tm_mon = month - 1;
  parts.tm_mday = day;
  parts.tm_hour = hour;
  parts.tm_min = minute;
  parts.tm_sec = second;
  // -1 lets mktime work out whether daylight saving time applies.
  parts.tm_isdst = -1;
  time_ = mktime(&parts);
}

CTime::CTime(const SYSTEMTIME& time)
    : CTime(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond) {}

namespace {
const ULONGLONG kFileTimeAt1970 = 116444736000000000ULL;  // 100 ns ticks from 1601 to 1970
}  // namespace

CTime::CTime(const FILETIME& time) {
  ULONGLONG ticks = (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  // The subtraction is unsigned and would wrap for times before 1970, so those become 0. One
  // second is 10,000,000 ticks.
  time_ = ticks < kFileTimeAt1970 ? 0 : static_cast<time_t>((ticks - kFileTimeAt1970) / 10000000ULL);
}

// The date packs 7 bits of year from 1980, 4 of month and 5 of day: 0x5862 gives 44, 3 and 2,
// which is 2 March 2024. Seconds are stored halved.
CTime::CTime(WORD dosDate, WORD dosTime)
    : CTime((dosDate >> 9) + 1980, (dosDate >> 5) & 15, dosDate & 31, dosTime >> 11, (dosTime >> 5) & 63,
            (dosTime & 31) * 2) {}

CTime CTime::GetCurrentTime() { return CTime(time(nullptr)); }

struct tm* CTime::GetLocalTm(struct tm* out) const {
  return localtime_s(out, &time_) == 0 ? out : nullptr;
}

struct tm* CTime::GetGmtTm(struct tm* out) const {
  return gmtime_s(out, &time_) == 0 ? out : nullptr;
}

struct tm CTime::Local() const {
  struct tm parts = {};
  GetLocalTm(&parts);
  return parts;
}

namespace {
CString FormatParts(const char* format, const struct tm& parts) {
  char text[256];
  // strftime returns 0 when the result does not fit in the buffer, which yields an empty text.
  size_t length = strftime(text, sizeof text, format, &parts);
  return CString(text, static_cast<int>(length));
}
}  // namespace

CString CTime::Format(const char* format) const { return FormatParts(format, Local()); }

CString CTime::FormatGmt(const char* format) const {
  struct tm parts = {};
  GetGmtTm(&parts);
  return FormatParts(format, parts);
}
