"""The game's one palette. Every sheet takes its colours from here so the
stages, the people and the menus read as one world."""

from artlib import rgb

INK = rgb('#2a2131')          # outlines everywhere
INK_SOFT = rgb('#4a3b52')
WHITE = rgb('#ffffff')
CREAM = rgb('#fff6dc')

# The traveller.
CLOAK = rgb('#2f6f94')
CLOAK_LIGHT = rgb('#5aa6c4')
CLOAK_DARK = rgb('#1c4564')
SCARF = rgb('#e4a93c')
SCARF_DARK = rgb('#b0702a')
SKIN = rgb('#f5cfaa')
SKIN_SHADE = rgb('#d9a27e')
HAIR = rgb('#6b4330')
BOOT = rgb('#4a3326')
WOOD = rgb('#8c5a34')
WOOD_LIGHT = rgb('#b98250')

# Magic: the green-moon light of Verdelune, with one hue per ability.
MAGIC = rgb('#9ef5cf')
MAGIC_DEEP = rgb('#2fbf8f')
MOON = rgb('#fff4c2')
ABILITY = [rgb('#a8e6ff'), rgb('#ffd35c'), rgb('#8ff08a'), rgb('#d7a3ff')]

# Menus and boxes.
PANEL = rgb('#1d2340')
PANEL_LIGHT = rgb('#34406e')
GOLD = rgb('#e8c46a')
GOLD_DARK = rgb('#9c7a2e')
MINT = rgb('#8fe3c0')
TEXT_DARK = rgb('#202020')

# Hazards share one warning look: pale bone-white points over a red core.
HAZARD_TIP = rgb('#fff1e0')
HAZARD_RED = rgb('#d8343c')
HAZARD_DARK = rgb('#6e1624')

WATER = rgb('#4aa3d8')
WATER_LIGHT = rgb('#bfe9ff')

# Fonts (Debian: fonts-urw-base35, fonts-ipafont-mincho, fonts-ipafont-gothic).
FONT_TITLE = 'P052'
FONT_JP = 'IPAMincho'
FONT_JP_GOTHIC = 'IPAGothic'
