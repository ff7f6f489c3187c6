/*
 * Maps character keys to full-height pictures and expression ids to overlay pictures. A key goes
 * through portraitOf, which may find nothing, and an id through isExpression; picture and
 * expressionPicture then only build a name.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "player/tables/lookup.h"

namespace player {

/// The full-height picture that a character key puts on stage.
struct Portrait {
  std::string_view key;
  std::string_view sprite;
  double scale = 1;

  [[nodiscard]] std::string picture() const { return std::string{"sprites/"}.append(sprite); }
};

// Two keys may share a sprite, as "Dario" and "Principal" do, but a key should appear once: the
// search stops at the first match, so a later duplicate would never be found.
inline constexpr auto portraits = std::to_array<Portrait>({
    {"Rex", "spr_MRex", 1.5},
    {"CRex", "spr_MCRex", 1.5},
    {"Marisa", "spr_MMarisa", 1.44},
    {"Mars", "spr_MMars", 1.42},
    {"YoungMars", "spr_MMarsYoung", 1.28},
    {"Autumn", "spr_MAutumn", 1.52},
    {"Glenn", "spr_MGlenn", 1.56},
    {"Karen", "spr_MKaren", 1.47},
    {"Leon", "spr_MLeon", 1.53},
    {"Ruby", "spr_MRuby", 1.46},
    {"Sora", "spr_MSora", 1.35},
    {"Zack", "spr_MZack", 1.49},
    {"Tara", "spr_MTara", 1.48},
    {"Dario", "spr_MDario", 1.58},
    {"Principal", "spr_MDario", 1.58},
    {"Kira", "spr_MKira", 1.49},
    {"Daisy", "spr_MDaisy", 1.46},
    {"Allen", "spr_MAllen", 1.52},
    {"Amy", "spr_MAmy", 1.48},
    {"Lloyd", "spr_MLloyd", 1.54},
    {"Mars?", "spr_MDMars", 1.42},
    {"Miguel", "spr_MDMars", 1.42},
    {"Monster1", "spr_monster1", 2},
    {"Monster2", "spr_monster2", 2},
    {"Monster3", "spr_monster3", 2},
    {"Monster4", "spr_monster4", 2},
    {"Monster5", "spr_monster5", 2},
    {"Monster6", "spr_monster6", 2},
});

/// Null for "none" and for any other key that names nobody.
inline const Portrait* portraitOf(std::string_view key) {
  // The result points into the constant table, so it stays valid for the whole run.
  return findRow(portraits, key, &Portrait::key);
}

inline constexpr int firstExpression = 26;
inline constexpr int lastExpression = 65;

// Both ends count: 26 and 65 pass, 25 and 66 do not.
inline bool isExpression(int id) { return id >= firstExpression && id <= lastExpression; }
// Does not check the range; 27 gives "sprites/spr_emot_27".
inline std::string expressionPicture(int id) { return "sprites/spr_emot_" + std::to_string(id); }

}  // namespace player
