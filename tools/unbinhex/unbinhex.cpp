/*
 * Turns the command line into one decode request, opens the input and returns the decoder's exit
 * code, or a code of its own when the arguments or the open fail.
 */
#include "unbinhex.h"

#include <sys/stat.h>

#include <cerrno>

#include "decoder.h"
#include "dos_names.h"
#include "exit_codes.h"
#include "file_error.h"

int run_unbinhex(int argc, const char* const argv[], FILE* out, FILE* errors) {
  if (argc != 2 && argc != 3) {
    std::fputs("\nERROR: Wrong number of parameters.\r\n", errors);
    // argv[0] may be null when argc is 0.
    std::fprintf(errors, "       Syntax: %s infile [ outfile ]\r\n",
                 file_name_part(argc > 0 && argv[0] ? argv[0] : "").c_str());
    return kExitWrongArguments;
  }
  DecodeRequest request;
  request.input_path = argv[1];
  if (argc == 3) request.output_path = argv[2];
  struct stat status;
  // A failed stat is not reported here and leaves input_time at its default; a missing file is
  // caught by the open below.
  if (stat(argv[1], &status) == 0) request.input_time = status.st_mtime;

  FILE* input = std::fopen(argv[1], "rb");
  if (!input) {
    report_file_error(errors, "\nERROR: Cannot open input file.\n       ", argv[1], errno);
    return kExitCannotOpen;
  }
  int exit_code = decode_binhex(input, request, out, errors);
  std::fclose(input);
  return exit_code;
}
