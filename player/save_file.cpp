/*
 * Maps saved games and overall progress to sections of one INI file. Each slot has a section of
 * its own, and the system section holds what outlasts a single play-through. Saving and loading
 * share one key visitor, while slot summaries read just the few keys a panel needs. Writers change
 * an IniFile in memory first, and their changes count only once its save succeeds.
 */
#include "player/save_file.h"

#include <algorithm>
#include <string>

#include "engine/ini_file.h"
#include "player/tables/friends.h"
#include "player/tables/stage_slots.h"

namespace player {
namespace {

using engine::IniFile;

constexpr const char* systemSection = "system";

struct EndingFlag {
  const char* key;
  int Progress::*field;
};

// Adding an ending here is enough for readProgress to load it and count it.
constexpr auto endingFlags = std::to_array<EndingFlag>({
    {"endMarisa", &Progress::endMarisa},
    {"endMars", &Progress::endMars},
    {"endAutumn", &Progress::endAutumn},
    {"endGlenn", &Progress::endGlenn},
    {"endKaren", &Progress::endKaren},
    {"endRuby", &Progress::endRuby},
    {"endSora", &Progress::endSora},
    {"endZack", &Progress::endZack},
    {"endRex", &Progress::endRex},
    {"endBad", &Progress::endBad},
});

std::string sectionOf(int slot) { return "save" + std::to_string(slot); }
std::string pointsKey(const Friend& who) { return std::string{"fp"}.append(who.name); }
// Keys count from one: slot 0 gives "char1", "emot1" and, with the suffix added by the visitor,
// "emot1b".
std::string slotKey(const char* stem, std::size_t slot) { return stem + std::to_string(slot + 1); }

/// Visits the keys of a slot with their fields, so that saving and loading cannot disagree.
void forEachKey(auto& game, auto visit) {
  // These names are the file format. Renaming one makes existing saves fall back to the default
  // for that field.
  visit("time", game.play.time);
  visit("background", game.play.background);
  visit("music", game.play.music);
  for (std::size_t slot = 0; slot < slotCount; ++slot) {
    visit(slotKey("char", slot), game.play.*stageSlots[slot].key);
  }
  visit("line", game.play.line);
  visit("day", game.play.day);
  for (std::size_t slot = 0; slot < slotCount; ++slot) {
    visit(slotKey("emot", slot), game.faces[slot].emot);
  }
  for (std::size_t slot = 0; slot < slotCount; ++slot) {
    visit(slotKey("emot", slot) + "b", game.faces[slot].emot2);
  }
  for (const Friend& who : friends) visit(pointsKey(who), game.play.*who.points);
}

std::optional<SlotSummary> summaryOf(const IniFile& file, int slot) {
  const auto read = [&](const std::string& key) { return file.read(sectionOf(slot), key, 0); };
  // Only an exact 1 counts as saved; a missing key reads as 0 and gives no summary.
  if (read("exists") != 1) return std::nullopt;

  SlotSummary summary{.time = read("time"), .line = read("line")};
  for (const Friend& who : friends) summary.points.*who.points = read(pointsKey(who));
  return summary;
}

/// Returns whether the line was beyond the furthest one so far.
bool raiseMaxline(IniFile& file, int line) {
  // The stored line never goes down: with 300 stored, 250 changes nothing and 301 is written.
  const bool further = line > file.read(systemSection, "maxline", 0);
  if (further) file.write(systemSection, "maxline", line);
  return further;
}

}  // namespace

bool SaveFile::readable() const { return IniFile{path_}.readable(); }

Progress SaveFile::readProgress() const {
  const IniFile file{path_};
  Progress progress{.maxline = file.read(systemSection, "maxline", 0),
                    .MarisaReject = file.read(systemSection, "MarisaReject", 0)};
  for (const auto& [key, field] : endingFlags) {
    progress.*field = file.read(systemSection, key, 0);
    // Only a flag of exactly 1 counts as unlocked, though any value read is kept in its field.
    progress.endingsUnlocked += progress.*field == 1 ? 1 : 0;
  }
  return progress;
}

SlotSummaries SaveFile::readSlotSummaries() const {
  const IniFile file{path_};
  SlotSummaries summaries;
  // The array is filled in the order of saveSlots, so slot 1 is at index 0.
  std::ranges::transform(saveSlots, summaries.begin(),
                         [&](int slot) { return summaryOf(file, slot); });
  return summaries;
}

SavedGame SaveFile::load(int slot) const {
  const IniFile file{path_};
  SavedGame game;
  forEachKey(game, [&](const std::string& key, auto& field) {
    // The field's own initial value serves as the default, so a missing key leaves it as a new
    // SavedGame has it.
    field = file.read(sectionOf(slot), key, field);
  });
  return game;
}

bool SaveFile::save(int slot, const SavedGame& game) const {
  IniFile file{path_};
  // Marks the slot as used; without it summaryOf would report the slot as never saved.
  file.write(sectionOf(slot), "exists", 1);
  forEachKey(game, [&](const std::string& key, const auto& field) {
    file.write(sectionOf(slot), key, field);
  });
  // Shares the file object with the slot, so both reach the disk in one save.
  raiseMaxline(file, game.play.line);
  return file.save();
}

bool SaveFile::unlockFlag(std::string_view flag) const {
  IniFile file{path_};
  file.write(systemSection, std::string{flag}, 1);
  return file.save();
}

bool SaveFile::recordMaxline(int line) const {
  IniFile file{path_};
  // When the line is no further, there is nothing to write and the call succeeds without touching
  // the disk.
  return !raiseMaxline(file, line) || file.save();
}

}  // namespace player
