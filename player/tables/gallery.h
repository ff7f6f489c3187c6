/*
 * Ties each illustration to a position and an unlock test on the saved progress. A single key
 * names both the small thumbnail and the full picture.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "player/global_state.h"

namespace player {

/// One of the story's illustrations, as the gallery offers it.
struct GalleryImage {
  std::string_view key;  ///< Its background key.
  // Top left corner of the thumbnail; the frame starts 6 pixels further up and left, so {545, 95}
  // puts it at {539, 89}.
  engine::Point place;
  // A plain function pointer, so the table's lambdas can capture nothing.
  bool (*unlocked)(const Progress&);

  [[nodiscard]] std::string thumbnail() const { return std::string{"thumbnails/bkg_"}.append(key); }
};

inline constexpr auto galleryImages = std::to_array<GalleryImage>({
    {"CG_Mars", {545, 95}, [](const Progress& seen) { return seen.maxline >= 537; }},
    {"CG_Marisa", {720, 95}, [](const Progress& seen) { return seen.MarisaReject == 1; }},
    {"CG_fate", {545, 215}, [](const Progress& seen) { return seen.maxline >= 4294; }},
    {"CG_fate2", {720, 215}, [](const Progress& seen) { return seen.endBad == 1; }},
    {"CG_RexMarisa", {545, 335}, [](const Progress& seen) { return seen.endMarisa == 1; }},
    {"CG_RexAutumn", {720, 335}, [](const Progress& seen) { return seen.endAutumn == 1; }},
    {"CG_RexRuby", {632, 455}, [](const Progress& seen) { return seen.endRuby == 1; }},
});

}  // namespace player
