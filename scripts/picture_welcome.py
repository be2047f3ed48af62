"""Pictures of the welcome tour, the red field icons of the sign-in and
account-creation pages and the Wi-Fi security windows (see make-pictures.py)."""
from picture_drawing import (
    AMBER, BLUE, BLUE_DARK, GREEN, GREY, GREY_LIGHT, RED, WHITE, WIFI_BLUE, Canvas, check, chevron,
    envelope, exclamation, globe, logo_mark, mix, padlock, picture, wifi)


# -- welcome tour -------------------------------------------------------------------------

@picture("desktop-background.png")
def welcome_background():
    c = Canvas(492, 652)
    c.rrect((0.5, 0.5, 491.5, 651.5), 14, fill=WHITE, outline=mix(GREY, WHITE, 0.7), width=1)
    c.gradient((1, 1, 491, 300), mix(BLUE, WHITE, 0.8), WHITE, radius=13.5)
    return c.result()


# The slides carry no words: the dialog lays its translated title and line over
# the space under the circle (y 300 to 490), so that they fit every language.
def slide(glyph, accent):
    c = Canvas(370, 494)
    c.rrect((0.5, 0.5, 369.5, 493.5), 12, fill=WHITE, outline=mix(accent, WHITE, 0.6), width=1.5)
    c.circle(185, 180, 110, fill=mix(accent, WHITE, 0.85))
    c.circle(185, 180, 80, fill=accent)
    glyph(c)
    return c.result()


def slide_protect(c):
    padlock(c, 155, 132, 60, 92, WHITE, hole=BLUE)


def slide_world(c):
    globe(c, 185, 180, 50, WHITE, 5)


def slide_wifi(c):
    wifi(c, 185, 225, 110, WHITE, 10)


def slide_shield(c):
    logo_mark(c, 147, 126, 108, WHITE, GREEN)


def slide_speed(c):
    c.arc_capped(185, 195, 55, 180, 360, WHITE, 10)
    c.line([(185, 195), (220, 160)], WHITE, 8)
    c.circle(185, 195, 9, fill=WHITE)


# The dialog draws each slide's title in its accent darkened by 35 %
# (mix(accent, black, 0.35)): keep the two in step.
SLIDES = [
    (slide_protect, BLUE),
    (slide_world, BLUE_DARK),
    (slide_wifi, WIFI_BLUE),
    (slide_shield, GREEN),
    (slide_speed, AMBER),
]


def register_slides():
    for i, (glyph, accent) in enumerate(SLIDES, start=1):
        picture(f"desktop-welcome-image{i}.png")(lambda glyph=glyph, accent=accent: slide(glyph, accent))


register_slides()


@picture("desktop-slide-status-doton.png")
def dot_on():
    c = Canvas(12, 12)
    c.circle(6, 6, 4.5, fill=GREY_LIGHT)
    return c.result()


@picture("desktop-slide-status-dotoff.png")
def dot_off():
    c = Canvas(12, 12)
    c.circle(6, 6, 5.5, fill=BLUE)
    return c.result()


def arrow_button(pointing):
    c = Canvas(36, 37)
    c.circle(18, 18.5, 17, fill=mix(BLUE, WHITE, 0.15))
    if pointing == "left":
        chevron(c, 12, 10, 10, 17, WHITE, 3, pointing="left")
    else:
        chevron(c, 14, 10, 10, 17, WHITE, 3, pointing="right")
    return c.result()


@picture("desktop-next-btn.png")
def next_button():
    return arrow_button("right")


@picture("desktop-previous-btn.png")
def previous_button():
    return arrow_button("left")


# -- red field icons ----------------------------------------------------------------------

def red_field(glyph):
    c = Canvas(300, 48)
    c.rrect((1, 1, 299, 47), 8, fill=WHITE, outline=mix(RED, WHITE, 0.2), width=1.5)
    c.rect((46, 10, 47, 38), mix(RED, WHITE, 0.5))
    glyph(c)
    return c.result()


@picture("email-red.png")
def email_red():
    return red_field(lambda c: envelope(c, 13, 16, 22, 16, RED, 2))


@picture("red-lock.png")
def red_lock():
    return red_field(lambda c: padlock(c, 16, 12, 16, 24, RED, hole=WHITE))


# -- Wi-Fi security windows ---------------------------------------------------------------

@picture("brevanto_vorpa_logo.png")
def vorpa_logo():
    c = Canvas(320, 101)
    logo_mark(c, 18, 12, 77, BLUE, WHITE)
    c.text((92, 44), "Brevanto", 44, BLUE_DARK)
    c.text((94, 80), "VPN  ·  Wi-Fi Security", 17, GREY)
    return c.result()


@picture("exclamation.png")
def exclamation_mark():
    c = Canvas(41, 101)
    c.circle(20.5, 50.5, 19.5, fill=AMBER)
    exclamation(c, 20.5, 35, 30, WHITE, 5)
    return c.result()
