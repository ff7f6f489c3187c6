#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "player/game.h"
#include "support/temp_folder.h"

namespace support {

inline constexpr engine::Point onTheBox{480, 540};

/// A point on a slot's load or save panel.
constexpr engine::Point onSlot(int slot) { return {480, 180.0 * slot}; }

/// Words for testing the scene player by, so that rewriting the story breaks none of its tests: Rex
/// says "This is line 12." at line 12, and the buttons of a choice read "Answer 1" and so on.
const story::Story& numberedStory();

/// The real game with a save folder of its own, played by presses and judged by what it shows.
/// Whatever waits for something throws if it never comes.
class Playtest {
 public:
  /// Starts the game with the given save file, if any, and waits for the title menu.
  explicit Playtest(std::string_view saveText = "", const story::Story& story = numberedStory());

  /// Starts the game anew, keeping its save file.
  void relaunch();

  // One frame each.
  void step(const std::vector<engine::Point>& presses = {});
  void press(engine::Point place) { step({place}); }
  /// Presses the frontmost text that reads so.
  void press(std::string_view label);

  void wait(int frames);
  /// Returns the number of frames it took.
  int waitUntil(const std::function<bool()>& condition);
  int waitForDialogue();

  /// From the title menu to the slot's line.
  void load(int slot);
  /// From a line, through the menu, and back to it.
  void save(int slot);
  /// Completes the line and presses again. Ends on the frame of the advance.
  void advance();

  /// The rows of text on show, without their shadows, from back to front.
  [[nodiscard]] std::vector<engine::Text> texts() const;
  [[nodiscard]] std::vector<std::string> rows() const;
  [[nodiscard]] std::optional<engine::Text> text(std::string_view row) const;
  [[nodiscard]] bool shows(std::string_view row) const { return text(row).has_value(); }
  /// The frontmost picture of that name, without its folder.
  [[nodiscard]] std::optional<engine::Picture> picture(std::string_view name) const;
  /// The background, portraits and faces on show, without their folders, from back to front.
  [[nodiscard]] std::vector<std::string> stage() const;
  /// Whether a speaker's name is on show.
  [[nodiscard]] bool inDialogue() const;
  /// What is typed in the dialogue box, its rows joined by line feeds.
  [[nodiscard]] std::string typed() const;
  /// The fade or flash over the view; fully transparent if there is none.
  [[nodiscard]] engine::Rectangle veil() const;

  template <typename Kind>
  [[nodiscard]] std::vector<Kind> drawn() const {
    std::vector<Kind> drawings;
    for (const engine::Drawing& drawing : frame_->drawList) {
      if (const auto* one = std::get_if<Kind>(&drawing)) drawings.push_back(*one);
    }
    return drawings;
  }

  /// What has sounded since the last call: a sound's or a track's name, or "fade" for the music.
  std::vector<std::string> takeHeard();

  [[nodiscard]] const engine::Frame& frame() const { return *frame_; }
  [[nodiscard]] const player::GlobalState& state() const { return game_->state(); }
  [[nodiscard]] std::filesystem::path savePath() const;
  [[nodiscard]] std::string saveText() const { return readFile(savePath()); }
  [[nodiscard]] player::SaveFile saveFile() const { return player::SaveFile{savePath()}; }
  /// Whether the save file holds a game in that slot.
  [[nodiscard]] bool hasSaved(int slot) const;

 private:
  const story::Story& story_;
  TempFolder folder_;
  std::optional<player::Game> game_;
  const engine::Frame* frame_ = nullptr;
  std::vector<std::string> heard_;
};

/// A game loaded from slot 1 and waiting at a line. `moreRows` follow the slot's in the save file.
class PlaytestAt : public Playtest {
 public:
  explicit PlaytestAt(int line, std::string_view moreRows = "",
                      const story::Story& story = numberedStory());
};

}  // namespace support
