/*
 * Numbers the ways a run can end; decode_binhex returns one of these values.
 */
#pragma once

enum ExitCode {
  kExitSuccess = 0,
  kExitWrongArguments = 1,
  kExitNameTooLong = 2,
  kExitCannotOpen = 4,
  kExitOtherFormat = 5,
  kExitUnexpectedEof = 6,
  kExitCrcFailure = 7,
};
