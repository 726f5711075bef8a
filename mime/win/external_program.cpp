#include "external_program.h"

#include "cmime.h"
#include "content_type.h"
#include "rfc822_scanner.h"
#include "toolhelp.h"

#include <vector>

namespace mime {

namespace {

struct TaskSlot {
  bool reserved = false;
  bool running = false;
  DWORD task = 0;
  DWORD exitCode = 0;
};

TaskSlot slots[kTaskSlots];

bool Insertable(const std::string& value) {
  for (unsigned char c : value) {
    if (c == '%' || c == '"' || c < 0x20) return false;
  }
  return true;
}

// A value from the message: one quoted argument, nothing when empty; false when it may not stand there.
bool AppendMessageValue(const std::string& value, std::string* line) {
  if (!Insertable(value)) return false;
  if (!value.empty()) *line += QuoteArgument(value);
  return true;
}

bool StartsWithPlaceholder(const char* p, const char* name) { return StartsWithNoCase(p, name); }

// The name between the delimiters at p (p on the opening one), when the closer comes before a blank, tab,
// "%" or the end; the cursor then moves past the closer.
bool ReadDelimitedName(const char*& p, char closer, std::string* name) {
  const char* q = p + 1;
  std::string text;
  while (*q != '\0' && *q != closer && *q != ' ' && *q != '\t' && *q != '%') text.push_back(*q++);
  if (*q != closer) return false;
  *name = text;
  p = q + 1;
  return true;
}

}  // namespace

BOOL CALLBACK CMime::Notify(WORD id, DWORD data) {
  if (id != toolhelp::NFY_EXITTASK) return FALSE;
  DWORD task = toolhelp::TaskFindHandle();
  for (TaskSlot& slot : slots) {
    if (slot.running && slot.task == task) {
      slot.running = false;
      slot.exitCode = data;
    }
  }
  return FALSE;
}

bool ReserveTaskSlot(int* slot, const MimeContext& context) {
  for (int i = 0; i < kTaskSlots; ++i) {
    if (!slots[i].reserved) {
      slots[i] = TaskSlot();
      slots[i].reserved = true;
      *slot = i;
      return true;
    }
  }
  context.Error("INTERNAL: Not Enough Resources to start task.");
  return false;
}

void FreeTaskSlot(int slot) { slots[slot] = TaskSlot(); }

std::string QuoteArgument(const std::string& value) {
  size_t backslashes = 0;
  while (backslashes < value.size() && value[value.size() - 1 - backslashes] == '\\') ++backslashes;
  return "\"" + value + std::string(backslashes, '\\') + "\"";
}

bool ExpandCommandLine(const std::string& commandTemplate, const CommandValues& values, std::string* line) {
  line->clear();
  const char* p = commandTemplate.c_str();
  while (*p != '\0') {
    if (*p != '%') {
      line->push_back(*p++);
    } else if (p[1] == '\0') {
      ++p;  // a lone "%" at the end stands for nothing
    } else if (p[1] == '%') {
      line->push_back('%');
      p += 2;
    } else if (StartsWithPlaceholder(p, "%infile")) {
      *line += QuoteArgument(values.inFile);
      p += 7;
    } else if (StartsWithPlaceholder(p, "%outfile")) {
      *line += QuoteArgument(values.outFile);
      p += 8;
    } else if (StartsWithPlaceholder(p, "%MAPItype")) {
      if (!AppendMessageValue(values.mapiType, line)) return false;
      p += 9;
    } else if (StartsWithPlaceholder(p, "%MIMEtype")) {
      if (!AppendMessageValue(values.mimeType, line)) return false;
      p += 9;
    } else if (p[1] == 's') {
      *line += QuoteArgument(values.first);
      p += 2;
    } else if (p[1] == 't') {
      if (!AppendMessageValue(values.second, line)) return false;
      p += 2;
    } else if (p[1] == '(' || p[1] == '{') {
      const char* start = p;
      ++p;
      std::string name;
      if (!ReadDelimitedName(p, start[1] == '(' ? ')' : '}', &name)) {
        line->push_back(start[1]);  // no closer: the character itself
        p = start + 2;
        continue;
      }
      std::string value;
      if (values.part != nullptr && start[1] == '(') {
        bool description = !name.empty() && std::string("description").compare(0, name.size(), name) == 0;
        if (description) value = values.part->description;
      } else if (values.part != nullptr) {
        value = GetMIMEParameter(values.part->parameters, name).value_or("");
      }
      if (!AppendMessageValue(value, line)) return false;
    } else {
      line->push_back(p[1]);
      p += 2;
    }
    if (line->size() > kMaxCommandLine) return false;
  }
  return line->size() <= kMaxCommandLine;
}

ProgramResult RunAndWait(int slot, const std::string& commandLine, bool receiveMode, CMime& converter) {
  ProgramResult result;
  result.code = DWORD(-1);
  if (commandLine.empty()) {
    FreeTaskSlot(slot);
    return result;
  }
  bool registered = toolhelp::NotifyRegister(0, CMime::Notify, toolhelp::NF_NORMAL) != FALSE;
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWMINNOACTIVE;
  PROCESS_INFORMATION process = {};
  std::vector<char> line(commandLine.begin(), commandLine.end());
  line.push_back('\0');
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    result.code = GetLastError();
    if (registered) toolhelp::NotifyUnRegister(0);
    FreeTaskSlot(slot);
    return result;
  }
  result.started = true;
  slots[slot].task = process.dwProcessId;
  slots[slot].running = true;
  toolhelp::TaskWatch(process.hProcess, process.dwProcessId);
  while (slots[slot].running) {
    if (receiveMode) {
      if (converter.Yield() != 0) {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, INFINITE);
        result.stopped = true;
        break;
      }
    } else {
      MSG message;
      while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
      }
    }
    toolhelp::TaskPoll(50);
  }
  // An ended program's notification may still be pending: take it so the watch list is left clean.
  toolhelp::TaskPoll(0);
  result.code = slots[slot].exitCode;
  if (registered) toolhelp::NotifyUnRegister(0);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  FreeTaskSlot(slot);
  return result;
}

bool RunMIMEExternalConversion(const std::string& commandTemplate, const std::string& inFile,
                               const std::string& outFile, const MimeBodyPart& part, bool receiveMode, CMime& converter,
                               const MimeContext& context) {
  int slot = -1;
  if (!ReserveTaskSlot(&slot, context)) return false;
  CommandValues values;
  values.inFile = values.first = inFile;
  values.outFile = outFile;
  values.mimeType = part.type.value_or("");
  values.mapiType = values.second = part.mapiType;
  values.part = &part;
  std::string line;
  if (!ExpandCommandLine(commandTemplate, values, &line)) {
    FreeTaskSlot(slot);
    context.Error("'" + commandTemplate + "':\nCould not start execution of this external program");
    return false;
  }
  ProgramResult result = RunAndWait(slot, line, receiveMode, converter);
  if (result.stopped) return false;
  if (!result.started) {
    context.Error("'" + line + "':\nCould not start execution of this external program");
    return false;
  }
  if (result.code != 0) {
    char number[16];
    wsprintfA(number, "%u", unsigned(result.code));
    context.Error("'" + line + "':\nExecution of this external program failed, with a return code of: " + number);
    return false;
  }
  return true;
}

}  // namespace mime
