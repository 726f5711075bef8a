// The suite's date value: an instant as 100 ns units since 1970-01-01 00:00 GMT, its text forms, and the
// parser of RFC 822 date texts.
#pragma once

#include <cstdint>
#include <string>

class CMimeDate {
 public:
  // What the last parse read, as written in the text (no zone applied).
  struct Components {
    int day = 0;
    int month = 0;  // 1 to 12
    int year = 0;   // full year
    int minute = 0;
    int second = 0;
    int hour = 0;
  };

  static constexpr int kTextSize = 50;
  static constexpr const char* kInvalidText = "(No or Invalid Date)";

  // The current time. The header form writes a zone name only where a standard RFC 822 name fits the
  // offset, whether or not zoneName asks for the name alone; otherwise it writes the numeric offset.
  CMimeDate(bool listForm, bool zoneName);
  // The given value, formatted at once.
  CMimeDate(uint64_t value, bool listForm, bool zoneName);

  void SetNow();
  void Assign(uint64_t value);
  // Parses the text into the value (0 when it does not parse); keeps at most kTextSize - 1 of its bytes.
  bool SetText(const char* text);
  const char* GetText() const { return text_; }
  uint64_t GetValue() const { return value_; }
  const Components& GetComponents() const { return components_; }

  // Reads an RFC 822 date at pos (advanced past what was read). The value is 0 when it does not parse.
  static bool Parse(const char*& pos, CMimeDate* date, uint64_t* value);
  static uint32_t ToTimeT(uint64_t value);

  // Writes the text form of seconds since 1970 into the date's text.
  void Format(uint32_t seconds);
  void FormatValue(uint64_t value);
  void FormatCurrent();

  // The DOS file date of the date's text: time in the low word, date in the high word. False when the text
  // does not parse or its year lies before 1980.
  bool GetDosDateTime(uint32_t* out);

 private:
  uint64_t value_ = 0;
  char text_[kTextSize] = {};
  bool listForm_;
  Components components_;
};

// A message's date as its read window and a reply's quote show it: the header form with the zone name, in 29
// columns.
std::string MessageDateText(uint64_t value);
