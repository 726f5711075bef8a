#include "smtp_session.h"

#include <cstdio>
#include <vector>

#include "dot_stuffer.h"

namespace {

constexpr int kReplyBufferSize = 1024;
constexpr size_t kDataBlock = 48 * 1024;
// Consecutive sends that the socket did not take before the transaction is given up.
constexpr long kEmptySendLimit = 100000;
// A server that sends more reply lines than this is not speaking SMTP.
constexpr int kMaxReplyLines = 1000;
// How long a connection stays open after a message for the next one: the messages of one round of
// submissions follow each other at once, and a server keeps an idle connection for minutes (RFC 5321).
constexpr DWORD kKeepOpenMs = 5000;

}  // namespace

std::optional<SmtpReply> SmtpSession::ReadReply() {
  SmtpReplyReader reader;
  std::vector<char> buffer(kReplyBufferSize);
  for (int lines = 0; lines < kMaxReplyLines; ++lines) {
    int length = network_->Gets(buffer.data(), kReplyBufferSize);
    if (length < 0) return std::nullopt;
    std::string line(buffer.data(), static_cast<size_t>(length));
    // A full buffer means the line goes on: read it to its end so that the next line starts on its own.
    while (length == kReplyBufferSize - 1) {
      length = network_->Gets(buffer.data(), kReplyBufferSize);
      if (length < 0) return std::nullopt;
    }
    switch (reader.Line(line)) {
      case SmtpReplyReader::Step::kMore:
        continue;
      case SmtpReplyReader::Step::kDone:
        return reader.reply();
      case SmtpReplyReader::Step::kMalformed: {
        SmtpReply bad;
        bad.text = line;
        return bad;
      }
    }
  }
  return std::nullopt;
}

SCODE SmtpSession::Command(const std::string& command, int expected, SmtpReply* out) {
  if (!network_->Puts((command + "\r\n").c_str())) return kStatusNetworkError;
  std::optional<SmtpReply> reply = ReadReply();
  if (!reply) return kStatusNetworkError;
  if (out) *out = *reply;
  if (reply->code / 100 == expected) return 0;
  if (!out) host_->ReplyRefused(command, *reply);
  return kStatusRefused;
}

SCODE SmtpSession::End(SCODE status) {
  open_ = false;
  if (status != kStatusNetworkError) {
    // The reply to QUIT ends the connection either way.
    if (network_->Puts("QUIT\r\n")) ReadReply();
  }
  network_->Close();
  return status;
}

SCODE SmtpSession::SendBytes(const std::string& bytes) {
  size_t done = 0;
  long empty = 0;
  while (done < bytes.size()) {
    int sent = network_->Send(bytes.data() + done, static_cast<int>(bytes.size() - done));
    if (sent < 0) return kStatusNetworkError;
    if (sent == 0 && ++empty >= kEmptySendLimit) return kStatusNetworkError;
    if (sent > 0) empty = 0;
    done += static_cast<size_t>(sent);
    if (sent == 0 && host_->YieldToSpooler() != 0) return kStatusUserCancel;
  }
  return 0;
}

SCODE SmtpSession::SendData(const std::string& messageFile, const volatile bool& cancel) {
  FILE* file = fopen(messageFile.c_str(), "rb");
  if (!file) return kStatusDiskError;
  DotStuffer stuffer;
  std::vector<char> block(kDataBlock);
  std::string out;
  SCODE status = 0;
  for (bool last = false; !last && status == 0;) {
    size_t got = fread(block.data(), 1, block.size(), file);
    last = got < block.size();
    if (last && ferror(file)) {
      status = kStatusDiskError;
      break;
    }
    out.clear();
    stuffer.Feed(block.data(), got, out);
    if (last) stuffer.Finish(out);
    status = SendBytes(out);
    if (status == 0 && !last && (cancel || host_->YieldToSpooler() != 0)) status = kStatusUserCancel;
  }
  fclose(file);
  return status;
}

void SmtpSession::Quit() {
  if (open_) End(0);
}

void SmtpSession::Drop() {
  if (open_) network_->Close();
  open_ = false;
}

bool SmtpSession::ReuseOpenConnection(const SmtpEnvelope& envelope) {
  if (!open_) return false;
  bool usable = envelope.helloName == helloName_ && GetTickCount() - openSince_ < kKeepOpenMs;
  SmtpReply reply;
  if (usable && Command("RSET", 2, &reply) == 0) return true;
  End(0);
  return false;
}

SCODE SmtpSession::Send(const SmtpEnvelope& envelope, const std::string& messageFile, const volatile bool& cancel) {
  SCODE status = 0;
  if (ReuseOpenConnection(envelope)) return Transaction(envelope, messageFile, cancel);
  if (!network_->Connect()) return kStatusNetworkError;
  std::optional<SmtpReply> greeting = ReadReply();
  if (!greeting) return End(kStatusNetworkError);
  if (greeting->code != 220) {
    host_->ReplyRefused("", *greeting);
    return End(kStatusRefused);
  }
  SmtpReply hello;
  status = Command("EHLO " + envelope.helloName, 2, &hello);
  if (status == kStatusRefused && hello.code / 100 == 5)
    status = Command("HELO " + envelope.helloName, 2);
  else if (status == kStatusRefused)
    host_->ReplyRefused("EHLO " + envelope.helloName, hello);
  if (status != 0) return End(status);
  helloName_ = envelope.helloName;
  return Transaction(envelope, messageFile, cancel);
}

SCODE SmtpSession::Transaction(const SmtpEnvelope& envelope, const std::string& messageFile,
                               const volatile bool& cancel) {
  open_ = false;
  SCODE status = 0;
  auto step = [&](SCODE result) {
    if (result == 0 && (cancel || host_->YieldToSpooler() != 0)) return kStatusUserCancel;
    return result;
  };
  if ((status = step(Command("MAIL FROM:" + envelope.from, 2))) != 0) return End(status);
  for (const std::string& recipient : envelope.recipients)
    if ((status = step(Command("RCPT TO:" + recipient, 2))) != 0) return End(status);
  if ((status = step(Command("DATA", 3))) != 0) return End(status);
  if ((status = SendData(messageFile, cancel)) != 0) {
    // Half a message: the server drops what it got once the connection ends without the closing line.
    network_->Close();
    return status;
  }
  std::optional<SmtpReply> accepted = ReadReply();
  if (!accepted) return End(kStatusNetworkError);
  if (accepted->code / 100 != 2) {
    host_->ReplyRefused("DATA", *accepted);
    return End(kStatusRefused);
  }
  open_ = true;
  openSince_ = GetTickCount();
  return 0;
}
