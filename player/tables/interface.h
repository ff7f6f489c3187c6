#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/draw_list.h"

namespace player {

/// One of the pictures that the interface is made of.
struct Sprite {
  std::string_view name;
  double width = 0;
  double height = 0;
  engine::Point origin;  ///< The point of the picture that lies on its place.

  [[nodiscard]] constexpr engine::Rect areaAt(engine::Point place) const {
    return {place.x - origin.x, place.y - origin.y, width, height};
  }
  [[nodiscard]] engine::Picture at(engine::Point place, double opacity = 1) const {
    return {.name = std::string{name}, .area = areaAt(place), .opacity = opacity};
  }
};

inline constexpr Sprite spr_answerbutton{"sprites/spr_answerbutton", 160, 56, {80, 28}};
inline constexpr Sprite spr_choicebox{"sprites/spr_choicebox", 440, 80, {220, 0}};
inline constexpr Sprite spr_finalchoicebox{"sprites/spr_finalchoicebox", 260, 80, {130, 0}};
inline constexpr Sprite spr_menu{"sprites/spr_menu", 440, 640};
inline constexpr Sprite spr_menubutton{"sprites/spr_menubutton", 227, 70};
inline constexpr Sprite spr_namebox{"sprites/spr_namebox", 256, 76};
inline constexpr Sprite spr_question{"sprites/spr_question", 680, 200};
inline constexpr Sprite spr_slotpanel{"sprites/spr_slotpanel", 960, 160};
inline constexpr Sprite spr_textbox{"sprites/spr_textbox", 960, 214};
inline constexpr Sprite spr_thumbnailframe{"sprites/spr_thumbnailframe", 156, 108, {6, 6}};

inline constexpr std::array interfaceSprites{
    spr_answerbutton, spr_choicebox, spr_finalchoicebox, spr_menu,    spr_menubutton,
    spr_namebox,      spr_question,  spr_slotpanel,      spr_textbox, spr_thumbnailframe};

/// Where spr_menu stands, behind the friendship page, the help, the credits and the gallery.
inline constexpr engine::Point pagePlace{480, 0};
inline constexpr std::size_t pageColumns = 26;  ///< What fits into 340 pixels.

inline constexpr std::string_view snd_select = "snd_select";
inline constexpr std::string_view snd_save = "snd_save";

inline constexpr std::array interfaceSounds{snd_select, snd_save};

}  // namespace player
