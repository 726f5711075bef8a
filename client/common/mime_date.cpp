/*
 * Turns RFC 822 date texts into 100 ns counts since 1970 and writes such counts back as local
 * time. Parse walks one shared position through ParseDate and ParseTime, which yield days and
 * zone-adjusted seconds, and joins the two. Writing goes through Format, which recovers the zone
 * offset from the run-time library's local time and picks the list or the header form. SetNow and
 * GetDosDateTime parse the object's own text, which works for the header form but not for the list
 * form.
 */
#include "mime_date.h"

#include "header_text.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

const char* const kDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Row 1 is for leap years. Entries are one less than the days before the month, since days of the
// month count from 1: 5 March 1996 is 9496 + 59 + 5 = day 9560.
const int kDaysBeforeMonth[2][12] = {
    {-1, 30, 58, 89, 119, 150, 180, 211, 242, 272, 303, 333},
    {-1, 30, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
};

struct ZoneName {
  const char* name;
  int hoursToGmt;
  bool daylight;
};
// The first nine are the standard RFC 822 names that the header form may write.
const ZoneName kZoneNames[] = {
    {"GMT", 0, false}, {"EST", 5, false}, {"EDT", 4, true},  {"CST", 6, false}, {"CDT", 5, true},
    {"MST", 7, false}, {"MDT", 6, true},  {"PST", 8, false}, {"PDT", 7, true},  {"BST", -1, true},
};
constexpr int kWritableZoneNames = 9;

constexpr int kFirstYear = 1970;
constexpr int kYearCount = 100;  // 1970 to 2069

struct YearTable {
  // Days from 1970 to the start of a year. The extra last entry lets ParseDate measure the length
  // of 2069 too.
  int days[kYearCount + 1];
  constexpr YearTable() : days() {
    int total = 0;
    for (int i = 0; i <= kYearCount; ++i) {
      days[i] = total;
      int year = kFirstYear + i;
      total += ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0) ? 366 : 365;
    }
  }
};
constexpr YearTable kYearTable;

// Compares a prefix without regard to case; the end of the text counts as a mismatch, so a short
// text is not read past its terminator.
bool SameLetters(const char* text, const char* name, int count) {
  for (int i = 0; i < count; ++i) {
    if (text[i] == '\0' ||
        std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(name[i])))
      return false;
  }
  return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

using mime::SkipLWSP;

int MilitaryHours(char letter) {
  char c = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  if (c >= 'A' && c <= 'I') return c - 'A' + 1;
  if (c >= 'K' && c <= 'M') return c - 'K' + 10;
  if (c >= 'N' && c <= 'Y') return -(c - 'N' + 1);
  return 0;  // Z, J
}

// Days since 1970 of the date at pos, or -1.
long ParseDate(const char*& pos, CMimeDate::Components& parts) {
  if (!IsDigit(*pos)) return -1;
  int day = *pos++ - '0';
  if (IsDigit(*pos)) day = day * 10 + (*pos++ - '0');

  SkipLWSP(pos);
  int month = -1;
  for (int m = 0; m < 12; ++m) {
    if (SameLetters(pos, kMonthNames[m], 3)) {
      month = m;
      break;
    }
  }
  if (month < 0) return -1;
  pos += 3;

  SkipLWSP(pos);
  if (!IsDigit(pos[0]) || !IsDigit(pos[1])) return -1;
  int year = (pos[0] - '0') * 10 + (pos[1] - '0');
  int index;
  if (IsDigit(pos[2])) {
    if (!IsDigit(pos[3])) return -1;
    year = year * 100 + (pos[2] - '0') * 10 + (pos[3] - '0');
    pos += 4;
    index = year - kFirstYear;
    if (index < 0 || index >= kYearCount) return -1;
  } else {
    pos += 2;
    // Two digits mean 1970 to 2069: 96 gives index 26 (1996), 05 gives 35 (2005).
    index = year >= 70 ? year - 70 : year + 30;
    year = kFirstYear + index;
  }
  parts.day = day;
  parts.month = month + 1;
  parts.year = year;
  bool leap = kYearTable.days[index + 1] - kYearTable.days[index] == 366;
  return day + kYearTable.days[index] + kDaysBeforeMonth[leap ? 1 : 0][month];
}

bool ReadTwoDigits(const char*& pos, int* out) {
  if (!IsDigit(pos[0]) || !IsDigit(pos[1])) return false;
  *out = (pos[0] - '0') * 10 + (pos[1] - '0');
  pos += 2;
  return true;
}

// Seconds of the day relative to GMT (may be negative or past a day), or false.
bool ParseTime(const char*& pos, CMimeDate::Components& parts, long* seconds) {
  int hour;
  if (IsDigit(pos[0]) && IsDigit(pos[1])) {
    hour = (pos[0] - '0') * 10 + (pos[1] - '0');
    pos += 2;
  } else if (IsDigit(pos[0]) && pos[1] == ':') {
    hour = pos[0] - '0';
    pos += 1;
  } else {
    return false;
  }
  SkipLWSP(pos);
  if (*pos != ':') return false;
  ++pos;
  SkipLWSP(pos);
  int minute;
  if (!ReadTwoDigits(pos, &minute)) return false;
  SkipLWSP(pos);
  int second = 0;
  if (*pos == ':') {
    ++pos;
    SkipLWSP(pos);
    if (!ReadTwoDigits(pos, &second)) return false;
  }
  parts.hour = hour;
  parts.minute = minute;
  parts.second = second;

  // Without a readable zone the time counts as GMT.
  int zoneHours = 0, zoneMinutes = 0;
  SkipLWSP(pos);
  char c = static_cast<char>(std::tolower(static_cast<unsigned char>(*pos)));
  if (c == 'u') {
    if (std::tolower(static_cast<unsigned char>(pos[1])) == 't') {
      pos += 2;
    } else {
      zoneHours = MilitaryHours(*pos++);
    }
  } else if (c == '+' || c == '-') {
    ++pos;
    SkipLWSP(pos);
    // The sign flips because the offset is added to reach GMT: -0800 gives +8 hours. With fewer
    // than four digits the offset stays 0.
    if (IsDigit(pos[0]) && IsDigit(pos[1]) && IsDigit(pos[2]) && IsDigit(pos[3])) {
      int hh = (pos[0] - '0') * 10 + (pos[1] - '0');
      int mm = (pos[2] - '0') * 10 + (pos[3] - '0');
      zoneHours = c == '-' ? hh : -hh;
      zoneMinutes = c == '-' ? mm : -mm;
      pos += 4;
    }
  } else if (c != '\0' && std::strchr("bcegmp", c) != nullptr) {
    // These letters begin a zone name but can also stand alone, so the names are tried first: MST
    // adds 7 hours, a lone M adds 12.
    const ZoneName* found = nullptr;
    for (const ZoneName& zone : kZoneNames) {
      if (SameLetters(pos, zone.name, 3)) {
        found = &zone;
        break;
      }
    }
    if (found != nullptr) {
      zoneHours = found->hoursToGmt;
      pos += 3;
    } else {
      zoneHours = MilitaryHours(*pos++);
    }
  } else if (c >= 'a' && c <= 'z') {
    zoneHours = MilitaryHours(*pos++);
  }
  *seconds = ((static_cast<long>(hour + zoneHours) * 60) + minute + zoneMinutes) * 60 + second;
  return true;
}

// Days since 1970 of a proleptic Gregorian date (month 1 to 12).
long DaysFromCivil(long year, int month, int day) {
  // Years are counted from March, so that the leap day falls at the end of a year; 719468 is the
  // day number of 1970-01-01 in that count.
  year -= month <= 2;
  long era = (year >= 0 ? year : year - 399) / 400;
  long yoe = year - era * 400;
  long doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

bool ToLocalTime(uint32_t seconds, std::tm* out) {
  std::time_t t = static_cast<std::time_t>(seconds);
#ifdef _WIN32
  return localtime_s(out, &t) == 0;
#else
  return localtime_r(&t, out) != nullptr;
#endif
}

// The standard RFC 822 name of a zone offset (seconds west of GMT, daylight saving included), or null.
const char* StandardZoneName(long secondsWest, bool daylight) {
  if (secondsWest % 3600 != 0) return nullptr;
  // Stops before BST, which is read but not written. The daylight flag separates CDT from EST,
  // both 5 hours west.
  for (int i = 0; i < kWritableZoneNames; ++i) {
    if (kZoneNames[i].hoursToGmt * 3600L == secondsWest && kZoneNames[i].daylight == daylight)
      return kZoneNames[i].name;
  }
  return nullptr;
}

}  // namespace

CMimeDate::CMimeDate(bool listForm, bool /*zoneName*/) : listForm_(listForm) { SetNow(); }

CMimeDate::CMimeDate(uint64_t value, bool listForm, bool /*zoneName*/) : value_(value), listForm_(listForm) {
  FormatValue(value);
}

void CMimeDate::SetNow() {
  // The value is read back from the text just written, so it holds whole seconds, and it is 0 in
  // list form, which Parse rejects.
  FormatCurrent();
  const char* pos = text_;
  Parse(pos, this, &value_);
}

void CMimeDate::Assign(uint64_t value) {
  value_ = value;
  FormatValue(value);
}

bool CMimeDate::SetText(const char* text) {
  // Only the stored copy is cut; parsing reads the caller's whole text. Null gives an empty text
  // and false.
  std::snprintf(text_, sizeof text_, "%s", text != nullptr ? text : "");
  const char* pos = text;
  return Parse(pos, this, &value_);
}

bool CMimeDate::Parse(const char*& pos, CMimeDate* date, uint64_t* value) {
  *value = 0;
  if (pos == nullptr) return false;
  if (SkipLWSP(pos)) return false;
  for (const char* day : kDayNames) {
    if (SameLetters(pos, day, 3)) {
      pos += 3;
      if (SkipLWSP(pos)) return false;
      if (*pos == ',') ++pos;
      break;
    }
  }
  Components parts;
  if (SkipLWSP(pos)) return false;
  long days = ParseDate(pos, parts);
  if (days < 0) return false;
  if (SkipLWSP(pos)) return false;
  long timeSeconds;
  if (!ParseTime(pos, parts, &timeSeconds)) return false;
  // Stored before the check below, so a date that the zone moves before 1970 still leaves its
  // components.
  if (date != nullptr) date->components_ = parts;
  // Needs long long, because the days up to 2069 times 86400 exceed a 32-bit long.
  long long seconds = static_cast<long long>(days) * 86400 + timeSeconds;
  if (seconds < 0) return false;  // before 1970: no mail time value holds it
  *value = static_cast<uint64_t>(seconds) * 10000000ULL;
  return true;
}

uint32_t CMimeDate::ToTimeT(uint64_t value) { return static_cast<uint32_t>(value / 10000000ULL); }

void CMimeDate::Format(uint32_t seconds) {
  std::tm local{};
  // Takes up a changed TZ, which localtime_r need not do by itself.
  tzset();
  if (seconds == 0 || !ToLocalTime(seconds, &local)) {
    std::snprintf(text_, sizeof text_, "%s", kInvalidText);
    return;
  }
  const char* dayName = kDayNames[local.tm_wday % 7];
  const char* monthName = kMonthNames[local.tm_mon % 12];
  int year2 = local.tm_year % 100;
  if (listForm_) {
    std::snprintf(text_, sizeof text_, "%02d:%02d %s,%02d %s %02d", local.tm_hour, local.tm_min, dayName, local.tm_mday,
                  monthName, year2);
    return;
  }
  // The local calendar time read as if it were GMT; its distance from the real seconds is the zone
  // offset, daylight saving included. One hour east it is 3600 larger, so secondsWest is -3600.
  long localSeconds = DaysFromCivil(local.tm_year + 1900L, local.tm_mon + 1, local.tm_mday) * 86400L +
                      local.tm_hour * 3600L + local.tm_min * 60L + local.tm_sec;
  long secondsWest = static_cast<long>(seconds) - localSeconds;
  int written = std::snprintf(text_, sizeof text_, "%s, %02d %s %02d %02d:%02d:%02d ", dayName, local.tm_mday,
                              monthName, year2, local.tm_hour, local.tm_min, local.tm_sec);
  // A zone name is written only when it is a standard one for this offset; the run-time library's own
  // names are unreliable and may be long descriptions.
  const char* name = StandardZoneName(secondsWest, local.tm_isdst > 0);
  if (name != nullptr) {
    std::snprintf(text_ + written, sizeof text_ - written, "%s", name);
  } else {
    // West is written as minus, east as plus: -19800 gives +0530.
    long magnitude = secondsWest < 0 ? -secondsWest : secondsWest;
    std::snprintf(text_ + written, sizeof text_ - written, "%c%02ld%02ld", secondsWest < 0 ? '+' : '-',
                  magnitude / 3600, magnitude / 60 % 60);
  }
}

void CMimeDate::FormatValue(uint64_t value) {
  if (value / 10000000ULL > 0xFFFFFFFFULL) {
    std::snprintf(text_, sizeof text_, "%s", kInvalidText);
    return;
  }
  Format(ToTimeT(value));
}

void CMimeDate::FormatCurrent() { Format(static_cast<uint32_t>(std::time(nullptr))); }

bool CMimeDate::GetDosDateTime(uint32_t* out) {
  // Parses into a local value, so value_ stays, but components_ is overwritten with what the text
  // says.
  const char* pos = text_;
  uint64_t value;
  if (!Parse(pos, this, &value) || components_.year < 1980) return false;
  const Components& c = components_;
  uint32_t time = static_cast<uint32_t>(c.hour * 2048 + c.minute * 32 + c.second / 2);
  // Years count from 1980 and start at bit 9, months at bit 5: 5 March 1996 gives 16 * 512 + 3 *
  // 32 + 5 = 8293.
  uint32_t date = static_cast<uint32_t>((c.year - 1980) * 512 + c.month * 32 + c.day);
  *out = (date << 16) | (time & 0xFFFF);
  return true;
}

std::string MessageDateText(uint64_t value) {
  CMimeDate date(value, false, true);
  char text[32];
  // Pads and cuts to exactly 29 characters, the length of the header form with a numeric offset;
  // one ending in GMT is 27 long and gets two blanks.
  std::snprintf(text, sizeof text, "%-29.29s", date.GetText());
  return text;
}
