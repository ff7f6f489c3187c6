#pragma once

#include <array>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "desktop/assets.h"
#include "desktop/box.h"
#include "desktop/video/bitmap.h"

namespace desktop {

/// A picture at the size it is drawn.
struct SizedPicture {
  std::string name;
  Size size;

  bool operator==(const SizedPicture&) const = default;
  bool operator<(const SizedPicture& other) const {
    return std::tie(name, size.width, size.height) <
           std::tie(other.name, other.size.width, other.size.height);
  }
};

/// Loads pictures on threads of its own before they are drawn, and lets go of them afterwards.
class PictureCache {
 public:
  /// Pictures no longer wanted are kept, the latest first, up to `spareBytes`: a face that has just
  /// gone is likely to come back.
  PictureCache(Assets assets, std::size_t spareBytes);

  /// Replaces the list of pictures to have ready, the most urgent first.
  void want(std::vector<SizedPicture> pictures);

  /// Waits for the picture, if it is not ready yet. Throws AssetError.
  std::shared_ptr<const Bitmap> get(const SizedPicture& picture);

 private:
  struct Entry {
    std::shared_ptr<const Bitmap> bitmap;
    std::exception_ptr fault;      ///< Waits here until the picture is drawn, if it ever is.
    std::uint64_t lastWanted = 0;  ///< The number of the latest list it was on.

    [[nodiscard]] bool loading() const { return !bitmap && !fault; }
  };

  void work(const std::stop_token& stop);
  void load(const SizedPicture& picture, std::unique_lock<std::mutex>& lock);
  void releaseSpares();

  Assets assets_;
  std::size_t spareBytes_;

  std::mutex mutex_;
  std::condition_variable_any listChanged_;
  std::condition_variable loaded_;
  std::vector<SizedPicture> wanted_;
  std::uint64_t listNumber_ = 0;
  std::map<SizedPicture, Entry> entries_;  ///< Loaded, or being loaded.

  std::array<std::jthread, 2> workers_;  // last, so that they stop before the rest goes
};

}  // namespace desktop
