// CTime and CTimeSpan: a moment as seconds since 1 January 1970, read in local time.
#pragma once
#include <windows.h>

#include <ctime>

#include "fx_string.h"

#undef GetCurrentTime

// A signed count of seconds. The Total getters divide the whole span, and the others subtract what
// the next larger unit already covers. Division truncates towards zero, so a span of -90 seconds
// has -1 minutes and -30 seconds.
class CTimeSpan {
 public:
  CTimeSpan(time_t seconds = 0) : span_(seconds) {}
  // Days are widened to time_t before the multiplication. 1 day, 2 hours, 3 minutes and 4 seconds
  // make 93784.
  CTimeSpan(LONG days, int hours, int minutes, int seconds)
      : span_(((static_cast<time_t>(days) * 24 + hours) * 60 + minutes) * 60 + seconds) {}

  LONG GetDays() const { return static_cast<LONG>(span_ / 86400); }
  LONG GetTotalHours() const { return static_cast<LONG>(span_ / 3600); }
  // For 93784 seconds there are 26 total hours and 1 day, which leaves 2.
  int GetHours() const { return static_cast<int>(GetTotalHours() - GetDays() * 24); }
  LONG GetTotalMinutes() const { return static_cast<LONG>(span_ / 60); }
  int GetMinutes() const { return static_cast<int>(GetTotalMinutes() - GetTotalHours() * 60); }
  time_t GetTotalSeconds() const { return span_; }
  // 93784 seconds hold 1563 whole minutes, or 93780 seconds, which leaves 4.
  int GetSeconds() const { return static_cast<int>(span_ - GetTotalMinutes() * 60); }

  bool operator==(CTimeSpan other) const { return span_ == other.span_; }
  bool operator!=(CTimeSpan other) const { return span_ != other.span_; }
  bool operator<(CTimeSpan other) const { return span_ < other.span_; }
  bool operator>(CTimeSpan other) const { return span_ > other.span_; }

 private:
  time_t span_;
};

// Only the count of seconds is stored, never a time zone; local or UTC is chosen when fields or
// text are asked for.
class CTime {
 public:
  CTime(time_t time = 0) : time_(time) {}
  CTime(int year, int month, int day, int hour, int minute, int second);
  explicit CTime(const SYSTEMTIME& time);
  explicit CTime(const FILETIME& time);
  CTime(WORD dosDate, WORD dosTime);

  // windows.h has a macro of this name, which is why it is undefined above; otherwise the
  // declaration would be rewritten.
  static CTime GetCurrentTime();

  time_t GetTime() const { return time_; }
  // Fills the caller's struct and returns it, or null when the conversion fails.
  struct tm* GetLocalTm(struct tm* out) const;
  struct tm* GetGmtTm(struct tm* out) const;
  // Each field getter converts the moment again; code that needs several fields can call
  // GetLocalTm once.
  int GetYear() const { return Local().tm_year + 1900; }
  int GetMonth() const { return Local().tm_mon + 1; }
  int GetDay() const { return Local().tm_mday; }
  int GetHour() const { return Local().tm_hour; }
  int GetMinute() const { return Local().tm_min; }
  int GetSecond() const { return Local().tm_sec; }
  int GetDayOfWeek() const { return Local().tm_wday + 1; }  // 1 = Sunday

  CString Format(const char* format) const;     // strftime in local time
  CString FormatGmt(const char* format) const;  // strftime in UTC

  CTimeSpan operator-(CTime other) const { return CTimeSpan(time_ - other.time_); }
  CTime operator-(CTimeSpan span) const { return CTime(time_ - span.GetTotalSeconds()); }
  // A span is elapsed seconds, not calendar days: adding one day across a daylight saving change
  // shifts the local hour.
  CTime operator+(CTimeSpan span) const { return CTime(time_ + span.GetTotalSeconds()); }
  bool operator==(CTime other) const { return time_ == other.time_; }
  bool operator!=(CTime other) const { return time_ != other.time_; }
  bool operator<(CTime other) const { return time_ < other.time_; }
  bool operator>(CTime other) const { return time_ > other.time_; }
  bool operator<=(CTime other) const { return time_ <= other.time_; }
  bool operator>=(CTime other) const { return time_ >= other.time_; }

 private:
  struct tm Local() const;
  time_t time_;
};
