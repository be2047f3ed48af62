"""Drawing helpers for make-pictures.py.

Every picture is drawn at four times its size and reduced with a box filter,
which gives even anti-aliasing on all edges. Coordinates passed to a Canvas are
in final pixels (floats allowed); the canvas scales them.
"""
import math

from PIL import Image, ImageDraw, ImageFont

SCALE = 4

# One palette for the whole client.
BLUE = (0x37, 0xB2, 0xEA)
BLUE_DARK = (0x2C, 0x8E, 0xBB)
WIFI_BLUE = (0x00, 0xB1, 0xE9)
GREEN = (0x6E, 0xC5, 0x72)
RED = (0xE5, 0x6F, 0x6F)
RED_DARK = (0xB7, 0x59, 0x59)
GREY = (0x77, 0x77, 0x77)
GREY_MID = (0x9A, 0x9A, 0x9A)
GREY_LIGHT = (0xC8, 0xC8, 0xC8)
PAGE = (0xF4, 0xF4, 0xF4)
WHITE = (0xFF, 0xFF, 0xFF)
AMBER = (0xF5, 0xA6, 0x23)

# resource path (without ":/") -> (file under resources/ui, drawing function).
# A drawing returns an image, a list of images (an .ico) or (frames, ms) (a .gif).
PICTURES = {}


def picture(path, file=None):
    def register(fn):
        PICTURES[path] = (file or path, fn)
        return fn
    return register


FONT_BOLD = "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf"


def rgba(colour, alpha=255):
    return tuple(colour[:3]) + (alpha,)


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def quad(p0, p1, p2, steps=24):
    """Points of a quadratic Bezier curve, p0 excluded."""
    out = []
    for i in range(1, steps + 1):
        t = i / steps
        u = 1 - t
        out.append((u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0],
                    u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]))
    return out


def shield_points(x, y, w, h):
    """A shield: a softly dipped top, straight upper sides, a pointed base."""
    top = (x + w / 2, y + h * 0.06)
    tr = (x + w, y + h * 0.14)
    pts = [top]
    pts += quad(top, (x + w * 0.75, y - h * 0.02), tr, 12)
    side = (x + w, y + h * 0.48)
    pts.append(side)
    pts += quad(side, (x + w * 0.98, y + h * 0.82), (x + w / 2, y + h), 20)
    pts += quad((x + w / 2, y + h), (x + w * 0.02, y + h * 0.82), (x, y + h * 0.48), 20)
    pts.append((x, y + h * 0.14))
    pts += quad((x, y + h * 0.14), (x + w * 0.25, y - h * 0.02), top, 12)
    return pts


class Canvas:
    def __init__(self, w, h, background=(0, 0, 0, 0)):
        self.w, self.h = w, h
        fill = tuple(background) if len(background) == 4 else tuple(background) + (255,)
        self.img = Image.new("RGBA", (w * SCALE, h * SCALE), fill)
        self.draw = ImageDraw.Draw(self.img)

    # -- coordinates ---------------------------------------------------------
    @staticmethod
    def _s(v):
        return round(v * SCALE)

    def _pts(self, pts):
        return [(self._s(px), self._s(py)) for px, py in pts]

    def _box(self, box):
        x0, y0, x1, y1 = box
        return [self._s(x0), self._s(y0), self._s(x1) - 1, self._s(y1) - 1]

    # -- shapes --------------------------------------------------------------
    def _paint(self, colours, paint):
        """Runs paint(draw). ImageDraw replaces pixels of an RGBA image, so
        anything translucent is drawn on a layer and blended over; a fully
        transparent colour still replaces, which punches holes."""
        if all(col is None or len(col) == 3 or col[3] in (0, 255) for col in colours):
            paint(self.draw)
            return
        layer = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
        paint(ImageDraw.Draw(layer))
        self.img.alpha_composite(layer)

    def rect(self, box, fill):
        self._paint([fill], lambda d: d.rectangle(self._box(box), fill=rgba(*_c(fill))))

    def rrect(self, box, radius, fill=None, outline=None, width=0):
        self._paint([fill, outline], lambda d: d.rounded_rectangle(
            self._box(box), radius=self._s(radius), fill=rgba(*_c(fill)) if fill else None,
            outline=rgba(*_c(outline)) if outline else None, width=self._s(width)))

    def ellipse(self, box, fill=None, outline=None, width=0):
        self._paint([fill, outline], lambda d: d.ellipse(
            self._box(box), fill=rgba(*_c(fill)) if fill else None,
            outline=rgba(*_c(outline)) if outline else None, width=self._s(width)))

    def circle(self, cx, cy, r, fill=None, outline=None, width=0):
        self.ellipse((cx - r, cy - r, cx + r, cy + r), fill, outline, width)

    def polygon(self, pts, fill):
        self._paint([fill], lambda d: d.polygon(self._pts(pts), fill=rgba(*_c(fill))))

    def line(self, pts, colour, width, round_caps=True):
        def paint(d):
            c = rgba(*_c(colour))
            d.line(self._pts(pts), fill=c, width=self._s(width), joint="curve")
            if round_caps:
                r = self._s(width / 2)
                for px, py in (pts[0], pts[-1]):
                    x, y = self._s(px), self._s(py)
                    d.ellipse([x - r, y - r, x + r - 1, y + r - 1], fill=c)
        self._paint([colour], paint)

    def arc(self, box, start, end, colour, width):
        self._paint([colour], lambda d: d.arc(self._box(box), start, end, fill=rgba(*_c(colour)),
                                              width=self._s(width)))

    def arc_capped(self, cx, cy, r, start, end, colour, width):
        """An arc of radius r (centre of the stroke) with round ends; angles in degrees, clockwise from 3 o'clock."""
        ro = r + width / 2
        self.arc((cx - ro, cy - ro, cx + ro, cy + ro), start, end, colour, width)
        for a in (start, end):
            t = math.radians(a)
            self.circle(cx + r * math.cos(t), cy + r * math.sin(t), width / 2, fill=colour)

    def text(self, xy, words, size, colour, font=FONT_BOLD, anchor="lm"):
        f = ImageFont.truetype(font, self._s(size))
        self._paint([colour], lambda d: d.text((self._s(xy[0]), self._s(xy[1])), words, font=f,
                                               fill=rgba(*_c(colour)), anchor=anchor))

    def shield(self, x, y, w, h, fill):
        self.polygon(shield_points(x, y, w, h), fill)

    def gradient(self, box, top, bottom, radius=0):
        """A vertical gradient from top to bottom colour inside a (rounded) box."""
        x0, y0, x1, y1 = [self._s(v) for v in box]
        band = Image.new("RGBA", (x1 - x0, y1 - y0))
        bd = ImageDraw.Draw(band)
        n = max(1, y1 - y0 - 1)
        for i in range(y1 - y0):
            bd.line([(0, i), (x1 - x0, i)], fill=rgba(mix(top, bottom, i / n)))
        mask = Image.new("L", band.size, 0)
        ImageDraw.Draw(mask).rounded_rectangle([0, 0, band.size[0] - 1, band.size[1] - 1],
                                               radius=self._s(radius), fill=255)
        self.img.paste(band, (x0, y0), mask)

    def paste_over(self, other, at=(0, 0)):
        """Lays another canvas of the same scale over this one, blending alpha."""
        self.img.alpha_composite(other.img, (self._s(at[0]), self._s(at[1])))

    def faded(self, alpha):
        """Scales the alpha of everything drawn so far (for watermarks)."""
        a = self.img.getchannel("A").point(lambda v: v * alpha // 255)
        self.img.putalpha(a)
        return self

    def result(self):
        return self.img.resize((self.w, self.h), Image.BOX)


def _c(colour):
    """Splits (r, g, b[, a]) into the arguments of rgba()."""
    if colour is None:
        return ((0, 0, 0), 0)
    if len(colour) == 4:
        return (colour[:3], colour[3])
    return (colour, 255)


# -- glyphs shared by several pictures ------------------------------------------

def padlock(c, x, y, w, h, colour, hole=None):
    """A padlock inside the box x, y, w, h: shackle on top, body below."""
    body_top = y + h * 0.45
    stroke = w * 0.16
    sx0, sx1 = x + w * 0.2 + stroke / 2, x + w * 0.8 - stroke / 2
    r = (sx1 - sx0) / 2
    cy = y + stroke / 2 + r
    c.arc_capped((sx0 + sx1) / 2, cy, r, 180, 360, colour, stroke)
    c.line([(sx0, cy), (sx0, body_top + 1)], colour, stroke, round_caps=False)
    c.line([(sx1, cy), (sx1, body_top + 1)], colour, stroke, round_caps=False)
    c.rrect((x, body_top, x + w, y + h), w * 0.14, fill=colour)
    if hole:
        kx, ky = x + w / 2, body_top + (y + h - body_top) * 0.42
        c.circle(kx, ky, w * 0.1, fill=hole)
        c.polygon([(kx - w * 0.05, ky), (kx + w * 0.05, ky),
                   (kx + w * 0.08, ky + (y + h - body_top) * 0.35),
                   (kx - w * 0.08, ky + (y + h - body_top) * 0.35)], hole)


def envelope(c, x, y, w, h, colour, stroke):
    c.rrect((x, y, x + w, y + h), stroke, outline=colour, width=stroke)
    c.line([(x + stroke, y + stroke * 1.2), (x + w / 2, y + h * 0.58), (x + w - stroke, y + stroke * 1.2)],
           colour, stroke)


def check(c, cx, cy, size, colour, stroke):
    c.line([(cx - size * 0.5, cy), (cx - size * 0.12, cy + size * 0.38), (cx + size * 0.55, cy - size * 0.38)],
           colour, stroke)


def cross(c, cx, cy, size, colour, stroke):
    h = size / 2
    c.line([(cx - h, cy - h), (cx + h, cy + h)], colour, stroke)
    c.line([(cx - h, cy + h), (cx + h, cy - h)], colour, stroke)


def exclamation(c, cx, top, height, colour, width):
    c.line([(cx, top + width / 2), (cx, top + height * 0.62)], colour, width)
    c.circle(cx, top + height - width / 2, width * 0.6, fill=colour)


def warning_triangle(c, cx, cy, size, colour, mark):
    """A rounded warning triangle centred on cx, cy with an exclamation mark."""
    h = size * 0.87
    pts = [(cx, cy - h / 2), (cx + size / 2, cy + h / 2), (cx - size / 2, cy + h / 2)]
    c.polygon(pts, colour)
    c.line(pts + [pts[0]], colour, size * 0.12)
    exclamation(c, cx, cy - h * 0.18, h * 0.55, mark, size * 0.1)


def wifi(c, cx, base_y, size, colour, stroke):
    """Three Wi-Fi arcs above a dot; base_y is the dot's centre."""
    c.circle(cx, base_y, stroke * 0.85, fill=colour)
    for i in (1, 2, 3):
        r = size * 0.17 * i + stroke * 0.3
        c.arc_capped(cx, base_y, r, 225, 315, colour, stroke)


def gear(c, cx, cy, r, colour, hole, teeth=8):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4) + math.pi / (teeth * 4)
        rr = r if (i % 4) in (0, 1) else r * 0.76
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    c.polygon(pts, colour)
    c.circle(cx, cy, r * 0.78, fill=colour)
    c.circle(cx, cy, r * 0.34, fill=hole)


def globe(c, cx, cy, r, colour, stroke):
    c.circle(cx, cy, r, outline=colour, width=stroke)
    c.ellipse((cx - r * 0.45, cy - r, cx + r * 0.45, cy + r), outline=colour, width=stroke)
    c.line([(cx, cy - r), (cx, cy + r)], colour, stroke, round_caps=False)
    c.line([(cx - r, cy), (cx + r, cy)], colour, stroke, round_caps=False)
    for dy in (-0.5, 0.5):
        half = r * math.sqrt(1 - dy * dy)
        c.line([(cx - half, cy + r * dy), (cx + half, cy + r * dy)], colour, stroke * 0.9, round_caps=False)


def chevron(c, x, y, w, h, colour, stroke, pointing="left"):
    s = stroke / 2
    if pointing == "left":
        pts = [(x + w - s, y + s), (x + s, y + h / 2), (x + w - s, y + h - s)]
    else:
        pts = [(x + s, y + s), (x + w - s, y + h / 2), (x + s, y + h - s)]
    c.line(pts, colour, stroke)


def logo_mark(c, x, y, h, body, mark):
    """The product mark: a shield carrying a check."""
    w = h * 0.82
    c.shield(x, y, w, h, body)
    check(c, x + w / 2, y + h * 0.47, w * 0.5, mark, h * 0.11)


def save_gif(frames, path, duration):
    """Opaque frames, one fixed-size palette each; no dithering keeps flat areas flat."""
    paletted = [f.convert("RGB").quantize(colors=64, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
                for f in frames]
    paletted[0].save(path, format="GIF", save_all=True, append_images=paletted[1:], duration=duration,
                     loop=0, disposal=1, optimize=False)
