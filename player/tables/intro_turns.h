/*
 * Sets the order of the introduction as a table of rows, each with a character, a heading, a
 * background and an expression. The title screen reads the first row ahead while it fades out, so
 * the table must keep at least one row.
 */
#pragma once

#include <array>
#include <string_view>

namespace player {

// The expressions that the introduction shows, by their ids.
inline constexpr int spr_emot_angry2 = 27;
// These ids must stay within the range that isExpression accepts, 26 to 65.
inline constexpr int spr_emot_angry5 = 30;
inline constexpr int spr_emot_catmouth = 34;
inline constexpr int spr_emot_content = 37;
inline constexpr int spr_emot_fang = 39;
inline constexpr int spr_emot_normal4 = 44;
inline constexpr int spr_emot_relieved3 = 47;
inline constexpr int spr_emot_shy3 = 52;
inline constexpr int spr_emot_straightface = 54;

enum class Heading { left, right };

/// One character's turn in the introduction.
struct IntroTurn {
  // Must be a key of the portraits table, as all nine are now.
  std::string_view character;
  Heading heading;
  // A key from backgroundKeys, without the file prefix: "schoolgate" becomes
  // "backgrounds/bkg_schoolgate".
  std::string_view background;
  int emot;
};

inline constexpr std::string_view introMusic = "DatBeat";

inline constexpr auto introTurns = std::to_array<IntroTurn>({
    {"Rex", Heading::left, "house_morning", spr_emot_content},
    {"Marisa", Heading::right, "scienceroom", spr_emot_angry2},
    {"Mars", Heading::left, "botanicalgarden", spr_emot_shy3},
    {"Autumn", Heading::right, "schoolroof_morning", spr_emot_angry5},
    {"Glenn", Heading::left, "schoolgate", spr_emot_catmouth},
    {"Karen", Heading::right, "tenniscourt", spr_emot_fang},
    {"Ruby", Heading::left, "musicroom", spr_emot_relieved3},
    {"Sora", Heading::right, "infirmary", spr_emot_straightface},
    {"Zack", Heading::left, "schoolcafeteria", spr_emot_normal4},
});

}  // namespace player
