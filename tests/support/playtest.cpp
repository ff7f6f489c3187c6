/*
 * Runs the game frame by frame for the tests and answers questions about what it shows and sounds.
 * Presses and waits all go through `step`, which keeps a pointer to the newest frame and collects
 * its sounds, while the queries read that frame's draw list. Longer moves such as `load`, `save`
 * and `advance` are built from presses and throw when a label or an expected change fails to
 * appear.
 */
#include "support/playtest.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "player/tables/choice_outcomes.h"
#include "player/tables/interface.h"
#include "player/tables/intro_turns.h"
#include "player/tables/landmarks.h"

namespace support {
namespace {

using engine::Picture;
using engine::Text;

constexpr int patience = 5000;  // frames; the introduction takes most of them

// Without a slash, `find` returns `npos`, and adding one wraps to 0, so the whole name is kept.
// "backgrounds/bkg_CG_Mars" becomes "bkg_CG_Mars".
std::string withoutFolder(const std::string& name) { return name.substr(name.find('/') + 1); }

story::Story makeNumberedStory() {
  story::Story story;
  for (int line = 0; line < player::restartLine; ++line) {
    const std::size_t buttons = player::outcomesAt(line).size();
    // A line gets either an entry or labels, never both, which is the same split that the built-in
    // story is tested for.
    if (buttons == 0) story.entries[line] = {"Rex", "This is line " + std::to_string(line) + "."};
    for (std::size_t button = 1; button <= buttons; ++button) {
      story.choiceLabels[line].push_back("Answer " + std::to_string(button));
    }
  }
  for (const player::IntroTurn& turn : player::introTurns) {
    story.introductions.emplace(turn.character, "Hello,\r\nit's me.");
  }
  return story;
}

}  // namespace

const story::Story& numberedStory() {
  // Built once and kept until the program ends, so the reference that each `Playtest` stores stays
  // valid.
  static const story::Story story = makeNumberedStory();
  return story;
}

Playtest::Playtest(std::string_view saveText, const story::Story& story) : story_{story} {
  if (!saveText.empty()) writeFile(savePath(), saveText);
  relaunch();
}

void Playtest::relaunch() {
  // Destroys the previous game before making the new one. `frame_` must not be read again until
  // the steps below have replaced it.
  game_.emplace(savePath(), story_);
  wait(2);
}

std::filesystem::path Playtest::savePath() const { return folder_.path() / player::saveFileName; }

bool Playtest::hasSaved(int slot) const {
  // Slots count from 1 and the summaries from 0. The file is read afresh on each call, and `at`
  // throws for a slot out of range.
  return saveFile().readSlotSummaries().at(static_cast<std::size_t>(slot - 1)).has_value();
}

void Playtest::step(const std::vector<engine::Point>& presses) {
  frame_ = &game_.value().step(presses);
  // Other commands leave no trace, and neither does a gain change unless it is exactly to 0 with
  // 1000.
  for (const engine::AudioCommand& command : frame_->audio) {
    if (const auto* sound = std::get_if<engine::PlaySound>(&command)) {
      heard_.push_back(sound->sound);
    } else if (const auto* music = std::get_if<engine::PlayMusic>(&command)) {
      heard_.push_back(music->track);
    } else if (command == engine::AudioCommand{engine::SetMusicGain{0, 1000}}) {
      heard_.emplace_back("fade");
    }
  }
}

void Playtest::press(std::string_view label) {
  const auto found = text(label);
  if (!found) throw std::runtime_error{std::string{"Nothing on show reads "}.append(label)};
  press(found->place);
}

void Playtest::wait(int frames) {
  for (int frame = 0; frame < frames; ++frame) step();
}

int Playtest::waitUntil(const std::function<bool()>& condition) {
  // The condition is tested before the first step, so the result is 0 if it holds already.
  for (int frames = 0; frames < patience; ++frames) {
    if (condition()) return frames;
    step();
  }
  throw std::runtime_error{"Waited in vain at line " + std::to_string(state().line)};
}

int Playtest::waitForDialogue() {
  return waitUntil([this] { return inDialogue(); });
}

void Playtest::load(int slot) {
  press("Load Game");
  press(onSlot(slot));
  press("Yes");
  waitUntil([this] { return shows("Menu"); });
  // Drops the sounds of the title and of loading, so that a test hears only what it causes itself.
  takeHeard();
}

void Playtest::save(int slot) {
  press("Menu");
  press("Save");
  press(onSlot(slot));
  press("Yes");
  press("Back");
  press("Back");
}

void Playtest::advance() {
  const int line = state().line;
  // If the line is still being typed, the first press merely completes it and the second moves on.
  // If it was complete, the loop ends after one press, so that no line is skipped.
  for (int presses = 0; presses < 2 && state().line == line; ++presses) {
    press(onTheBox);
    step();
  }
  if (state().line == line) throw std::runtime_error{"Stuck at line " + std::to_string(line)};
}

std::vector<Text> Playtest::texts() const {
  const auto withShadows = drawn<Text>();
  std::vector<Text> all;
  // Each text is drawn twice, first its shadow and then the text itself, so the texts stand at the
  // odd places of the list.
  for (std::size_t index = 1; index < withShadows.size(); index += 2) {
    all.push_back(withShadows[index]);
  }
  return all;
}

std::vector<std::string> Playtest::rows() const {
  std::vector<std::string> all;
  for (const Text& one : texts()) all.push_back(one.row);
  return all;
}

std::optional<Text> Playtest::text(std::string_view row) const {
  const Text* frontmost = nullptr;
  for (const engine::Drawing& drawing : frame_->drawList) {
    const auto* one = std::get_if<Text>(&drawing);
    // Later drawings lie in front, so the last match wins. That also picks the text over its own
    // shadow, which reads the same.
    if (one && one->row == row) frontmost = one;
  }
  return frontmost ? std::optional{*frontmost} : std::nullopt;
}

std::optional<Picture> Playtest::picture(std::string_view name) const {
  std::optional<Picture> frontmost;
  for (const Picture& one : drawn<Picture>()) {
    if (withoutFolder(one.name) == name) frontmost = one;
  }
  return frontmost;
}

std::vector<std::string> Playtest::stage() const {
  std::vector<std::string> names;
  for (const Picture& one : drawn<Picture>()) {
    // The interface table holds names with their folders, so the comparison comes before the
    // folder is cut off.
    if (std::ranges::count(player::interfaceSprites, one.name, &player::Sprite::name) == 0) {
      names.push_back(withoutFolder(one.name));
    }
  }
  return names;
}

bool Playtest::inDialogue() const {
  return std::ranges::any_of(frame_->drawList, [](const engine::Drawing& drawing) {
    const auto* one = std::get_if<Text>(&drawing);
    // The name is recognised by its exact place, whatever it reads, so moving it in the layout
    // means changing this point too.
    return one != nullptr && one->place == engine::Point{128, 399};
  });
}

std::string Playtest::typed() const {
  std::string all;
  for (const Text& one : texts()) {
    // Rows of the dialogue box are told from other texts by their left edge alone.
    if (one.place.x == 100) all.append(all.empty() ? "" : "\n").append(one.row);
  }
  return all;
}

engine::Rectangle Playtest::veil() const {
  const auto rectangles = drawn<engine::Rectangle>();
  return rectangles.empty() ? engine::Rectangle{.opacity = 0} : rectangles.front();
}

std::vector<std::string> Playtest::takeHeard() { return std::exchange(heard_, {}); }

// The extra rows follow directly after the slot's line, so they belong to `[save1]` until they
// open a section of their own.
PlaytestAt::PlaytestAt(int line, std::string_view moreRows, const story::Story& story)
    : Playtest{("[save1]\nexists=1\nline=" + std::to_string(line) + "\n").append(moreRows), story} {
  load(1);
}

}  // namespace support
