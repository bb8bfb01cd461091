// Run-time error numbers of file and device operations, as the program's error
// recovery knows them, and the mapping from the operating system's reasons.
#pragma once

namespace vk {

enum ErrorCode : int {
  kErrOverflow = 6,
  kErrOutOfMemory = 7,
  kErrSubscriptOutOfRange = 9,
  kErrStringTooLong = 16,
  kErrDeviceTimeout = 24,
  kErrDeviceFault = 25,
  kErrFileNotFound = 53,
  kErrDeviceIo = 57,
  kErrFileExists = 58,
  kErrDiskFull = 61,
  kErrInputPastEnd = 62,
  kErrBadFileName = 64,
  kErrTooManyFiles = 67,
  kErrDeviceUnavailable = 68,
  kErrPermissionDenied = 70,
  kErrRenameAcrossDisks = 74,
  kErrPathFileAccess = 75,
  kErrPathNotFound = 76,
};

// The error number for an errno value; `missingIsPath` chooses 76 over 53 for
// ENOENT when it was a directory of the path that is missing.
int ErrorFromErrno(int err, bool missingIsPath = false);

}  // namespace vk
