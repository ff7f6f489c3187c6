"""The colours of materials that are found all over Halcyon Bay."""

GILT, IRON, STEEL, CHROME, COPPER = "#e8bc60", "#3f5560", "#b8c0c8", "#d4dce8", "#e8844c"
OAK, PLASTER, PAPER, INK = "#96603f", "#f6ead6", "#fff8e6", "#403850"
BRICK, STONE = "#d8906c", "#fff2dc"
NAVY, LAMPLIGHT = "#2c4480", "#ffc66e"
