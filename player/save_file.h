#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include "player/face.h"
#include "player/global_state.h"

namespace player {

inline constexpr std::array saveSlots{1, 2, 3};

/// What a save slot holds.
struct SavedGame {
  PlayState play;
  StageFaces faces;

  bool operator==(const SavedGame&) const = default;
};

/// What a slot's panel shows.
struct SlotSummary {
  int time = 0;
  int line = 0;
  FriendshipPoints points;
};

/// In the order of the slots; nothing for one that was never saved.
using SlotSummaries = std::array<std::optional<SlotSummary>, saveSlots.size()>;

/// The one file that holds the three save slots and the progress of all play-throughs.
///
/// Every call opens the file afresh. A read gives its default for whatever is missing. A write
/// returns whether it reached the disk, and leaves the file as it was if not.
class SaveFile {
 public:
  explicit SaveFile(std::filesystem::path path) : path_{std::move(path)} {}

  /// False when the file is there but cannot be read, so that every write will be refused.
  [[nodiscard]] bool readable() const;
  [[nodiscard]] Progress readProgress() const;
  [[nodiscard]] SlotSummaries readSlotSummaries() const;
  [[nodiscard]] SavedGame load(int slot) const;

  /// Also raises `maxline` to the saved line.
  [[nodiscard]] bool save(int slot, const SavedGame& game) const;
  [[nodiscard]] bool unlockFlag(std::string_view flag) const;
  [[nodiscard]] bool recordMaxline(int line) const;

 private:
  std::filesystem::path path_;
};

}  // namespace player
