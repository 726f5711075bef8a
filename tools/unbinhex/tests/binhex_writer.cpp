/*
 * Builds BinHex files in stages that mirror the decoder in reverse: expanded bytes with CRCs,
 * escaped 0x90 bytes, 6-bit characters, and the surrounding text. binhex_file runs them all; a
 * test can also call a single stage to put damaged data into the later ones.
 */
#include "binhex_writer.h"

#include "crc16.h"
#include "six_bit_reader.h"

namespace {

// Emits the highest byte first: 0x1234 with size 2 gives 12 34.
std::string big_endian(uint32_t number, int size) {
  std::string bytes;
  while (size-- > 0) bytes += static_cast<char>(number >> (8 * size));
  return bytes;
}

std::string with_crc(const std::string& bytes, bool bad) {
  // Flipping the lowest bit guarantees a mismatch whatever the CRC is.
  return bytes + big_endian(crc_of(bytes) ^ (bad ? 1 : 0), 2);
}

}  // namespace

uint16_t crc_of(const std::string& bytes) {
  Crc16 crc;
  for (char c : bytes) crc.add(static_cast<unsigned char>(c));
  return crc.value();
}

std::string expanded_stream(const MacFile& file, BadCrc bad) {
  // The field order must match Decoder::read_header: length, name, version byte 0, type, creator,
  // flags and the two fork lengths.
  std::string header =
      static_cast<char>(file.name.size()) + file.name + '\0' + file.type + file.creator + big_endian(file.flags, 2) +
      big_endian(static_cast<uint32_t>(file.data.size()), 4) +
      big_endian(
          static_cast<uint32_t>(file.stated_resource_length.value_or(static_cast<int32_t>(file.resource.size()))), 4);
  return with_crc(header, bad == BadCrc::kHeader) + with_crc(file.data, bad == BadCrc::kData) +
         with_crc(file.resource, bad == BadCrc::kResource);
}

std::string run_length_escaped(const std::string& bytes) {
  std::string escaped;
  for (char c : bytes) {
    escaped += c;
    // Without the zero the decoder would take the byte after 0x90 as a repeat count.
    if (static_cast<unsigned char>(c) == 0x90) escaped += '\0';
  }
  return escaped;
}

std::string six_bit_characters(const std::string& bytes) {
  std::string characters;
  auto put = [&](unsigned value) {
    characters += SixBitReader::kAlphabet[value & 63];
    // A full line is 64 characters plus its line feed, 65 in all, so the remainder is 64 exactly
    // when a line has just filled up.
    if (characters.size() % 65 == 64) characters += '\n';
  };
  for (size_t i = 0; i < bytes.size(); i += 3) {
    unsigned b0 = static_cast<unsigned char>(bytes[i]);
    unsigned b1 = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
    unsigned b2 = i + 2 < bytes.size() ? static_cast<unsigned char>(bytes[i + 2]) : 0;
    size_t count = bytes.size() - i;
    put(b0 >> 2);
    // put masks to 6 bits, which drops the high bits of b0 that were already sent. The single byte
    // 0xFF gives the values 63 and 48.
    put(b0 << 4 | b1 >> 4);
    if (count > 1) put(b1 << 2 | b2 >> 6);
    if (count > 2) put(b2);
  }
  return characters;
}

std::string binhex_text(const std::string& characters) {
  return "(This file must be converted with BinHex 4.0)\r\n\r\n:" + characters + ":\r\n";
}

std::string binhex_file(const MacFile& file, BadCrc bad) {
  return binhex_text(six_bit_characters(run_length_escaped(expanded_stream(file, bad))));
}
