// The saving direction: one MAPI message written as Internet message text, an RFC 822 header in a fixed
// order and then its MIME body. Sending leaves out the engine's own X-MAPI fields, Bcc and the entry
// identifiers after addresses; saving keeps what the loading direction needs to rebuild the message.
#pragma once

#include "cmime.h"
#include "conversion_table.h"
#include "framework.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mime {

// Where a saving run writes: the open output file through a buffer. A failed write is reported once, and
// every later write fails too.
class SaveOutput {
 public:
  SaveOutput(CFile* file, const MimeContext& context) : file_(file), context_(context) {}
  ~SaveOutput() { Flush(); }
  SaveOutput(const SaveOutput&) = delete;
  SaveOutput& operator=(const SaveOutput&) = delete;

  bool Write(const char* data, size_t size);
  bool Write(const std::string& text) { return Write(text.data(), text.size()); }
  bool Flush();
  bool Failed() const { return failed_; }

 private:
  CFile* file_;
  const MimeContext& context_;
  std::string buffer_;
  bool failed_ = false;
};

// What a part carries from MAPI into its header.
struct MapiPartDetails {
  std::string description;
  std::string parameters;  // compacted: attribute=value;...
  bool converted = true;
  std::string fileName;
  LONG renderingPosition = -1;
};

class CMimeSave : public CMime {
 public:
  // userName, userAddress: the originator when sending (and when the message names none); may be null.
  CMimeSave(IXPSupport* support, const char* section, const char* userName, const char* userAddress);
  ~CMimeSave();

  // Writes the message into a new file at path. False, with a message, when it could not be written whole.
  bool SaveMessageFile(IMessage* message, const std::string& path, bool sending, bool reuse);
  // Writes the message into an open file (path: that file's name, or null).
  bool SaveMessage(IMessage* message, CFile* output, const char* path, bool sending, bool reuse);
  // Writes the message into another run's output: an embedded message.
  bool SaveMessage(IMessage* message, SaveOutput& output, bool sending);

  // The properties of the message: those the run read for its header when it is the run's message (not owned),
  // else read now (owned: the caller frees them). False when they cannot be read.
  bool MessageProps(IMessage* message, LPSPropValue* values, ULONG* count, bool* owned);

  bool WriteHeaderField(int row, const std::string& text);
  bool WriteLine(const std::string& text, bool lineEnd = true);
  bool WriteBytes(const char* data, size_t size);

  bool Sending() const { return sending_; }
  const MimeContext& RunContext() const { return context_; }
  SaveOutput& Output() { return *output_; }
  const std::string& BoundaryFormat() const { return boundaryFormat_; }
  // The mail time of the last date written, and the file's time stamp.
  uint64_t DeliveryTime() const { return deliveryTime_; }

 private:
  bool Walk();
  bool WriteRow(int row);
  bool WriteRowValue(int row);
  int WriteKeptLines(int row);
  bool WriteDate(int row, ULONG tag, bool nowWhenMissing);
  bool WriteMessageId(int row, ULONG tag);
  bool WriteReferences();
  bool WriteFrom(int row, int senderRow, bool keptLinesFirst);
  bool WriteResentFrom();
  bool WriteFieldAddressees(int row, ULONG namesTag, ULONG entriesTag, bool withNames);
  bool Destinations(int row);
  bool WriteOriginator(int row, bool withNames);
  bool WriteAddressField(int row, const std::vector<std::string>& addresses);
  std::string DestinationList(bool withNames, const std::string& address, const std::string& displayName,
                              const std::vector<uint8_t>* entryId);
  bool SameOriginator() const;
  const SPropValue* Find(ULONG tag) const;
  std::vector<uint8_t> Bytes(ULONG tag) const;
  std::string Text(ULONG tag) const;
  bool IsTrue(ULONG tag) const;
  bool ReuseMessageFile(IMessage* message, const char* path, CFile* output, bool* done);

  IMessage* message_ = nullptr;
  bool resent_ = false;
  bool unsent_ = false;
  bool sending_ = false;
  std::string userName_;
  std::string userAddress_;
  LPSPropValue props_ = nullptr;
  ULONG propCount_ = 0;
  uint64_t deliveryTime_ = 0;
  SaveOutput* output_ = nullptr;
  std::string boundaryFormat_;
  MimeContext context_;
};

}  // namespace mime
