"""Pictures of the cards, the status icon, the floating status window, the
tutorial, the window icon and the region icons (see make-pictures.py)."""
import os
import re

from PIL import Image

from picture_drawing import (
    AMBER, BLUE, BLUE_DARK, GREY, GREY_MID, RED, WHITE, Canvas, check, cross,
    exclamation, logo_mark, mix, picture, warning_triangle)

# The three connection states share one colour each everywhere.
STATE_COLOURS = {"connected": BLUE, "connecting": GREY_MID, "disconnected": RED}
CARD_EDGE = (0xDD, 0xDD, 0xDD)


# -- pop-up cards --------------------------------------------------------------------------

def card(colour, symbol):
    """The plain card's background: a coloured strip with the symbol, white
    where the texts lie (they start 71 px from the left)."""
    c = Canvas(350, 80)
    c.rrect((0.5, 0.5, 349.5, 79.5), 6, fill=WHITE, outline=CARD_EDGE, width=1)
    c.rrect((1, 1, 62, 79), 5.5, fill=colour)
    c.rect((56, 1, 62, 79), colour)
    symbol(c)
    return c.result()


def shield_symbol(c):
    c.shield(17, 20, 28, 36, WHITE)
    check(c, 31, 37, 13, BLUE, 3)


@picture("notification-blue.png")
def notification_blue():
    return card(BLUE, shield_symbol)


@picture("notification-red.png")
def notification_red():
    return card(RED, lambda c: warning_triangle(c, 31.5, 41, 34, WHITE, RED))


@picture("test.png")
def card_close():
    c = Canvas(21, 21)
    c.circle(10.5, 10.5, 9, fill=GREY_MID)
    cross(c, 10.5, 10.5, 7, WHITE, 1.8)
    return c.result()


@picture("x2.png")
def popup_close():
    c = Canvas(26, 26)
    cross(c, 13, 13, 12, GREY_MID, 2.2)
    return c.result()


@picture("common/ArrowUp.png")
def arrow_up():
    c = Canvas(22, 10)
    c.polygon([(0, 10.5), (11, 0.5), (22, 10.5)], WHITE)
    return c.result()


@picture("action-growl-background.png")
def action_growl_background():
    c = Canvas(306, 224)
    c.rrect((0.5, 0.5, 305.5, 223.5), 8, fill=WHITE, outline=CARD_EDGE, width=1)
    return c.result()


@picture("honk.png")
def honk():
    """A megaphone: offers and announcements."""
    c = Canvas(80, 80)
    c.circle(40, 40, 39, fill=mix(BLUE, WHITE, 0.85))
    c.polygon([(22, 33), (44, 22), (56, 16), (56, 64), (44, 58), (22, 47)], BLUE)
    c.rrect((16, 32, 26, 48), 3, fill=BLUE_DARK)
    c.polygon([(27, 47), (36, 47), (40, 62), (32, 62)], BLUE_DARK)
    for r in (8, 14):
        c.arc_capped(58, 40, r, -35, 35, BLUE, 3)
    return c.result()


@picture("redalert.png")
def red_alert():
    c = Canvas(80, 80)
    c.circle(40, 40, 39, fill=mix(RED, WHITE, 0.85))
    c.circle(40, 40, 28, fill=RED)
    exclamation(c, 40, 24, 32, WHITE, 6)
    return c.result()


# -- status icon ---------------------------------------------------------------------------

ICON_SIZES = (16, 22, 24, 32, 48, 64)


def tray_icon(size, colour, warning):
    c = Canvas(size, size)
    w, h = size * 0.78, size * 0.94
    c.shield((size - w) / 2, size * 0.03, w, h, mix(colour, (0, 0, 0), 0.18))
    inset = size * 0.07
    c.shield((size - w) / 2 + inset, size * 0.03 + inset, w - 2 * inset, h - 2 * inset * 1.15, colour)
    if warning:
        r = size * 0.24
        cx, cy = size - r - 0.25, size - r - 0.25
        c.circle(cx, cy, r + max(0.75, size * 0.04), fill=WHITE)
        c.circle(cx, cy, r, fill=AMBER)
        exclamation(c, cx, cy - r * 0.62, r * 1.24, WHITE, max(1.2, r * 0.3))
    return c.result()


def register_tray_icons():
    for state, colour in STATE_COLOURS.items():
        for warning in (False, True):
            name = f"bv-desktop-{state}{'-warning' if warning else ''}.ico"
            picture(name)(lambda colour=colour, warning=warning:
                          [tray_icon(s, colour, warning) for s in ICON_SIZES])


register_tray_icons()


@picture("brevanto.ico")
def window_icon():
    images = []
    for s in (16, 24, 32, 48, 64, 128, 256):
        c = Canvas(s, s)
        c.rrect((0, 0, s, s), s * 0.22, fill=BLUE)
        logo_mark(c, s * 0.5 - s * 0.62 * 0.82 / 2, s * 0.19, s * 0.62, WHITE, BLUE)
        images.append(c.result())
    return images


# -- floating status window ----------------------------------------------------------------

PANEL = (350, 200)


def panel_background(colour):
    c = Canvas(*PANEL)
    c.gradient((0, 0) + PANEL, mix(colour, WHITE, 0.08), mix(colour, (0, 0, 0), 0.1), radius=10)
    mark = Canvas(*PANEL)
    mark.shield(236, 46, 130, 168, WHITE)
    c.paste_over(mark.faded(26))
    return c.result()


def register_panel_backgrounds():
    for state, colour in STATE_COLOURS.items():
        picture(f"desktop-{state}-bckg.png")(lambda colour=colour: panel_background(colour))


register_panel_backgrounds()


@picture("loadingbar.gif")
def loading_bar():
    # Opaque: cut from the connecting background where the bar lies (16, 80).
    strip = panel_background(STATE_COLOURS["connecting"]).crop((16, 80, 336, 105))
    track = Canvas(320, 25)
    track.img.paste(strip.resize(track.img.size, Image.NEAREST))
    groove = Canvas(320, 25)
    groove.rrect((2, 8, 318, 17), 4.5, fill=(255, 255, 255, 70))
    track.paste_over(groove)
    frames = []
    for i in range(16):
        frame = Canvas(320, 25)
        frame.img = track.img.copy()
        x = -80 + i * 25
        if x + 80 > 2 and x < 318:
            runner = Canvas(320, 25)
            runner.rrect((max(2, x), 8, min(318, x + 80), 17), 4.5, fill=WHITE)
            frame.paste_over(runner)
        frames.append(frame.result())
    return frames, 60


def panel_button(alpha):
    c = Canvas(192, 33)
    c.rrect((0.5, 0.5, 191.5, 32.5), 16, fill=(255, 255, 255, alpha), outline=WHITE, width=1.5)
    return c.result()


@picture("desktop-connectionscreens-btn.png")
def panel_button_normal():
    return panel_button(40)


@picture("desktop-connectionscreens-btn-pressed.png")
def panel_button_pressed():
    return panel_button(100)


@picture("desktop-close-btn.png")
def window_close():
    c = Canvas(21, 21)
    c.circle(10.5, 10.5, 9.5, fill=(0, 0, 0, 70))
    cross(c, 10.5, 10.5, 7, WHITE, 1.8)
    return c.result()


# -- tutorial ------------------------------------------------------------------------------

@picture("desktop-tutorial-background.png")
def tutorial_background():
    c = Canvas(561, 353)
    c.rrect((0.5, 0.5, 560.5, 352.5), 12, fill=WHITE, outline=CARD_EDGE, width=1)
    c.gradient((1, 1, 560, 80), mix(BLUE, WHITE, 0.86), WHITE, radius=11.5)
    c.rect((1, 40, 560, 80), WHITE)
    c.gradient((1, 40, 560, 80), mix(BLUE, WHITE, 0.93), WHITE)
    c.rect((36, 256, 525, 257), mix(GREY, WHITE, 0.8))
    return c.result()


def tutorial_shield(colour):
    c = Canvas(24, 31)
    c.shield(1, 1, 22, 29, colour)
    c.shield(5, 5.5, 14, 18, mix(colour, WHITE, 0.25))
    return c.result()


def register_tutorial_shields():
    for name, colour in (("grey", GREY_MID), ("red", RED), ("blue", BLUE)):
        picture(f"desktop-tutorial-{name}shield.png")(lambda colour=colour: tutorial_shield(colour))


register_tutorial_shields()


def tutorial_button(colour):
    c = Canvas(165, 47)
    c.rrect((0.5, 0.5, 164.5, 46.5), 8, fill=colour)
    return c.result()


@picture("desktop-logincreate-btn-normal.png")
def tutorial_button_normal():
    return tutorial_button(BLUE)


@picture("desktop-logincreate-btn-pressed.png")
def tutorial_button_pressed():
    return tutorial_button(BLUE_DARK)


# -- region icons --------------------------------------------------------------------------

REGION_ICON = (65, 39)


def fit_flag(source):
    """The flag (the set draws it with rounded corners inside a transparent
    margin) cut to its outline and fitted into 65 x 39, centred."""
    flag = Image.open(source).convert("RGBA")
    flag = flag.crop(flag.getchannel("A").getbbox())
    scale = min(REGION_ICON[0] / flag.size[0], REGION_ICON[1] / flag.size[1])
    size = (round(flag.size[0] * scale), round(flag.size[1] * scale))
    small = flag.resize(size, Image.LANCZOS)
    out = Image.new("RGBA", REGION_ICON, (0, 0, 0, 0))
    out.alpha_composite(small, ((REGION_ICON[0] - size[0]) // 2, (REGION_ICON[1] - size[1]) // 2))
    return out


def add_region_icons(pictures, ensure_packages, flag_dir):
    """Registers ":/<code>" for every two-letter country code of the flag set."""
    ensure_packages(["iso-flags-png-320x240"])
    for name in sorted(os.listdir(flag_dir)):
        m = re.fullmatch(r"([a-z]{2})\.png", name)
        if not m or m.group(1) in ("eo", "zz"):  # a language and the unknown flag
            continue
        code = m.group(1)
        source = os.path.join(flag_dir, name)
        pictures[code] = (f"flags/{code}.png", lambda source=source: fit_flag(source))
