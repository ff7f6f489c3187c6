#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "player/face.h"
#include "player/tables/flashes.h"

namespace player {

/// The lines that share one row of the table.
class LineList {
 public:
  constexpr LineList(std::initializer_list<int> lines) : count_{lines.size()} {
    std::ranges::copy(lines, lines_.begin());
  }

  [[nodiscard]] const int* begin() const { return lines_.data(); }
  [[nodiscard]] const int* end() const { return lines_.data() + count_; }

 private:
  std::array<int, 9> lines_{};
  std::size_t count_;
};

/// What holds the dialogue up, and later lets it go on.
enum class Pause {
  noPause,
  sceneFade,      ///< A fade to black, behind which the background and the cast change.
  slotRefresh,    ///< Portraits come and go in full view.
  screenFlash,    ///< See StageDirection::flash.
  choiceButtons,  ///< See choice_outcomes.h.
};

enum class SlotEffect {
  noEffect,
  nameReset,  ///< Needed when a character returns to the slot they left, or they stay invisible.
  halfFade,   ///< The character fades in to half opacity only.
  clearSecondOverlay,
};

struct SlotDirection {
  std::string_view key;  ///< A character key or "none"; empty leaves the slot alone.
  std::optional<int> emot;
  SlotEffect effect = SlotEffect::noEffect;
};

/// What happens on stage when the reader advances into a line. A line that is reached by a jump,
/// an answer or a load keeps the stage it finds. Whatever a row leaves out stays as it is.
struct StageDirection {
  LineList lines;
  Pause pause = Pause::noPause;
  Flash flash;
  std::string_view background;
  std::string_view music;
  SlotDirection slot1;
  SlotDirection slot2;
  SlotDirection slot3;
  SlotDirection slot4;
  std::string_view day;
  std::string_view flag;       ///< Set in the save file, for good.
  bool maxlineRecord = false;  ///< Records the line as read, so that later games can skip to it.
  bool pointsGate = false;     ///< Sends a player without a close friend to the no-partner ending.
  std::optional<int> jump;     ///< Closes a branch or an ending: the story goes on at this line.

  [[nodiscard]] std::array<SlotDirection, slotCount> slots() const {
    return {slot1, slot2, slot3, slot4};
  }
};

std::span<const StageDirection> stageDirections();

/// Null for a line at which nothing happens on stage.
const StageDirection* stageDirectionAt(int line);

}  // namespace player
