#pragma once
#include <cstdio>

// The command: "infile [ outfile ]". Returns the exit code.
int run_unbinhex(int argc, const char* const argv[], FILE* out, FILE* errors);
