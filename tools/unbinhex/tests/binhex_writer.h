#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// Hand-made BinHex 4.0 files for the cases binhex does not make. The expanded stream goes out as it is, with
// no runs (a 0x90 byte is escaped as 90 00), so a test controls every byte.
struct MacFile {
  explicit MacFile(std::string name, std::string data = {}, std::string resource = {})
      : name(std::move(name)), data(std::move(data)), resource(std::move(resource)) {}

  std::string name;
  std::string type = "TEXT";
  std::string creator = "ttxt";
  uint16_t flags = 0;
  std::string data;
  std::string resource;
  std::optional<int32_t> stated_resource_length;  // stored instead of the resource fork's size
};

enum class BadCrc { kNone, kHeader, kData, kResource };

// The bytes after the run-length expansion: header, data fork and resource fork, each with its CRC (the
// one named by `bad` off by one).
std::string expanded_stream(const MacFile& file, BadCrc bad = BadCrc::kNone);
uint16_t crc_of(const std::string& bytes);
std::string run_length_escaped(const std::string& bytes);
// The 6-bit characters of `bytes`, in lines of 64; a short final group gets 2 or 3 characters.
std::string six_bit_characters(const std::string& bytes);
// A whole file: the "(This file" line, a blank line, then ':', the characters and ':'.
std::string binhex_text(const std::string& characters);
std::string binhex_file(const MacFile& file, BadCrc bad = BadCrc::kNone);
