#!/usr/bin/python3
"""Draws the two world-map tile databases of the client's map view:

    resources/maps/brevanto_on.mbtiles    zoom 3, 64 tiles, the connected palette
    resources/maps/brevanto_off.mbtiles   zoom 5, 1,024 tiles, the disconnected palette

Tiles are 256 x 256 PNG images in Web Mercator (clipped at +-85.0511 degrees),
rows stored from the bottom as MBTiles prescribes. Each distinct image is kept
once: `tiles` is a view joining the positions (`map`) with the images (`images`).

The outlines are Natural Earth's public-domain 1:110m countries, which Debian's
python3-geopandas ships in its datasets folder; the package is only unpacked
into a temporary folder (apt-get download + dpkg-deb -x), not installed. They
are read with python3-pyshp and drawn with python3-pil, both installed on demand.

Re-run:  ./scripts/make-map-tiles.py      (deterministic: same bytes every run)
"""
import glob
import hashlib
import io
import math
import os
import sqlite3
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
OUT = os.path.join(ROOT, "resources", "maps")

TILE = 256
SUPERSAMPLE = 4
MAX_LAT = 85.0511

PALETTES = {
    # name: (sea, land, borders)
    "connected": ((0xDD, 0xF0, 0xFA), (0x9C, 0xD5, 0xF1), (0xFF, 0xFF, 0xFF)),
    "disconnected": ((0xEC, 0xEC, 0xEC), (0xCC, 0xCC, 0xCC), (0xF8, 0xF8, 0xF8)),
}
DATABASES = (("brevanto_on.mbtiles", 3, "connected"), ("brevanto_off.mbtiles", 5, "disconnected"))


def ensure_packages(packages):
    missing = [p for p in packages
               if "install ok installed" not in subprocess.run(
                   ["dpkg-query", "-W", "-f=${Status}", p], capture_output=True, text=True).stdout]
    if missing:
        sudo = [] if os.geteuid() == 0 else ["sudo"]
        subprocess.run(sudo + ["apt-get", "install", "-y", "-qq", "--no-install-recommends"] + missing,
                       check=True, env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))


ensure_packages(["python3-pil", "python3-pyshp"])

import shapefile  # noqa: E402
from PIL import Image, ImageDraw  # noqa: E402


def countries_shapefile(workdir):
    """Unpacks python3-geopandas into workdir and returns its 1:110m countries shapefile."""
    subprocess.run(["apt-get", "download", "python3-geopandas"], cwd=workdir, check=True,
                   stdout=subprocess.DEVNULL)
    deb = glob.glob(os.path.join(workdir, "python3-geopandas_*.deb"))[0]
    subprocess.run(["dpkg-deb", "-x", deb, os.path.join(workdir, "x")], check=True)
    found = glob.glob(os.path.join(workdir, "x", "usr", "lib", "python3*", "dist-packages", "geopandas",
                                   "datasets", "naturalearth_lowres", "naturalearth_lowres.shp"))
    if not found:
        sys.exit("python3-geopandas no longer ships naturalearth_lowres")
    return found[0]


def mercator(lon, lat):
    """Longitude and latitude to world coordinates in 0..1 (y downward)."""
    lat = max(-MAX_LAT, min(MAX_LAT, lat))
    x = (lon + 180.0) / 360.0
    s = math.sin(math.radians(lat))
    y = 0.5 - math.log((1 + s) / (1 - s)) / (4 * math.pi)
    return x, y


def read_rings(path):
    """Every ring of every country as projected points with its bounding box."""
    rings = []
    for shape in shapefile.Reader(path).shapes():
        bounds = list(shape.parts) + [len(shape.points)]
        for start, end in zip(bounds, bounds[1:]):
            pts = [mercator(lon, lat) for lon, lat in shape.points[start:end]]
            xs, ys = [p[0] for p in pts], [p[1] for p in pts]
            rings.append((pts, (min(xs), min(ys), max(xs), max(ys))))
    return rings


def draw_tile(rings, zoom, column, row, palette):
    sea, land, border = palette
    n = 2 ** zoom
    size = TILE * SUPERSAMPLE
    scale = n * size
    img = Image.new("RGB", (size, size), sea)
    draw = ImageDraw.Draw(img)
    x0, y0 = column / n, row / n
    x1, y1 = (column + 1) / n, (row + 1) / n
    margin = 2 / scale
    inside = [pts for pts, (bx0, by0, bx1, by1) in rings
              if bx1 >= x0 - margin and bx0 <= x1 + margin and by1 >= y0 - margin and by0 <= y1 + margin]
    local = [[((px - x0) * scale, (py - y0) * scale) for px, py in pts] for pts in inside]
    for pts in local:
        draw.polygon(pts, fill=land)
    line = max(1, round(SUPERSAMPLE * (0.75 if zoom < 5 else 1.0)))
    for pts in local:
        draw.line(pts + [pts[0]], fill=border, width=line, joint="curve")
    small = img.resize((TILE, TILE), Image.BOX)
    data = io.BytesIO()
    small.save(data, format="PNG", optimize=True)
    return data.getvalue()


def write_database(path, zoom, palette_name, rings):
    if os.path.exists(path):
        os.remove(path)
    db = sqlite3.connect(path)
    db.executescript("""
        CREATE TABLE metadata (name TEXT, value TEXT);
        CREATE TABLE map (zoom_level INTEGER, tile_column INTEGER, tile_row INTEGER, tile_id TEXT);
        CREATE TABLE images (tile_data BLOB, tile_id TEXT);
        CREATE UNIQUE INDEX map_index ON map (zoom_level, tile_column, tile_row);
        CREATE UNIQUE INDEX images_id ON images (tile_id);
        CREATE UNIQUE INDEX name ON metadata (name);
        CREATE VIEW tiles AS
            SELECT map.zoom_level AS zoom_level, map.tile_column AS tile_column,
                   map.tile_row AS tile_row, images.tile_data AS tile_data
            FROM map JOIN images ON images.tile_id = map.tile_id;
    """)
    metadata = {
        "name": os.path.splitext(os.path.basename(path))[0],
        "type": "baselayer",
        "version": "1",
        "description": f"World countries, {palette_name} look (Natural Earth 1:110m, public domain)",
        "format": "png",
        "minzoom": str(zoom),
        "maxzoom": str(zoom),
        "bounds": f"-180,-{MAX_LAT},180,{MAX_LAT}",
        "attribution": "Made with Natural Earth",
    }
    db.executemany("INSERT INTO metadata VALUES (?, ?)", sorted(metadata.items()))
    n = 2 ** zoom
    seen = set()
    for column in range(n):
        for y in range(n):
            png = draw_tile(rings, zoom, column, y, PALETTES[palette_name])
            tile_id = hashlib.sha1(png).hexdigest()
            if tile_id not in seen:
                seen.add(tile_id)
                db.execute("INSERT INTO images VALUES (?, ?)", (png, tile_id))
            db.execute("INSERT INTO map VALUES (?, ?, ?, ?)", (zoom, column, n - 1 - y, tile_id))
    db.commit()
    db.execute("VACUUM")
    db.close()
    print(f"{os.path.relpath(path, ROOT)}: {n * n} tiles, {len(seen)} distinct images")


def main():
    os.makedirs(OUT, exist_ok=True)
    with tempfile.TemporaryDirectory() as workdir:
        rings = read_rings(countries_shapefile(workdir))
    for name, zoom, palette in DATABASES:
        write_database(os.path.join(OUT, name), zoom, palette, rings)


if __name__ == "__main__":
    main()
