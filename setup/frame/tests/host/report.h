// One line of a test program's report on its standard output, written at once: the lines of the program and
// of its libraries stay in order, and none is lost when the process ends abruptly.
#pragma once

void Report(const char* format, ...) __attribute__((format(printf, 1, 2)));
