#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace player {

// clang-format off
inline constexpr auto backgroundKeys = std::to_array<std::string_view>({
    "amusementpark", "aquarium", "botanicalgarden", "cafe", "cinema", "cityscape_night",
    "classroom", "clubroom", "corridorunder", "doorway_night", "familyrestaurant", "gamecentre",
    "hotel2", "house_morning", "house_night", "infirmary", "library", "mansionwing_morning",
    "mansionwing_night", "menswashroom", "musicroom", "parkin_evening", "parkin_morning",
    "parkin_night", "parkintheharbour_night", "partyvenue", "principalsoffice",
    "residentialarea2_morning", "room2", "room3_morning", "room3_night", "room5", "schoolcafeteria",
    "schoolgarden_morning", "schoolgarden_evening", "schoolgarden_night", "schoolgate",
    "schoolroof_morning", "schoolroof_evening", "schoolroof_night", "scienceroom", "sea_night",
    "stairs", "tenniscourt", "thebowlingalley", "womenswashroom",
    // The illustrations.
    "CG_fate", "CG_fate2", "CG_Mars", "CG_Marisa", "CG_RexAutumn", "CG_RexMarisa", "CG_RexRuby",
});

/// Each is also the name of its track.
inline constexpr auto musicKeys = std::to_array<std::string_view>({
    "Afternoon", "Alters", "Birge", "Canopy", "ClockTower", "Comedy", "Crystal", "DatBeat",
    "DireSituation", "Drealing", "RegularDay", "SummerDays", "SummerString", "ThePark", "Title",
});
// clang-format on

inline constexpr std::string_view titleBackground = "backgrounds/bkg_title";
inline constexpr std::string_view titleMusic = "Title";

// A key may come from an edited save file, so it is looked up before it becomes a file's name.
inline bool isBackgroundKey(std::string_view key) {
  return std::ranges::count(backgroundKeys, key) > 0;
}
inline bool isMusicKey(std::string_view key) { return std::ranges::count(musicKeys, key) > 0; }

inline std::string backgroundPicture(std::string_view key) {
  return std::string{"backgrounds/bkg_"}.append(key);
}

}  // namespace player
