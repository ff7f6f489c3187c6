/*
 * Lowers the process's file size limit to eight bytes and restores the former limit on
 * destruction.
 */
#include "support/full_disk.h"

#include <csignal>

namespace support {

FullDisk::FullDisk() {
  // By default this signal ends the process; when it is ignored, the write fails with an error
  // instead.
  std::signal(SIGXFSZ, SIG_IGN);
  getrlimit(RLIMIT_FSIZE, &usualLimit_);
  // The hard limit stays as it was, since an ordinary process could not raise it again afterwards.
  const rlimit tiny{.rlim_cur = 8, .rlim_max = usualLimit_.rlim_max};
  setrlimit(RLIMIT_FSIZE, &tiny);
}

FullDisk::~FullDisk() { setrlimit(RLIMIT_FSIZE, &usualLimit_); }

}  // namespace support
