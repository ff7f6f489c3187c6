#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace player {

/// The key of an empty character slot, of a stage without a background, and of silence.
inline constexpr std::string_view none = "none";

/// From 0 to 100 in play. An edited save file may hold any number.
struct FriendshipPoints {
  int fpMarisa = 40;
  int fpMars = 10;
  int fpAutumn = 10;
  int fpGlenn = 10;
  int fpKaren = 10;
  int fpRuby = 10;
  int fpSora = 10;
  int fpZack = 10;

  bool operator==(const FriendshipPoints&) const = default;
};

/// One play-through, as a save slot stores it. The defaults are those of a new game.
struct PlayState : FriendshipPoints {
  int line = 0;
  std::string day = "September 2";
  // Who is wanted in each character slot. The portraits follow at the next refresh.
  std::string char1{none};
  std::string char2{none};
  std::string char3{none};
  std::string char4{none};
  std::string background{none};
  std::string music = "DireSituation";
  int time = 0;  ///< Seconds played.

  bool operator==(const PlayState&) const = default;
};

/// What all play-throughs have achieved, as the title screen last read it. Playing writes progress
/// to the save file only, so it takes effect at the next title screen.
struct Progress {
  int maxline = 0;  ///< The furthest line saved or finished. Skipping stops there.
  // The flags: 1 once reached.
  int endMarisa = 0;
  int endMars = 0;
  int endAutumn = 0;
  int endGlenn = 0;
  int endKaren = 0;
  int endRuby = 0;
  int endSora = 0;
  int endZack = 0;
  int endRex = 0;
  int endBad = 0;
  int MarisaReject = 0;
  int endingsUnlocked = 0;  ///< How many of the ten ending flags are 1, as the gallery counts them.
};

/// The state that all objects share. Each start of the title screen sets it afresh.
struct GlobalState : PlayState, Progress {
  std::optional<int> savefile;  ///< The save slot that was loaded; none in a new game.
  bool skip = false;            ///< Whether the story is being fast-forwarded.

  PlayState& play() { return *this; }
  [[nodiscard]] const PlayState& play() const { return *this; }
};

}  // namespace player
