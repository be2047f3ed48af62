#!/usr/bin/python3
"""Draws every picture of the graphical client into resources/ui/ and writes
resources/ui/ui.qrc, which lists each one under the resource path the client
code names (":/blue-bar", ":/common/ArrowUp.png", ":/ca", ...).

Nothing here is copied from elsewhere: all pictures are drawn below, except the
region icons, which are fitted from Debian's public-domain flag set
iso-flags-png-320x240 (installed on demand, only to generate).

Re-run after changing a drawing:    ./scripts/make-pictures.py
Look at everything at a glance:     ./scripts/make-pictures.py --contact-sheet /tmp/pictures.png

The output is deterministic: running it again leaves git with nothing to commit.
"""
import argparse
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
OUT = os.path.join(ROOT, "resources", "ui")
FLAG_DIR = "/usr/share/iso-flags-png-320x240"


def ensure_packages(packages):
    missing = [p for p in packages
               if subprocess.run(["dpkg-query", "-W", "-f=${Status}", p], capture_output=True,
                                 text=True).stdout.find("install ok installed") < 0]
    if not missing:
        return
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(sudo + ["apt-get", "install", "-y", "-qq", "--no-install-recommends"] + missing,
                   check=True, env=env)


ensure_packages(["python3-pil", "fonts-open-sans"])

from PIL import Image  # noqa: E402

sys.path.insert(0, HERE)
from picture_drawing import (  # noqa: E402
    BLUE, BLUE_DARK, GREEN, GREY, GREY_LIGHT, PAGE, PICTURES, RED, WHITE, WIFI_BLUE, Canvas,
    check, chevron, envelope, gear, globe, logo_mark, mix, padlock, picture, quad, save_gif,
    warning_triangle, wifi)
import picture_sets  # noqa: E402  (draws the cards, status icons, floating window, tutorial, flags)
import picture_welcome  # noqa: E402,F401  (draws the welcome tour, red field icons, Wi-Fi windows)

# -- header of the main window ------------------------------------------------------------

@picture("blue-bar", "blue-bar.png")
def blue_bar():
    c = Canvas(346, 60)
    c.gradient((0, 0, 346, 60), BLUE, mix(BLUE, BLUE_DARK, 0.45), radius=0)
    logo_mark(c, 18, 14, 32, WHITE, BLUE)
    c.text((52, 29), "Brevanto", 19, WHITE)
    c.text((142, 30), "VPN", 12, (255, 255, 255, 200))
    return c.result()


def header_arrow(pointing_up, colour):
    c = Canvas(346, 11)
    cx = 173
    if pointing_up:
        c.polygon([(cx - 12, 11.5), (cx, 0.5), (cx + 12, 11.5)], colour)
    else:
        c.polygon([(cx - 12, -0.5), (cx, 10.5), (cx + 12, -0.5)], colour)
    return c.result()


@picture("toparrow", "toparrow.png")
def top_arrow():
    return header_arrow(True, BLUE)


@picture("bottomarrow", "bottomarrow.png")
def bottom_arrow():
    return header_arrow(False, PAGE)


@picture("arrow", "arrow.png")
def region_arrow():
    c = Canvas(11, 8)
    c.polygon([(0.5, 1), (10.5, 1), (5.5, 7.5)], WHITE)
    return c.result()


@picture("settings.png")
def settings():
    c = Canvas(49, 32)
    gear(c, 24.5, 16, 11.5, WHITE, (0, 0, 0, 0))
    return c.result()


@picture("SettingsAlert.png")
def settings_alert():
    """The settings gear while an update waits: a red badge with "!" at its top right."""
    c = Canvas(49, 32)
    gear(c, 24.5, 16, 11.5, WHITE, (0, 0, 0, 0))
    c.circle(36, 7.5, 6.5, fill=RED)
    c.rrect((35, 3.5, 37, 9), 1, fill=WHITE)
    c.circle(36, 11, 1.1, fill=WHITE)
    return c.result()


@picture("optimized", "optimized.png")
def optimized():
    c = Canvas(32, 32)
    globe(c, 16, 16, 13.5, WHITE, 2)
    return c.result()


# -- account home ------------------------------------------------------------------------

def switch(on):
    c = Canvas(77, 35)
    track = GREEN if on else GREY_LIGHT
    c.rrect((1, 1, 76, 34), 16.5, fill=track)
    knob_x = 76 - 16.5 if on else 1 + 16.5
    c.circle(knob_x, 17.5, 14.5, fill=(0, 0, 0, 40))
    c.circle(knob_x, 17.5, 13.5, fill=WHITE)
    return c.result()


@picture("switch-off.png")
def switch_off():
    return switch(False)


@picture("switch-on.png")
def switch_on():
    return switch(True)


def banner(colour):
    # As tall as the banner widget: a shorter picture tiles, and its top shows
    # again as a light strip under the text.
    c = Canvas(340, 58)
    c.gradient((0, 0, 340, 58), colour, mix(colour, (0, 0, 0), 0.12), radius=6)
    return c.result()


@picture("blueNotification", "blueNotification.png")
def blue_notification():
    return banner(BLUE)


@picture("redNotification", "redNotification.png")
def red_notification():
    return banner(RED)


@picture("shieldSmall.png")
def shield_small():
    c = Canvas(32, 32)
    c.shield(5, 2, 22, 28, WHITE)
    check(c, 16, 14.5, 11, BLUE, 2.6)
    return c.result()


@picture("alertSmall.png")
def alert_small():
    c = Canvas(32, 32)
    warning_triangle(c, 16, 16.5, 26, WHITE, RED)
    return c.result()


def bubble(w, tail, colour=RED):
    """A speech bubble whose tail points at the pin in the middle of the overlay."""
    c = Canvas(w, 46)
    body = (4, 2, w - 4, 38) if tail[1] == "bottom" else (4, 8, w - 4, 44)
    c.rrect(body, 7, fill=colour)
    tx = w - 22 if tail[0] == "right" else 22
    if tail[1] == "bottom":
        c.polygon([(tx - 8, 37), (tx + 8, 37), (tx + (6 if tail[0] == "right" else -6), 45)], colour)
    else:
        c.polygon([(tx - 8, 9), (tx + 8, 9), (tx + (6 if tail[0] == "right" else -6), 1)], colour)
    return c.result()


# The four bubbles in the protected (green) and connecting (grey) looks.
BUBBLE_CORNERS = {
    "topleft": (129, ("right", "bottom")),
    "bottomright": (129, ("left", "top")),
    "topright": (130, ("left", "bottom")),
    "bottomleft": (130, ("right", "top")),
}


def register_bubbles(look, colour):
    for corner, (width, tail) in BUBBLE_CORNERS.items():
        if look == "green" and corner == "bottomright":
            continue  # drawn on its own below
        name = "%s_%s" % (look, corner)
        picture(name, name + ".png")(lambda width=width, tail=tail: bubble(width, tail, colour))


register_bubbles("green", GREEN)
register_bubbles("grey", GREY)


@picture("red_topleft", "red_topleft.png")
def red_topleft():
    return bubble(129, ("right", "bottom"))


@picture("red_bottomright", "red_bottomright.png")
def red_bottomright():
    return bubble(129, ("left", "top"))


@picture("red_topright", "red_topright.png")
def red_topright():
    return bubble(130, ("left", "bottom"))


@picture("red_bottomleft", "red_bottomleft.png")
def red_bottomleft():
    return bubble(130, ("right", "top"))


@picture("green_bottomright", "green_bottomright.png")
def green_bottomright():
    """The bottom-right bubble in green: ad tracker blocking is on while protected."""
    c = Canvas(129, 46)
    c.rrect((4, 8, 125, 44), 7, fill=GREEN)
    c.polygon([(14, 9), (30, 9), (16, 1)], GREEN)
    return c.result()


# -- about window --------------------------------------------------------------------------

@picture("desktop-about-bckg.png")
def about_background():
    c = Canvas(435, 251)
    c.gradient((0.5, 0.5, 434.5, 250.5), BLUE, mix(BLUE, BLUE_DARK, 0.6), radius=12)
    logo_mark(c, 190, 26, 56, WHITE, BLUE)
    c.text((217.5, 98), "Brevanto", 20, WHITE, anchor="mm")
    return c.result()


def pin(colour):
    """The map's pin: red unprotected, blue protected, grey while connecting."""
    c = Canvas(48, 51)
    c.ellipse((14, 44, 34, 50), fill=(0, 0, 0, 45))
    c.circle(24, 18, 16, fill=colour)
    c.polygon([(10.5, 26), (37.5, 26), (24, 47)], colour)
    c.circle(24, 18, 6.5, fill=WHITE)
    return c.result()


@picture("red_pin", "red_pin.png")
def red_pin():
    return pin(RED)


@picture("blue_pin", "blue_pin.png")
def blue_pin():
    return pin(BLUE)


@picture("grey_pin", "grey_pin.png")
def grey_pin():
    return pin(GREY)


# -- plan pages --------------------------------------------------------------------------

@picture("lock-icon.png")
def lock_icon():
    c = Canvas(35, 60)
    padlock(c, 3, 6, 29, 50, BLUE, hole=WHITE)
    return c.result()


def faint_shield(w, h, box=None, alpha=18):
    """A watermark shield; alpha 18 of 255 stays under 8 %."""
    c = Canvas(w, h)
    bx, by, bw, bh = box or (w * 0.14, h * 0.08, w * 0.72, h * 0.84)
    c.shield(bx, by, bw, bh, GREY)
    return c.faded(alpha).result()


@picture("background-shield.png")
def background_shield():
    return faint_shield(331, 306, (331 / 2 - 118, 20, 236, 270))


@picture("offline-shield.png")
def offline_shield():
    return faint_shield(345, 401, (345 / 2 - 130, 40, 260, 318))


@picture("common/offline_shield@2x.png")
def offline_shield_2x():
    return faint_shield(690, 802, (690 / 2 - 260, 80, 520, 636))


@picture("torrentstate-bg.png")
def torrentstate_bg():
    # Shown unscaled in a 338 x 293 label (left, vertically centred): the
    # watermark sits in the part that shows, y 152 to 445.
    return faint_shield(682, 597, (169 - 105, 165, 210, 255))


@picture("alert.png")
def alert():
    c = Canvas(100, 100)
    warning_triangle(c, 50, 54, 84, RED, WHITE)
    return c.result()


def spinner_frame(size, angle, background):
    c = Canvas(size[0], size[1], background)
    cx, cy, r = size[0] / 2, size[1] / 2, 29
    c.circle(cx, cy, r, outline=mix(BLUE, PAGE, 0.78), width=6)
    ro = r + 3
    c.arc((cx - ro, cy - ro, cx + ro, cy + ro), angle, angle + 100, BLUE, 6)
    return c.result()


@picture("loading_spinner.gif")
def loading_spinner():
    # Opaque on the page colour: GIF has no partial transparency. The ring is
    # small enough to show whole in the 75 x 70 loading label.
    return [spinner_frame((195, 190), a, PAGE) for a in range(0, 360, 30)], 70


@picture("spinner.png")
def spinner_png():
    c = Canvas(96, 96)
    c.circle(48, 48, 38, outline=mix(BLUE, PAGE, 0.78), width=8)
    c.arc((6, 6, 90, 90), -90, 30, BLUE, 8)
    return c.result()


@picture("upgrade-rocket.png")
def upgrade_rocket():
    # Drawn upright, then turned to fly up and to the right.
    c = Canvas(30, 30)
    c.polygon([(12.8, 22), (17.2, 22), (15, 27.5)], (0xF5, 0xA6, 0x23))
    c.polygon([(11, 14), (6.5, 20), (6.5, 23), (11.5, 20.5)], BLUE_DARK)
    c.polygon([(19, 14), (23.5, 20), (23.5, 23), (18.5, 20.5)], BLUE_DARK)
    body = [(11, 22)] + quad((11, 22), (10, 7), (15, 2)) + quad((15, 2), (20, 7), (19, 22))
    c.polygon(body, BLUE)
    c.circle(15, 11, 2.6, fill=WHITE)
    c.img = c.img.rotate(-45, resample=Image.BICUBIC, center=(15 * 4, 15 * 4))
    return c.result()


@picture("upgrade-eye.png")
def upgrade_eye():
    c = Canvas(33, 25)
    outline = [(2, 12.5)]
    outline += quad((2, 12.5), (16.5, -3), (31, 12.5)) + quad((31, 12.5), (16.5, 28), (2, 12.5))
    c.polygon(outline, BLUE)
    c.circle(16.5, 12.5, 6, fill=WHITE)
    c.circle(16.5, 12.5, 3, fill=BLUE_DARK)
    c.line([(4, 22), (29, 3)], WHITE, 4.5)
    c.line([(4, 22), (29, 3)], RED, 2.2)
    return c.result()


@picture("upgrade-barcode.png")
def upgrade_barcode():
    c = Canvas(41, 32)
    c.rrect((1, 2, 40, 30), 3, outline=BLUE, width=2)
    x = 6
    for i, w in enumerate([2, 1, 3, 1, 2, 1, 1, 3, 2, 1, 2, 1, 3]):
        if i % 2 == 0:
            c.rect((x, 7, x + w, 25), BLUE)
        x += w + 0.5
    return c.result()


# -- sign-in, welcome and notice pages -----------------------------------------------------

def welcome_icon(size, glyph):
    c = Canvas(size, size)
    c.circle(size / 2, size / 2, size / 2 - 0.5, fill=BLUE)
    glyph(c, size)
    return c.result()


@picture("welcome-image1.png")
def welcome_image1():
    return welcome_icon(51, lambda c, s: padlock(c, 17, 12, 17, 26, WHITE, hole=BLUE))


@picture("welcome-image2.png")
def welcome_image2():
    return welcome_icon(51, lambda c, s: globe(c, 25.5, 25.5, 14, WHITE, 1.8))


@picture("welcome-image3.png")
def welcome_image3():
    def glyph(c, s):
        # Unlimited data: an infinity sign.
        for cx in (18.5, 31.5):
            c.circle(cx, 25, 6.5, outline=WHITE, width=3)
        c.rect((23.5, 23.5, 26.5, 26.5), BLUE)
        c.line([(21, 21), (29, 29)], WHITE, 3)
        c.line([(21, 29), (29, 21)], WHITE, 3)
    return welcome_icon(50, glyph)


def field(glyph):
    c = Canvas(300, 48)
    c.rrect((1, 1, 299, 47), 8, fill=WHITE, outline=mix(BLUE, WHITE, 0.35), width=1.5)
    c.rect((46, 10, 47, 38), mix(BLUE, WHITE, 0.6))
    glyph(c)
    return c.result()


@picture("email-blue.png")
def email_blue():
    return field(lambda c: envelope(c, 13, 16, 22, 16, BLUE, 2))


@picture("blue-lock.png")
def blue_lock():
    return field(lambda c: padlock(c, 16, 12, 16, 24, BLUE, hole=WHITE))


@picture("wifi_protection_blue.png")
def wifi_protection_blue():
    c = Canvas(300, 300)
    c.shield(46, 18, 208, 266, WIFI_BLUE)
    wifi(c, 150, 190, 150, WHITE, 17)
    return c.result()


# -- reward pages -------------------------------------------------------------------------

@picture("common/rewards_backarrow.png")
def rewards_backarrow():
    c = Canvas(10, 17)
    chevron(c, 0.5, 0.5, 9, 16, (0xA6, 0xA6, 0xA6), 2.2)
    return c.result()


@picture("common/rewards_backarrow_pressed.png")
def rewards_backarrow_pressed():
    c = Canvas(10, 17)
    chevron(c, 0.5, 0.5, 9, 16, BLUE_DARK, 2.2)
    return c.result()


def reward_icon(glyph):
    c = Canvas(50, 50)
    c.circle(25, 25, 24.5, fill=BLUE)
    glyph(c)
    return c.result()


def person(c, cx, top, scale, colour):
    c.circle(cx, top + 5 * scale, 5 * scale, fill=colour)
    c.ellipse((cx - 9 * scale, top + 12 * scale, cx + 9 * scale, top + 30 * scale), fill=colour)


@picture("common/reward_v3_refer.png")
def reward_refer():
    def glyph(c):
        person(c, 21, 12, 0.95, WHITE)
        c.rect((10, 33, 40, 42), BLUE)
        c.line([(35, 18), (35, 28)], WHITE, 3)
        c.line([(30, 23), (40, 23)], WHITE, 3)
    return reward_icon(glyph)


@picture("common/reward_v3_usefivedays.png")
def reward_usefivedays():
    def glyph(c):
        c.rrect((13, 15, 37, 37), 3, fill=WHITE)
        c.rect((13, 15, 37, 21), mix(BLUE, WHITE, 0.25))
        for x in (18, 32):
            c.line([(x, 12), (x, 17)], WHITE, 2.5)
        for i in range(5):
            c.rect((16 + i * 3.9, 25, 18.8 + i * 3.9, 28), BLUE)
        c.rect((16, 31, 18.8, 34), BLUE)
    return reward_icon(glyph)


@picture("common/reward_v3_switchregions.png")
def reward_switchregions():
    def glyph(c):
        c.arc_capped(25, 25, 11, 200, 330, WHITE, 3)
        c.arc_capped(25, 25, 11, 20, 150, WHITE, 3)
        c.polygon([(33.5, 14.5), (37.5, 22.5), (29, 22)], WHITE)
        c.polygon([(16.5, 35.5), (12.5, 27.5), (21, 28)], WHITE)
    return reward_icon(glyph)


@picture("common/reward_v3_twitterfollow.png")
def reward_twitterfollow():
    def glyph(c):
        c.rrect((12, 14, 38, 32), 6, fill=WHITE)
        c.polygon([(17, 31), (25, 31), (16, 38)], WHITE)
        c.line([(25, 18), (25, 28)], BLUE, 3)
        c.line([(20, 23), (30, 23)], BLUE, 3)
    return reward_icon(glyph)


@picture("common/reward_v3_random2.png")
def reward_random2():
    def glyph(c):
        c.rect((14, 23, 36, 37), WHITE)
        c.rect((12, 18, 38, 23), WHITE)
        c.rect((23.5, 18, 26.5, 37), BLUE)
        c.rect((12, 23, 38, 24.5), BLUE)
        c.ellipse((17, 11, 25.5, 18.5), outline=WHITE, width=2.4)
        c.ellipse((24.5, 11, 33, 18.5), outline=WHITE, width=2.4)
    return reward_icon(glyph)


@picture("common/reward_v3_confirmemail.png")
def reward_confirmemail():
    def glyph(c):
        envelope(c, 11, 16, 24, 18, WHITE, 2.4)
        c.circle(35, 32, 7, fill=GREEN)
        check(c, 35, 32.5, 7, WHITE, 2)
    return reward_icon(glyph)


@picture("common/reward_v3_adddevice.png")
def reward_adddevice():
    def glyph(c):
        c.rrect((15, 11, 30, 38), 3, outline=WHITE, width=2.5)
        c.circle(22.5, 34, 1.5, fill=WHITE)
        c.circle(34, 30, 7, fill=WHITE)
        c.line([(34, 26.5), (34, 33.5)], BLUE, 2.2)
        c.line([(30.5, 30), (37.5, 30)], BLUE, 2.2)
    return reward_icon(glyph)


# -- entries of the reward list: each kind's picture, open (blue) and earned (grey) -------

def facebook_like_picture():
    def glyph(c):
        c.rrect((13, 24, 19, 38), 1.5, fill=WHITE)
        c.polygon([(21, 24), (27, 12), (30, 13), (29, 22), (37, 22), (38, 25), (35, 38), (21, 38)], WHITE)
    return reward_icon(glyph)


def generic_star_picture():
    def glyph(c):
        import math
        points = []
        for i in range(10):
            r = 13 if i % 2 == 0 else 5.5
            a = math.pi / 2 + i * math.pi / 5
            points.append((25 + r * math.cos(a), 26 - r * math.sin(a)))
        c.polygon(points, WHITE)
    return reward_icon(glyph)


def list_icon(draw, earned):
    """56 x 56, shown at 28: the kind's picture, greyed once the reward is earned."""
    im = draw().resize((56, 56), Image.LANCZOS)
    if earned:
        alpha = im.getchannel("A")
        grey = Image.new("RGBA", im.size, GREY_LIGHT + (255,))
        light = im.convert("L").point(lambda v: 255 if v > 200 else 0)
        grey.paste(Image.new("RGBA", im.size, WHITE + (255,)), mask=light)
        grey.putalpha(alpha)
        im = grey
    return im


for kind, draw in [("referring_subscriber", reward_refer), ("add_device", reward_adddevice),
                   ("use_for_5_days", reward_usefivedays), ("different_region", reward_switchregions),
                   ("twitter_follow", reward_twitterfollow), ("confirmed_subscriber", reward_confirmemail),
                   ("facebook_like", facebook_like_picture), ("generic_reward1", reward_random2),
                   ("generic_reward2", generic_star_picture)]:
    for suffix, earned in (("_blue", False), ("_grey", True)):
        picture(kind + suffix, "rewards/" + kind + suffix + ".png")(
            lambda draw=draw, earned=earned: list_icon(draw, earned))


# -- output --------------------------------------------------------------------------------

def save(result, target):
    os.makedirs(os.path.dirname(target), exist_ok=True)
    if target.endswith(".gif"):
        frames, duration = result
        save_gif(frames, target, duration)
    elif target.endswith(".ico"):
        images = sorted(result, key=lambda im: -im.size[0])
        images[0].save(target, format="ICO", sizes=[im.size for im in images], append_images=images[1:])
    else:
        result.save(target, format="PNG", optimize=True)


def write_qrc(entries):
    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/">']
    for path, file in sorted(entries.items()):
        if path == file:
            lines.append(f"  <file>{file}</file>")
        else:
            lines.append(f'  <file alias="{path}">{file}</file>')
    lines += ['</qresource>', '</RCC>', '']
    with open(os.path.join(OUT, "ui.qrc"), "w") as f:
        f.write("\n".join(lines))


def contact_sheet(target):
    """All pictures on one grey sheet, with their paths and sizes; region icons packed at the end."""
    from PIL import ImageDraw
    tiles, flags = [], []
    for path, (file, _) in sorted(PICTURES.items()):
        im = Image.open(os.path.join(OUT, file))
        (flags if file.startswith("flags/") else tiles).append((path, im.convert("RGBA")))
    col_w, cols, max_h = 360, 5, 420
    placed, y = [], 0
    for i in range(0, len(tiles), cols):
        row = tiles[i:i + cols]
        for j, (path, im) in enumerate(row):
            placed.append((j * col_w + 4, y, path, im))
        y += min(max_h, max(im.size[1] for _, im in row)) + 26
    flag_cols = col_w * cols // 72
    for i, (path, im) in enumerate(flags):
        placed.append(((i % flag_cols) * 72 + 4, y + (i // flag_cols) * 58, path, im))
    y += (len(flags) + flag_cols - 1) // flag_cols * 58
    sheet = Image.new("RGBA", (col_w * cols, y), (210, 214, 220, 255))
    d = ImageDraw.Draw(sheet)
    for x, top, path, im in placed:
        d.text((x, top), ":/" + path + ("" if len(path) == 2 else f"  {im.size[0]}x{im.size[1]}"),
               fill=(0, 0, 0, 255))
        if im.size[0] > col_w - 8 or im.size[1] > max_h:
            im = im.copy()
            im.thumbnail((col_w - 8, max_h))
        sheet.alpha_composite(im, (x, top + 14))
    sheet.save(target)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--contact-sheet", metavar="PNG", help="also write all pictures side by side into PNG")
    args = parser.parse_args()
    picture_sets.add_region_icons(PICTURES, ensure_packages, FLAG_DIR)
    for path, (file, draw) in sorted(PICTURES.items()):
        save(draw(), os.path.join(OUT, file))
    write_qrc({path: file for path, (file, _) in PICTURES.items()})
    if args.contact_sheet:
        contact_sheet(args.contact_sheet)


if __name__ == "__main__":
    main()
