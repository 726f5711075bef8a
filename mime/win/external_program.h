// External conversion programs: the command line made from a row's template, the program started directly
// (never through a command interpreter) and waited for; its whole exit code decides: 0 is success.
#pragma once

#include "body_part.h"
#include "cmime.h"
#include "mime_context.h"

#include <string>

namespace mime {

constexpr int kTaskSlots = 5;
constexpr size_t kMaxCommandLine = 2048;

// Marks the first free slot as reserved; false, with a message, when all five are in use.
bool ReserveTaskSlot(int* slot, const MimeContext& context);
void FreeTaskSlot(int slot);

// The values the placeholders stand for. Those that come from the message (the types, the part's
// description and parameters) are inserted each as one quoted argument, and only when they hold no "%",
// no double quote and no byte below 0x20.
struct CommandValues {
  std::string inFile;
  std::string outFile;
  std::string mimeType;
  std::string mapiType;
  std::string first;   // "%s"
  std::string second;  // "%t", from the message
  const MimeBodyPart* part = nullptr;
};

// One argument by the Windows rules: in double quotes, backslashes before the closing quote doubled.
std::string QuoteArgument(const std::string& value);

// False when a value from the message may not be inserted or the line grows beyond kMaxCommandLine.
bool ExpandCommandLine(const std::string& commandTemplate, const CommandValues& values, std::string* line);

struct ProgramResult {
  bool started = false;
  bool stopped = false;  // the spooler asked to stop: the program was ended
  DWORD code = 0;        // the exit code, or the start error
};

// Runs the line in the slot and waits: in receive mode yielding to the spooler (which may ask to stop),
// otherwise keeping the thread's messages flowing.
ProgramResult RunAndWait(int slot, const std::string& commandLine, bool receiveMode, CMime& converter);

// The loading direction's runner: false, with its box, when the program did not start or failed.
bool RunMIMEExternalConversion(const std::string& commandTemplate, const std::string& inFile,
                               const std::string& outFile, const MimeBodyPart& part, bool receiveMode, CMime& converter,
                               const MimeContext& context);

}  // namespace mime
