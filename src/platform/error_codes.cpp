/*
 * Maps errno values to the program's error numbers, with several reasons sharing a number.
 */
#include "platform/error_codes.h"

#include <cerrno>

namespace vk {

int ErrorFromErrno(int err, bool missingIsPath) {
  switch (err) {
    case 0: return 0;
    // WriteWordFile sets missingIsPath when creating its temporary file fails; ReadWordFile leaves
    // it off when opening.
    case ENOENT: return missingIsPath ? kErrPathNotFound : kErrFileNotFound;
    case ENOTDIR: return kErrPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return kErrPermissionDenied;
    case ENOSPC:
    case EDQUOT: return kErrDiskFull;
    case EEXIST: return kErrFileExists;
    case EMFILE:
    case ENFILE: return kErrTooManyFiles;
    case EXDEV: return kErrRenameAcrossDisks;
    case ENXIO:
    case ENODEV: return kErrDeviceUnavailable;
    case ETIMEDOUT: return kErrDeviceTimeout;
    case ENAMETOOLONG:
    case EINVAL: return kErrBadFileName;
    case EISDIR: return kErrPathFileAccess;
    case ENOMEM: return kErrOutOfMemory;
    // Reasons not listed above, EIO among them, count as 57.
    default: return kErrDeviceIo;
  }
}

}  // namespace vk
