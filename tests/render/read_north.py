"""Reads back where a drawing file's north arrow points and where its mesh
lies, as the tests check them against the plan's GIS layers; prints JSON.

  read_north.py dxf FILE   the DXF as ezdxf reads it, y up
  read_north.py svg FILE   a PDF as pdftocairo -svg writes it out, y down
  read_north.py gpkg FILE  the block layer's outline as GDAL reads it

For a drawing: the arrow's foot and tip, and the mesh's corners: the
crossings of the streets' centre lines (the mesh axes, drawn dash-dotted),
"sw" the bottom-left one as the sheet shows it, "se" right of it, "nw"
above it."""
import json
import math
import re
import sys


def length(s):
    return math.dist(s[0], s[1])


def arrow(segments):
    """The arrow's shaft: the segment that shares its tip with two others,
    its head, equally long and equally wide of it."""
    found = []
    for shaft in segments:
        for tip, foot in ((shaft[0], shaft[1]), (shaft[1], shaft[0])):
            head = [s for s in segments if s is not shaft and (math.dist(s[0], tip) < 1e-6 * length(shaft) or
                                                               math.dist(s[1], tip) < 1e-6 * length(shaft))]
            if len(head) != 2 or not length(shaft) > 1.5 * max(length(h) for h in head):
                continue
            if abs(length(head[0]) - length(head[1])) > 1e-3 * length(head[0]):
                continue

            def angle(h):
                end = h[1] if math.dist(h[0], tip) < math.dist(h[1], tip) else h[0]
                a = math.atan2(end[1] - tip[1], end[0] - tip[0]) - math.atan2(foot[1] - tip[1], foot[0] - tip[0])
                return math.remainder(a, 2 * math.pi)

            if abs(angle(head[0]) + angle(head[1])) < 1e-3 and abs(angle(head[0])) > 0.1:
                found.append({"foot": list(foot), "tip": list(tip)})
    return found


def mesh(dashed, y_up):
    """The corners where the two longest upright and two longest level
    dash-dotted lines cross."""
    upright = sorted((s for s in dashed if abs(s[0][0] - s[1][0]) < 1e-9 * length(s)), key=length)[-2:]
    level = sorted((s for s in dashed if abs(s[0][1] - s[1][1]) < 1e-9 * length(s)), key=length)[-2:]
    if len(upright) != 2 or len(level) != 2:
        return None
    xs = sorted(s[0][0] for s in upright)
    ys = sorted(s[0][1] for s in level)
    bottom, top = (ys[0], ys[1]) if y_up else (ys[1], ys[0])
    return {"sw": [xs[0], bottom], "se": [xs[1], bottom], "nw": [xs[0], top]}


def read_dxf(path):
    import ezdxf

    msp = ezdxf.readfile(path).modelspace()

    def lines(layer):
        return [((e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y))
                for e in msp.query('LINE[layer=="%s"]' % layer)]

    return {"arrows": arrow(lines("north arrow")), "mesh": mesh(lines("mesh axes"), True)}


NUMBER = r"-?[0-9.]+(?:e-?[0-9]+)?"


def read_svg(path):
    import xml.etree.ElementTree as ET

    segments, dashed = [], []
    for element in ET.parse(path).iter("{http://www.w3.org/2000/svg}path"):
        style = element.get("style", "")
        if "stroke:none" in style or "fill:none" not in style:
            continue
        a, b, c, d, e, f = 1, 0, 0, 1, 0, 0
        transform = element.get("transform")
        if transform:
            a, b, c, d, e, f = map(float, re.fullmatch(r"matrix\((.*)\)", transform).group(1).split(","))
        path_data = element.get("d", "")
        # Circles and arcs hold no arrow and no mesh axis.
        if "C" in path_data:
            continue
        points = []
        for op, x, y in re.findall(r"([ML]) (%s) (%s)" % (NUMBER, NUMBER), path_data):
            x, y = float(x), float(y)
            points.append((op, (a * x + c * y + e, b * x + d * y + f)))
        for (_, start), (op, end) in zip(points, points[1:]):
            if op == "L":
                (dashed if "stroke-dasharray" in style else segments).append((start, end))
    return {"arrows": arrow(segments), "mesh": mesh(dashed, False)}


def read_gpkg(path):
    from osgeo import ogr

    # The layer lives only as long as its source is held.
    source = ogr.Open(path)
    layer = source.GetLayerByName("block")
    rings = []
    for feature in layer:
        geometry = feature.GetGeometryRef()
        for k in range(geometry.GetGeometryCount()):
            ring = geometry.GetGeometryRef(k).GetGeometryRef(0)
            rings.append([list(ring.GetPoint_2D(i)) for i in range(ring.GetPointCount())])
    return {"block": rings}


kind, path = sys.argv[1], sys.argv[2]
print(json.dumps({"dxf": read_dxf, "svg": read_svg, "gpkg": read_gpkg}[kind](path)))
