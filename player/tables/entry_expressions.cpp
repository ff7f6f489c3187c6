#include "player/tables/entry_expressions.h"

#include "player/tables/lookup.h"

namespace player {
namespace {

constexpr std::nullopt_t same = std::nullopt;
constexpr int tears = 64;
constexpr int blush = 65;

// A slot reads {expression id, second overlay}, and the comment names those who get a face. The ids
// are those of art/expressions. A scene change that jumps is listed at the line it lands on.
// clang-format off
constexpr auto table = std::to_array<EntryExpressions>({
    // September 2.
    {.line = 45, .slot2 = {44}, .slot3 = {56}},  // Marisa, Rex
    {.line = 51, .slot2 = {54}},  // Marisa
    {.line = 81, .slot2 = {45}},  // Tara
    {.line = 100, .slot2 = {46}},  // Tara
    {.line = 128, .slot3 = {56}},  // Rex
    {.line = 147, .slot3 = {42}},  // Rex
    {.line = 188, .slot1 = {46}, .slot2 = {34}, .slot3 = {42}},  // Sora, Glenn, Rex
    {.line = 193, .slot2 = {44}, .slot3 = {44}},  // Zack, Rex
    {.line = 216, .slot1 = {34}, .slot2 = {44},
     .slot3 = {37}, .slot4 = {56}},  // Glenn, Sora, Rex, Marisa
    {.line = 222, .slot1 = {35}, .slot2 = {44},
     .slot3 = {37}, .slot4 = {44}},  // Glenn, Sora, Rex, Marisa
    {.line = 258, .slot3 = {42}},  // Rex
    {.line = 263, .slot2 = {52}, .slot3 = {56}},  // Mars, Rex
    {.line = 278, .slot2 = {47}, .slot3 = {48}},  // Mars, Rex
    {.line = 307, .slot2 = {50}, .slot3 = {47}},  // Mars, Rex
    {.line = 320, .slot2 = {44}, .slot3 = {44}, .slot4 = {54}},  // Mars, Rex, Ruby
    {.line = 383, .slot2 = {27}, .slot3 = {41}},  // Autumn, Rex
    {.line = 395, .slot2 = {30, noEmot}, .slot3 = {37}},  // Autumn, Rex
    {.line = 412, .slot2 = {27}, .slot3 = {41}},  // Autumn, Rex
    {.line = 449, .slot3 = {42}},  // Rex
    {.line = 455, .slot2 = {42}, .slot3 = {44}},  // Marisa, Rex
    {.line = 479, .slot2 = {54}},  // Marisa
    {.line = 489, .slot2 = {37}, .slot3 = {44}},  // Marisa, Rex
    {.line = 569, .slot1 = {54}, .slot2 = {47}, .slot3 = {47}},  // Mars, Rex, Sora
    {.line = 616, .slot1 = {49}, .slot2 = {47}, .slot3 = {52}},  // Marisa, Rex, Mars

    // September 3.
    {.line = 650, .slot3 = {56}},  // Rex
    {.line = 661, .slot2 = {55}, .slot3 = {47}},  // Dario, Rex
    {.line = 670, .slot2 = {30}, .slot3 = {54}},  // Autumn, Mars
    {.line = 709, .slot1 = {34}, .slot2 = {44}, .slot3 = {44}},  // Glenn, Sora, Rex
    {.line = 748, .slot3 = {54}},  // Autumn
    {.line = 752, .slot2 = {46}, .slot3 = {58}},  // Mars, Rex
    {.line = 792, .slot1 = {41}, .slot2 = {27},
     .slot3 = {52}, .slot4 = {58}},  // Ruby, Autumn, Mars, Rex
    {.line = 824, .slot3 = {44}},  // YoungMars
    {.line = 864, .slot2 = {47}, .slot3 = {60, noEmot}},  // Daisy, YoungMars
    {.line = 883, .slot1 = {45, noEmot}, .slot2 = {49},
     .slot3 = {52}, .slot4 = {45}},  // Ruby, Autumn, Mars, Rex
    {.line = 897, .slot3 = {44}},  // Rex

    // September 4.
    {.line = 971, .slot2 = {56}, .slot3 = {40}},  // Marisa, Rex
    {.line = 985, .slot1 = {52}, .slot2 = {27},
     .slot3 = {55}, .slot4 = {32}},  // Mars, Autumn, Rex, Marisa
    {.line = 1004, .slot2 = {56}, .slot3 = {26}},  // Karen, Rex
    {.line = 1049, .slot2 = {38}, .slot3 = {54}},  // Karen, Rex
    {.line = 1074, .slot2 = {40}, .slot3 = {26}},  // Karen, Rex
    {.line = 1098, .slot2 = {47, noEmot}, .slot3 = {56}},  // Karen, Rex
    {.line = 1105, .slot1 = {52}, .slot2 = {27},
     .slot3 = {46}, .slot4 = {32}},  // Mars, Autumn, Rex, Marisa
    {.line = 1112, .slot1 = {55}, .slot2 = {26},
     .slot3 = {41}, .slot4 = {54}},  // Mars, Autumn, Rex, Marisa
    {.line = 1286, .slot1 = {47}, .slot2 = {54},
     .slot3 = {57}, .slot4 = {54}},  // Mars, Autumn, Rex, Marisa

    // September 5.
    {.line = 1295, .slot3 = {57}},  // Rex
    {.line = 1306, .slot3 = {56}, .slot4 = {54}},  // Rex, Marisa
    {.line = 1323, .slot1 = {34}, .slot2 = {56}, .slot3 = {46}},  // Glenn, Sora, Rex
    {.line = 1352, .slot1 = {59}, .slot2 = {32},
     .slot3 = {47}, .slot4 = {54}},  // Glenn, Autumn, Rex, Marisa
    {.line = 1360, .slot2 = {55}, .slot3 = {41}},  // Principal, Rex
    {.line = 1378, .slot1 = {54}, .slot2 = {57}, .slot3 = {46}},  // Marisa, Autumn, Glenn
    {.line = 1435, .slot3 = {54}},  // Rex
    {.line = 1437, .slot2 = {46}, .slot3 = {61}},  // Tara, Rex
    {.line = 1441, .slot1 = {54}, .slot2 = {54},
     .slot3 = {47}, .slot4 = {56}},  // Marisa, Autumn, Rex, Tara
    {.line = 1458, .slot2 = {27}, .slot3 = {42}},  // Autumn, Rex
    {.line = 1497, .slot3 = {27}, .slot4 = {53}},  // Marisa, Tara
    {.line = 1515, .slot2 = {45}, .slot3 = {56}},  // Marisa, Rex
    {.line = 1538, .slot1 = {54}, .slot2 = {28},
     .slot3 = {30}, .slot4 = {41}},  // Tara, Autumn, Rex, Marisa
    {.line = 1544, .slot2 = {41}, .slot3 = {55}},  // Marisa, Rex

    // September 6.
    {.line = 1570, .slot1 = {52}, .slot2 = {30},
     .slot3 = {38}, .slot4 = {44}},  // Mars, Autumn, Rex, Marisa
    {.line = 1574, .slot3 = {37}, .slot4 = {44}},  // Rex, Marisa
    {.line = 1586, .slot2 = {30}, .slot3 = {56}},  // Autumn, Sora
    {.line = 1593, .slot1 = {34}, .slot2 = {30},
     .slot3 = {37}, .slot4 = {52}},  // Glenn, Autumn, Rex, Mars
    {.line = 1616, .slot1 = {52}, .slot2 = {30},
     .slot3 = {39}, .slot4 = {34}},  // Mars, Autumn, Karen, Glenn
    {.line = 1635, .slot1 = {52}, .slot2 = {30},
     .slot3 = {47, noEmot}, .slot4 = {35}},  // Mars, Autumn, Karen, Glenn
    {.line = 1648, .slot2 = {54}, .slot3 = {41}},  // Marisa, Rex

    // September 7.
    {.line = 1783, .slot2 = {38}, .slot3 = {55}},  // Ruby, Rex
    {.line = 1799, .slot2 = {54}, .slot3 = {61}},  // Ruby, Rex
    {.line = 1825, .slot2 = {47, noEmot}, .slot3 = {37}},  // Ruby, Rex
    {.line = 1838, .slot2 = {44}, .slot3 = {56}},  // Ruby, Rex
    {.line = 1882, .slot2 = {43}, .slot3 = {44}, .slot4 = {44}},  // Ruby, Rex, Zack
    {.line = 1917, .slot3 = {55}},  // Rex

    // September 8.
    {.line = 1952, .slot1 = {34}, .slot2 = {47}, .slot3 = {55}},  // Glenn, Sora, Rex
    {.line = 1978, .slot1 = {35}, .slot2 = {44}, .slot3 = {37}},  // Glenn, Sora, Rex
    {.line = 2045, .slot2 = {44}, .slot3 = {56}},  // Marisa, Rex
    {.line = 2065, .slot2 = {45}},  // Marisa

    // September 16.
    {.line = 2120, .slot2 = {47}},  // Ruby
    {.line = 2150, .slot2 = {44}, .slot3 = {37}},  // Zack, Rex
    {.line = 2154, .slot1 = {35}, .slot2 = {39},
     .slot3 = {55}, .slot4 = {44}},  // Glenn, Karen, Rex, Marisa
    {.line = 2192, .slot2 = {27}, .slot3 = {55}, .slot4 = {45}},  // Autumn, Rex, Glenn
    {.line = 2269, .slot1 = {53}, .slot2 = {30, noEmot}, .slot3 = {47}},  // Mars, Autumn, Ruby
    {.line = 2286, .slot1 = {52}, .slot2 = {30},
     .slot3 = {57}, .slot4 = {38}},  // Mars, Autumn, Rex, Marisa

    // October 9.
    {.line = 2329, .slot1 = {37}, .slot2 = {37},
     .slot3 = {37}, .slot4 = {55}},  // Amy, Allen, Rex, Lloyd
    {.line = 2369, .slot1 = {39}, .slot2 = {44},
     .slot3 = {37}, .slot4 = {44}},  // Karen, Ruby, Rex, Marisa
    {.line = 2385, .slot2 = {44}, .slot3 = {37}},  // Zack, Rex

    // October 11.
    {.line = 2497, .slot2 = {44}, .slot3 = {47}},  // Marisa, Rex
    {.line = 2501, .slot2 = {54}, .slot3 = {33}},  // Marisa, Rex
    {.line = 2529, .slot1 = {50}, .slot2 = {30},
     .slot3 = {47}, .slot4 = {44}},  // Mars, Autumn, Rex, Marisa
    {.line = 2542, .slot2 = {32}, .slot3 = {45}, .slot4 = {45}},  // Autumn, Rex, Marisa

    // October 12.
    {.line = 2608, .slot1 = {52}, .slot2 = {30},
     .slot3 = {37}, .slot4 = {44}},  // Mars, Autumn, Rex, Marisa
    {.line = 2635, .slot1 = {54}, .slot2 = {27},
     .slot3 = {41}, .slot4 = {47}},  // Mars, Autumn, Rex, Marisa
    {.line = 2657, .slot3 = {55}},  // Rex
    {.line = 2660, .slot2 = {44}, .slot3 = {37}},  // Ruby, Rex
    {.line = 2673, .slot2 = {44}, .slot3 = {61}},  // Ruby, Rex
    {.line = 2693, .slot2 = {40}, .slot3 = {37}},  // Ruby, Rex
    {.line = 2703, .slot2 = {44}, .slot3 = {55}},  // Ruby, Rex
    {.line = 2710, .slot2 = {44}, .slot3 = {37}},  // Ruby, Rex
    {.line = 2719, .slot2 = {39}, .slot3 = {37}},  // Karen, Rex
    {.line = 2728, .slot2 = {39}, .slot3 = {61}},  // Karen, Rex
    {.line = 2777, .slot2 = {44}, .slot3 = {37}},  // Zack, Rex
    {.line = 2820, .slot2 = {44}, .slot3 = {37}},  // Marisa, Rex

    // October 17.
    {.line = 2883, .slot1 = {37}, .slot2 = {47},
     .slot3 = {27}, .slot4 = {34}},  // Sora, Ruby, Rex, Glenn
    {.line = 2893, .slot1 = {52}, .slot2 = {32},
     .slot3 = {37}, .slot4 = {44}},  // Mars, Autumn, Rex, Marisa
    {.line = 2904, .slot1 = {33}, .slot2 = {30},
     .slot3 = {55}, .slot4 = {54, noEmot}},  // Mars, Autumn, Rex, Marisa
    {.line = 2923, .slot2 = {56}, .slot3 = {37}},  // Mars, Rex
    {.line = 2953, .slot1 = {52}, .slot2 = {44}, .slot3 = {61}},  // Mars, Sora, Rex
    {.line = 3030, .slot1 = {52}, .slot2 = {44}, .slot3 = {37}},  // Mars, Sora, Rex
    {.line = 3065, .slot1 = {50}, .slot2 = {47}},  // Mars, Sora
    {.line = 3073, .slot1 = {53}, .slot2 = {56}, .slot3 = {42}},  // Mars, Sora, Rex
    {.line = 3100, .slot2 = {41}, .slot3 = {61}},  // Sora, Rex
    {.line = 3121, .slot1 = {52}, .slot2 = {47, noEmot}, .slot3 = {55}},  // Mars, Sora, Rex
    {.line = 3147, .slot1 = {52}, .slot2 = {44}, .slot3 = {37}},  // Mars, Sora, Rex
    {.line = 3189, .slot1 = {50}, .slot2 = {54},
     .slot3 = {57}, .slot4 = {54}},  // Mars, Sora, Rex, Marisa
    {.line = 3201, .slot1 = {34}, .slot2 = {32},
     .slot3 = {37}, .slot4 = {52}},  // Glenn, Autumn, Rex, Mars

    // November 18.
    {.line = 3233, .slot2 = {61}, .slot3 = {37}},  // Autumn, Rex
    {.line = 3238, .slot2 = {41}, .slot3 = {54}},  // Autumn, Rex
    {.line = 3256, .slot2 = {44}, .slot3 = {37}},  // Zack, Rex
    {.line = 3278, .slot2 = {30}, .slot3 = {37}},  // Autumn, Rex
    {.line = 3287, .slot3 = {41}},  // Autumn
    {.line = 3301, .slot2 = {41}, .slot3 = {41}},  // Autumn, Rex
    {.line = 3317, .slot2 = {54}},  // Autumn
    {.line = 3345, .slot2 = {41}, .slot3 = {37}},  // Autumn, Rex
    {.line = 3379, .slot1 = {52}, .slot2 = {41}, .slot3 = {42}},  // Mars, Ruby, Rex
    {.line = 3400, .slot2 = {54}, .slot3 = {37}},  // Marisa, Rex
    {.line = 3410, .slot1 = {52}, .slot2 = {30},
     .slot3 = {54}, .slot4 = {46}},  // Mars, Autumn, Karen, Glenn
    {.line = 3455, .slot1 = {52}, .slot2 = {57},
     .slot3 = {47}, .slot4 = {57}},  // Mars, Autumn, Sora, Rex

    // November 23.
    {.line = 3467, .slot2 = {61}, .slot3 = {44}},  // Marisa, Rex
    {.line = 3474, .slot2 = {40}, .slot3 = {43}},  // Marisa, Rex
    {.line = 3492, .slot2 = {43}, .slot3 = {45}},  // Marisa, Rex
    {.line = 3502, .slot2 = {55}, .slot3 = {56}},  // Marisa, Rex
    {.line = 3538, .slot2 = {41, noEmot}, .slot3 = {55, noEmot}},  // Marisa, Rex
    {.line = 3566, .slot2 = {37}, .slot3 = {46}},  // Marisa, Rex
    {.line = 3572, .slot2 = {49}, .slot3 = {56}},  // Marisa, Rex

    // November 26.
    {.line = 3691, .slot3 = {41}},  // Tara
    {.line = 3707, .slot1 = {49}, .slot2 = {55},
     .slot3 = {41}, .slot4 = {42}},  // Mars, Sora, Rex, Marisa

    // December 6.
    {.line = 3717, .slot1 = {49}, .slot2 = {26},
     .slot3 = {42}, .slot4 = {54}},  // Mars, Autumn, Rex, Marisa
    {.line = 3723, .slot2 = {45}, .slot3 = {49}},  // Marisa, Rex

    // December 14.
    {.line = 3733, .slot1 = {49}, .slot2 = {41},
     .slot3 = {42}, .slot4 = {54}},  // Mars, Autumn, Rex, Marisa

    // December 18.
    {.line = 3748, .slot1 = {35}, .slot2 = {39},
     .slot3 = {37}, .slot4 = {44}},  // Glenn, Karen, Rex, Tara
    {.line = 3753, .slot2 = {41}, .slot3 = {44}},  // Sora, Glenn
    {.line = 3762, .slot2 = {47}, .slot3 = {55}, .slot4 = {41}},  // Mars, Rex, Marisa
    {.line = 3772, .slot1 = {45}, .slot2 = {60},
     .slot3 = {49}, .slot4 = {45}},  // Sora, Ruby, Rex, Marisa
    {.line = 3790, .slot2 = {57}, .slot3 = {49}},  // Marisa, Rex

    // December 19.
    {.line = 3833, .slot2 = {47}, .slot3 = {42}, .slot4 = {45}},  // Mars, Rex, Marisa
    {.line = 3839, .slot1 = {47}, .slot2 = {42}, .slot3 = {41}},  // Mars, Autumn, Rex
    {.line = 3850, .slot1 = {same, noEmot}, .slot2 = {45}, .slot3 = {47}},  // Mars, Rex
    {.line = 3856, .slot2 = {60}, .slot3 = {60}},  // Mars, Rex
    {.line = 3862, .slot1 = {26}, .slot2 = {45},
     .slot3 = {45}, .slot4 = {61}},  // Sora, Autumn, Rex, Marisa
    {.line = 3876, .slot2 = {49}, .slot3 = {49}},  // Marisa, Rex
    {.line = 3884, .slot2 = {41}, .slot3 = {45}},  // Marisa, Rex
    {.line = 3909, .slot2 = {47}, .slot3 = {47}},  // Marisa, Rex
    {.line = 3914, .slot2 = {49}, .slot3 = {45}},  // Marisa, Rex
    {.line = 3924, .slot2 = {54}},  // Marisa
    {.line = 3942, .slot2 = {60}, .slot3 = {57}},  // Marisa, Rex
    {.line = 3951, .slot3 = {55}},  // Sora
    {.line = 3957, .slot2 = {26}, .slot3 = {45}},  // Marisa, Rex
    {.line = 3973, .slot1 = {26}, .slot2 = {45},
     .slot3 = {27}, .slot4 = {54}},  // Rex, Ruby, Autumn, Marisa
    {.line = 3992, .slot3 = {61}, .slot4 = {41}},  // Rex, Marisa
    {.line = 4058, .slot2 = {45}, .slot3 = {28}},  // Miguel, Autumn
    {.line = 4063, .slot1 = {45}, .slot2 = {60},
     .slot3 = {45}, .slot4 = {45}},  // Glenn, Autumn, Rex, Marisa

    // December 20.
    {.line = 4073, .slot2 = {49}, .slot3 = {49}},  // Marisa, Rex
    {.line = 4083, .slot2 = {49}, .slot3 = {49}},  // Autumn, Rex
    {.line = 4095, .slot1 = {41}, .slot2 = {45},
     .slot3 = {26}, .slot4 = {42}},  // Glenn, Sora, Rex, Karen
    {.line = 4121, .slot1 = {54}, .slot2 = {26},
     .slot3 = {41}, .slot4 = {26}},  // Marisa, Autumn, Ruby, Rex
    {.line = 4139, .slot2 = {55}, .slot3 = {57}},  // Marisa, Rex

    // January 1.
    {.line = 4159, .slot2 = {57}, .slot3 = {49}},  // Marisa, Rex
    {.line = 4169, .slot1 = {41}, .slot2 = {41},
     .slot3 = {41}, .slot4 = {42}},  // Glenn, Ruby, Sora, Karen
    {.line = 4177, .slot2 = {26}, .slot3 = {49}, .slot4 = {54}},  // Autumn, Rex, Marisa
    {.line = 4184, .slot2 = {26}, .slot3 = {26}, .slot4 = {42}},  // Autumn, Rex, Marisa
    {.line = 4229, .slot2 = {49}, .slot3 = {26}, .slot4 = {41}},  // Miguel, Autumn, Ruby
    {.line = 4237, .slot2 = {27}, .slot3 = {41}, .slot4 = {41}},  // Miguel, Karen, Glenn
    {.line = 4245, .slot1 = {45}, .slot2 = {26},
     .slot3 = {45}, .slot4 = {45}},  // Glenn, Sora, Rex, Marisa
    {.line = 4249, .slot2 = {42}, .slot3 = {27}, .slot4 = {26}},  // Miguel, Autumn, Glenn
    {.line = 4269, .slot2 = {61}, .slot3 = {61}, .slot4 = {61}},  // Miguel, Rex, Marisa
    {.line = 4302, .slot2 = {45}, .slot3 = {26}, .slot4 = {45}},  // Autumn, Rex, Marisa
    {.line = 4320, .slot1 = {49}, .slot2 = {60},
     .slot3 = {54}, .slot4 = {42}},  // Mars, Autumn, Rex, Marisa
    {.line = 4344, .slot1 = {47}, .slot2 = {41},
     .slot3 = {41}, .slot4 = {26}},  // Mars, Sora, Ruby, Rex
    {.line = 4363, .slot2 = {26}, .slot3 = {60}, .slot4 = {54}},  // Sora, Ruby, Rex
    {.line = 4377, .slot2 = {47}, .slot3 = {47}, .slot4 = {47}},  // Mars, Rex, Marisa

    // January 2.
    {.line = 4389, .slot1 = {44}, .slot2 = {37},
     .slot3 = {56}, .slot4 = {55}},  // Amy, Allen, Rex, Lloyd
    {.line = 4404, .slot2 = {47}, .slot3 = {46}, .slot4 = {57}},  // Mars, Rex, Marisa
    {.line = 4416, .slot1 = {44}, .slot2 = {41},
     .slot3 = {44}, .slot4 = {35}},  // Mars, Autumn, Sora, Glenn
    {.line = 4429, .slot1 = {39}, .slot2 = {44},
     .slot3 = {37}, .slot4 = {55}},  // Karen, Ruby, Rex, Marisa
    {.line = 4448, .slot1 = {44}, .slot2 = {54},
     .slot3 = {37}, .slot4 = {55}},  // Mars, Autumn, Rex, Marisa

    // Marisa's ending.
    {.line = 4487, .slot2 = {55}, .slot3 = {41}},  // Marisa, Rex
    {.line = 4492, .slot2 = {56}, .slot3 = {58}},  // Marisa, Rex
    {.line = 4499, .slot3 = {54}},  // Rex
    {.line = 4501, .slot2 = {54}},  // Marisa
    {.line = 4517, .slot3 = {42}},  // Rex
    {.line = 4540, .slot2 = {47, noEmot}, .slot3 = {37}},  // Marisa, Rex
    {.line = 4559, .slot2 = {33}, .slot3 = {61}, .slot4 = {57}},  // Tara, Rex, Marisa
    {.line = 4570, .slot2 = {41}, .slot3 = {37}},  // Marisa, Rex
    {.line = 4585, .slot2 = {37}, .slot3 = {43}},  // Marisa, Rex

    // Mars's ending.
    {.line = 4598, .slot2 = {41}, .slot3 = {44}},  // Mars, Rex
    {.line = 4635, .slot3 = {57}},  // Rex
    {.line = 4650, .slot2 = {54}},  // Marisa
    {.line = 4660, .slot2 = {54}, .slot3 = {57}, .slot4 = {53}},  // Autumn, CRex, Mars
    {.line = 4679, .slot3 = {60}},  // CRex
    {.line = 4688, .slot2 = {52}, .slot3 = {43}},  // Mars, Rex

    // Autumn's ending.
    {.line = 4701, .slot2 = {57}, .slot3 = {55}},  // Autumn, Rex
    {.line = 4723, .slot2 = {41}, .slot3 = {44}},  // Autumn, Rex
    {.line = 4728, .slot2 = {41}, .slot3 = {55}},  // Autumn, Rex
    {.line = 4740, .slot2 = {49}, .slot3 = {54}},  // Autumn, Rex
    {.line = 4757, .slot2 = {44, noEmot}, .slot3 = {37, noEmot}},  // Autumn, Rex
    {.line = 4761, .slot2 = {50}, .slot3 = {56}},  // Autumn, Rex
    {.line = 4780, .slot2 = {42}, .slot3 = {44}},  // Marisa, Autumn
    {.line = 4787, .slot2 = {37}, .slot3 = {32}},  // Autumn, Rex

    // Karen's ending.
    {.line = 4807, .slot3 = {55}},  // Rex
    {.line = 4833, .slot2 = {40}, .slot3 = {37}},  // Karen, Rex
    {.line = 4840, .slot2 = {38}, .slot3 = {46}},  // Karen, Rex
    {.line = 4848, .slot2 = {38}},  // Karen
    {.line = 4856, .slot3 = {47}},  // Rex
    {.line = 4860, .slot2 = {40}, .slot3 = {56}},  // Karen, Rex
    {.line = 4874, .slot2 = {44}, .slot3 = {55}},  // Karen, Rex

    // Ruby's ending.
    {.line = 4908, .slot3 = {54}},  // Rex
    {.line = 4939, .slot2 = {40}, .slot3 = {37}},  // Ruby, Rex
    {.line = 4944, .slot2 = {41, blush}, .slot3 = {61}},  // Ruby, Rex
    {.line = 4969, .slot3 = {37}},  // Rex
    {.line = 4974, .slot2 = {47}, .slot3 = {44}},  // Ruby, Rex
    {.line = 4999, .slot2 = {37}, .slot3 = {44}},  // Ruby, Rex

    // Glenn's ending.
    {.line = 5016, .slot2 = {49}, .slot3 = {44}},  // Glenn, Rex
    {.line = 5037, .slot3 = {42}},  // Rex

    // Sora's ending.
    {.line = 5095, .slot2 = {45}, .slot3 = {54}},  // Glenn, Sora
    {.line = 5104, .slot2 = {44}, .slot3 = {55}},  // Sora, Rex
    {.line = 5120, .slot3 = {44}},  // Rex
    {.line = 5138, .slot2 = {54}, .slot3 = {37}},  // Sora, Rex
    {.line = 5167, .slot2 = {56}, .slot3 = {47}},  // Sora, Rex
    {.line = 5172, .slot2 = {43}, .slot3 = {37}},  // Sora, Rex
    {.line = 5189, .slot2 = {44}, .slot3 = {37}},  // Sora, Rex

    // Zack's ending.
    {.line = 5199, .slot2 = {55}, .slot3 = {56}},  // Zack, Rex
    {.line = 5216, .slot2 = {55}, .slot3 = {45}},  // Zack, Rex
    {.line = 5231, .slot3 = {44}},  // Rex
    {.line = 5238, .slot2 = {44}},  // Zack
    {.line = 5242, .slot2 = {44}, .slot3 = {43}},  // Zack, Rex
    {.line = 5245, .slot2 = {37}, .slot3 = {54}},  // Zack, Rex

    // The no-partner ending.
    {.line = 5254, .slot3 = {57}},  // Rex
    {.line = 5259, .slot3 = {57}},  // Rex
    {.line = 5265, .slot3 = {54}},  // Rex

    // The bad ending.
    {.line = 5286, .slot1 = {28}, .slot2 = {26, tears},
     .slot3 = {60, tears}, .slot4 = {45, tears}},  // Glenn, Autumn, Rex, Marisa
    {.line = 5296, .slot2 = {same, noEmot},
     .slot3 = {45, noEmot}, .slot4 = {same, noEmot}},  // Rex
    {.line = 5305, .slot3 = {57}},  // Tara
    {.line = 5311, .slot1 = {49}, .slot2 = {60}, .slot3 = {60}},  // Glenn, Sora, Rex
    {.line = 5322, .slot2 = {45}, .slot3 = {60}},  // Zack, Rex
    {.line = 5328, .slot2 = {57}, .slot3 = {60}},  // Marisa, Rex
    {.line = 5335, .slot2 = {49}, .slot3 = {49}},  // Ruby, Rex
    {.line = 5345, .slot2 = {49}, .slot3 = {41}},  // Karen, Rex
    {.line = 5352, .slot3 = {49}},  // Rex
    {.line = 5355, .slot2 = {49}},  // Autumn

    // The closing cards.
    {.line = 5378, .slot3 = {44}},  // Marisa
    {.line = 5379, .slot3 = {53}},  // Mars
    {.line = 5380, .slot3 = {30}},  // Autumn
    {.line = 5381, .slot3 = {39}},  // Karen
    {.line = 5382, .slot3 = {47}},  // Ruby
    {.line = 5383, .slot3 = {34}},  // Glenn
    {.line = 5384, .slot3 = {44}},  // Sora
});
// clang-format on

}  // namespace

std::span<const EntryExpressions> entryExpressions() { return table; }

const EntryExpressions* entryExpressionsAt(int line) {
  return findRow(table, line, &EntryExpressions::line);
}

}  // namespace player
