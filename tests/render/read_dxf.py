"""Reads a DXF back as a CAD program would and prints what the tests check, as JSON."""
import json
import sys

import ezdxf
from ezdxf import bbox, recover

# The layers of the legend, north arrow, scale bar and placement lines set
# beside a drawing; the drawing's own lines, circles and texts are on the others.
SHEET_LAYERS = {"legend", "north arrow", "sheet scale bar", "placement"}


def own(entities):
    return [e for e in entities if e.dxf.layer not in SHEET_LAYERS]


# Records whose owner is nobody: the tables and the root dictionary.
OWNERLESS = {"TABLE"}


def read_tags(path):
    """The file's (code, value) pairs, read strictly: every code a number."""
    with open(path, encoding="cp1252", newline="") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if len(lines) % 2:
        raise ValueError("odd number of lines")
    return [(int(lines[i]), lines[i + 1].rstrip("\r")) for i in range(0, len(lines), 2)]


def structure_problems(path):
    """What a reader without repairs would stumble on: records without a
    handle or an owner, owners that are not in the file or not the right
    ones, handles given twice, a $HANDSEED not above every handle."""
    tags = read_tags(path)
    records = []  # (section, type, tags)
    section = None
    i = 0
    while i < len(tags):
        code, value = tags[i]
        if code != 0:
            i += 1
            continue
        j = i + 1
        while j < len(tags) and tags[j][0] != 0:
            j += 1
        body = tags[i + 1 : j]
        if value == "SECTION":
            section = body[0][1]
        elif value not in ("ENDSEC", "ENDTAB", "EOF"):
            records.append((section, value, body))
        i = j

    problems = []
    handles = {}
    for section, kind, body in records:
        if section not in ("TABLES", "BLOCKS", "ENTITIES", "OBJECTS"):
            continue
        code = 105 if kind == "DIMSTYLE" else 5
        handle = next((v for c, v in body if c == code), None)
        if handle is None:
            problems.append(f"{kind} without a handle")
            continue
        if handle.upper() in handles:
            problems.append(f"handle {handle} given twice")
        handles[handle.upper()] = (section, kind, body)

    def owner_of(body):
        return next((v.upper() for c, v in body if c == 330), None)

    def name_of(body):
        return next((v for c, v in body if c == 2), None)

    tables = {name_of(b): h for h, (s, k, b) in handles.items() if k == "TABLE"}
    records_by_name = {
        name_of(b).upper(): h for h, (s, k, b) in handles.items() if k == "BLOCK_RECORD" and name_of(b)
    }
    model = records_by_name.get("*MODEL_SPACE")
    if model is None or "*PAPER_SPACE" not in records_by_name:
        problems.append("BLOCK_RECORD table without *Model_Space and *Paper_Space")
    objects = [h for h, (s, k, b) in handles.items() if s == "OBJECTS"]
    root = objects[0] if objects else None
    if root is None or handles[root][1] != "DICTIONARY":
        problems.append("OBJECTS does not start with the root dictionary")
    elif not any(c == 3 and v == "ACAD_GROUP" for c, v in handles[root][2]):
        problems.append("root dictionary without ACAD_GROUP")

    for handle, (section, kind, body) in handles.items():
        owner = owner_of(body)
        if owner is None:
            problems.append(f"{kind} #{handle} names no owner")
            continue
        if kind in OWNERLESS or handle == root:
            if owner != "0":
                problems.append(f"{kind} #{handle} owned by #{owner}, not by nobody")
            continue
        if owner not in handles:
            problems.append(f"{kind} #{handle} owned by #{owner}, which is not in the file")
            continue
        if section == "TABLES" and owner != tables.get(kind):
            problems.append(f"{kind} #{handle} not owned by its table")
        if section == "ENTITIES" and owner != model:
            problems.append(f"{kind} #{handle} not owned by the model space")
        if section == "BLOCKS" and handles[owner][1] != "BLOCK_RECORD":
            problems.append(f"{kind} #{handle} not owned by a block record")

    seed = next((tags[k + 1][1] for k, t in enumerate(tags) if t == (9, "$HANDSEED")), None)
    if seed is None or any(int(h, 16) >= int(seed, 16) for h in handles):
        problems.append(f"$HANDSEED {seed} not above every handle")
    return problems


def reach(msp):
    """The box every entity reaches at least: lines by their ends, circles
    by their radius, arcs by their curve, texts by their insertion point."""
    points = []
    unmeasured = []
    for e in msp:
        kind = e.dxftype()
        if kind == "LINE":
            points += [e.dxf.start, e.dxf.end]
        elif kind == "CIRCLE":
            c, r = e.dxf.center, e.dxf.radius
            points += [(c.x - r, c.y - r), (c.x + r, c.y + r)]
        elif kind == "TEXT":
            points.append(e.dxf.insert)
        elif kind == "SOLID":
            points += [e.dxf.vtx0, e.dxf.vtx1, e.dxf.vtx2, e.dxf.vtx3]
        elif kind == "LWPOLYLINE":
            points += [(p[0], p[1]) for p in e.get_points()]
        elif kind == "ARC":
            box = bbox.extents([e])
            points += [tuple(box.extmin)[:2], tuple(box.extmax)[:2]]
        else:
            unmeasured.append(kind)
    if not points:
        return None, None, unmeasured
    return ([min(p[0] for p in points), min(p[1] for p in points)],
            [max(p[0] for p in points), max(p[1] for p in points)], unmeasured)


def text_reach(msp):
    """The box the texts reach at least in any sans-serif font: from the
    insertion point, half the capital height a character across and the
    capital height up."""
    points = []
    for e in msp.query("TEXT"):
        x, y, h = e.dxf.insert.x, e.dxf.insert.y, e.dxf.height
        points += [(x, y), (x + 0.5 * h * len(e.dxf.text), y + h)]
    if not points:
        return None, None
    return ([min(p[0] for p in points), min(p[1] for p in points)],
            [max(p[0] for p in points), max(p[1] for p in points)])


def messages(entries):
    return [f"{e.code}: {e.message}" for e in entries]


path = sys.argv[1]
problems = structure_problems(path)
doc = ezdxf.readfile(path)
auditor = doc.audit()
recovered_doc, recovered = recover.readfile(path)
msp = doc.modelspace()
layers = {}
for layer in doc.layers:
    name = layer.dxf.name
    entities = msp.query('*[layer=="%s"]' % name)
    box = bbox.extents(entities) if len(entities) else None
    layers[name] = {
        "count": len(entities),
        "rgb": list(layer.rgb) if layer.rgb else None,
        "min": list(box.extmin)[:2] if box and box.has_data else None,
        "max": list(box.extmax)[:2] if box and box.has_data else None,
    }
lot_lines = [[e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y] for e in msp.query('LINE[layer=="lot lines"]')]
circles = sorted(e.dxf.radius for e in own(msp.query("CIRCLE")))
arcs = sorted(e.dxf.radius for e in own(msp.query("ARC")))
line_xs = [x for e in own(msp.query("LINE")) for x in (e.dxf.start.x, e.dxf.end.x)]
reach_min, reach_max, unmeasured = reach(msp)
text_min, text_max = text_reach(msp)
print(json.dumps({
    "insunits": doc.header.get("$INSUNITS"),
    "version": doc.dxfversion,
    "audit": {"errors": messages(auditor.errors), "fixes": messages(auditor.fixes)},
    "recover": {"errors": messages(recovered.errors), "fixes": messages(recovered.fixes)},
    "structure": problems,
    "extmin": list(doc.header.get("$EXTMIN", (0, 0, 0)))[:2],
    "extmax": list(doc.header.get("$EXTMAX", (0, 0, 0)))[:2],
    "reachMin": reach_min,
    "reachMax": reach_max,
    "unmeasured": unmeasured,
    "textReachMin": text_min,
    "textReachMax": text_max,
    "lineSpan": [min(line_xs), max(line_xs)] if line_xs else None,
    "texts": [e.dxf.text for e in own(msp.query("TEXT"))],
    "recoveredTexts": [e.dxf.text for e in own(recovered_doc.modelspace().query("TEXT"))],
    "layers": layers,
    "lotLines": lot_lines,
    "circles": circles,
    "arcs": arcs,
}))
