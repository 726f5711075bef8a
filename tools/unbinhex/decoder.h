#pragma once
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

struct DecodeRequest {
  std::string input_path;                  // its directory receives the resource fork
  std::optional<std::string> output_path;  // given: the data fork goes here and the resource fork is only checked
  time_t input_time = 0;                   // reported as the create time
};

// Decodes the BinHex 4.0 file open on `input`: the report and progress lines go to `out`, errors to `errors`.
// Returns the exit code.
int decode_binhex(FILE* input, const DecodeRequest& request, FILE* out, FILE* errors);
