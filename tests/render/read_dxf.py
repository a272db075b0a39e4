"""Reads a DXF back as a CAD program would and prints what the tests check, as JSON."""
import json
import sys

import ezdxf
from ezdxf import bbox

doc = ezdxf.readfile(sys.argv[1])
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
circles = sorted(e.dxf.radius for e in msp.query("CIRCLE"))
print(json.dumps({"insunits": doc.header.get("$INSUNITS"), "layers": layers, "lotLines": lot_lines,
                  "circles": circles}))
