#include "desktop/video/picture_cache.h"

#include <malloc.h>

#include <algorithm>
#include <utility>

#include "desktop/video/picture_file.h"

namespace desktop {

PictureCache::PictureCache(Assets assets, std::size_t spareBytes)
    : assets_{std::move(assets)}, spareBytes_{spareBytes} {
#ifdef M_MMAP_THRESHOLD
  // Otherwise glibc learns to keep picture-sized blocks for reuse, a hoard for every thread.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  for (auto& worker : workers_) {
    worker = std::jthread{[this](const std::stop_token& stop) { work(stop); }};
  }
}

void PictureCache::want(std::vector<SizedPicture> pictures) {
  const std::scoped_lock lock{mutex_};
  if (pictures == wanted_) return;
  wanted_ = std::move(pictures);
  ++listNumber_;
  for (const SizedPicture& picture : wanted_) {
    if (const auto known = entries_.find(picture); known != entries_.end()) {
      known->second.lastWanted = listNumber_;
    }
  }
  releaseSpares();
  listChanged_.notify_all();
}

std::shared_ptr<const Bitmap> PictureCache::get(const SizedPicture& picture) {
  std::unique_lock lock{mutex_};
  if (!entries_.contains(picture)) load(picture, lock);
  const Entry& entry = entries_.at(picture);
  loaded_.wait(lock, [&] { return !entry.loading(); });
  if (entry.fault) std::rethrow_exception(entry.fault);
  return entry.bitmap;
}

void PictureCache::work(const std::stop_token& stop) {
  std::unique_lock lock{mutex_};
  auto next = wanted_.end();
  const auto findNext = [&] {
    next = std::ranges::find_if(wanted_, [&](auto& wanted) { return !entries_.contains(wanted); });
    return next != wanted_.end();
  };
  while (listChanged_.wait(lock, stop, findNext) && !stop.stop_requested()) {
    load(SizedPicture{*next}, lock);  // a copy, as the list may change meanwhile
  }
  SDL_TLSCleanup();  // SDL tidies up by itself only after the threads that it started
}

/// Gives up the lock while it decodes.
void PictureCache::load(const SizedPicture& picture, std::unique_lock<std::mutex>& lock) {
  Entry& entry = entries_[picture] = {.lastWanted = listNumber_};
  lock.unlock();
  try {
    auto bitmap =
        std::make_shared<const Bitmap>(loadPicture(assets_.picture(picture.name), picture.size));
    lock.lock();
    entry.bitmap = std::move(bitmap);
  } catch (...) {
    lock.lock();
    entry.fault = std::current_exception();
  }
  loaded_.notify_all();
}

/// Only entries with a bitmap go: one that is loading has a thread holding on to it.
void PictureCache::releaseSpares() {
  std::vector<decltype(entries_)::iterator> spares;
  for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
    if (entry->second.bitmap && entry->second.lastWanted != listNumber_) spares.push_back(entry);
  }
  std::ranges::sort(spares, std::greater{}, [](auto entry) { return entry->second.lastWanted; });

  std::size_t room = spareBytes_;
  for (const auto spare : spares) {
    if (const std::size_t bytes = spare->second.bitmap->bytes(); bytes <= room) {
      room -= bytes;
    } else {
      entries_.erase(spare);
    }
  }
}

}  // namespace desktop
