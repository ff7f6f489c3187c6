"""Times of day. Colour lists run from dark to light; the sky runs from zenith to horizon."""
from dataclasses import dataclass, replace


@dataclass(frozen=True)
class Light:
    sun: tuple      # direction towards the sun or moon
    key: str        # tint of surfaces that face it
    shade: str      # tint of surfaces that do not
    cast: str       # multiplied over the ground in cast shadows
    haze: str
    sky: tuple
    cloud: tuple
    leaf: tuple     # evergreens and house plants
    autumn: tuple   # leaves that have turned red and gold
    grass: tuple
    hour: float
    lamps: float = 0
    stars: bool = False


MORNING = Light(
    sun=(-.66, .68, .3), key="#fffaea", shade="#98a4cf", cast="#93a4d2", haze="#b9def0",
    sky=("#2a72d4", "#4a9be8", "#8fcdf5", "#e6f6f6"),
    cloud=("#8fb4e6", "#bfd3f0", "#fdf9f0"),
    leaf=("#12343f", "#1b5450", "#2f7a55", "#5ea552", "#a5cf5c", "#e6f190"),
    autumn=("#4a2038", "#8c2c34", "#cc4c2c", "#ee8430", "#fcbc48", "#ffe896"),
    grass=("#34604c", "#5c8a4c", "#94b050", "#c8cc64", "#f0e696"), hour=8)

RED_LEAF = ("#4a1230", "#8c1a2e", "#c82a2a", "#e84a30", "#fa7c46", "#ffc484")
"""The trees of the academy and of Heron Park by morning light: they are in red leaf all the year round."""

EVENING_RED_LEAF = ("#2c0c2e", "#601830", "#a8282c", "#dc4430", "#fa7246", "#ffb47c")
"""The same trees by evening light: deeper in the shade, and rosier where the low sun catches them."""

EVENING = Light(
    sun=(-.3, .24, .92), key="#f4bc9c", shade="#7e6596", cast="#9486cc", haze="#e59a94",
    sky=("#3b3f8c", "#8a5fa6", "#ee8c8c", "#ffd98a"),
    cloud=("#6a4e92", "#b46c98", "#ffb894"),
    leaf=("#1e1a38", "#2f2c48", "#4a4650", "#82683f", "#cf9440", "#ffcf72"),
    autumn=("#2c1634", "#5a1e3c", "#9c3038", "#d85830", "#fa9440", "#ffd27c"),
    grass=("#2d2c46", "#504c48", "#86743f", "#c49a46", "#f8c868"), hour=17.8, lamps=.45)

NIGHT = Light(
    sun=(-.3, .7, .65), key="#586ca8", shade="#2c3668", cast="#9098c8", haze="#28457e",
    sky=("#070c2c", "#101e52", "#1f3c7e", "#4a6aa6"),
    cloud=("#182a60", "#243c7a", "#5674b0"),
    leaf=("#050a1e", "#09162f", "#0f2842", "#173e54", "#2a5f6c", "#5a939a"),
    autumn=("#0c0a24", "#1c1430", "#361e38", "#58303c", "#805044", "#a88060"),
    grass=("#08142a", "#0e243a", "#16384a", "#235059", "#3f7578"), hour=21.2, lamps=1, stars=True)

DAY_INDOORS = replace(MORNING, sun=(-.8, .46, -.38), key="#fff8ea", shade="#9c98bc", hour=10.15)
