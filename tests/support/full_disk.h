#pragma once

#include <sys/resource.h>

namespace support {

/// While it lasts, a file takes a few bytes and then refuses more, as on a disk that fills up.
class FullDisk {
 public:
  FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk();

 private:
  rlimit usualLimit_{};
};

}  // namespace support
