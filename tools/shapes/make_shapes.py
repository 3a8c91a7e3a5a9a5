# id, name, resName, cells (x, y) with the first cell first, weight
S = [
 (1, "Single block", "Dot1", [(0,0)], 6),
 (2, "Domino across", "Line2H", [(0,0),(1,0)], 8),
 (3, "Domino down", "Line2V", [(0,0),(0,1)], 8),
 (4, "Line of three across", "Line3H", [(0,0),(1,0),(2,0)], 10),
 (5, "Line of three down", "Line3V", [(0,0),(0,1),(0,2)], 10),
 (6, "Square of four", "Square2", [(0,0),(1,0),(0,1),(1,1)], 12),
 (7, "Line of four across", "Line4H", [(0,0),(1,0),(2,0),(3,0)], 8),
 (8, "Line of four down", "Line4V", [(0,0),(0,1),(0,2),(0,3)], 8),
 (9, "Line of five across", "Line5H", [(0,0),(1,0),(2,0),(3,0),(4,0)], 5),
 (11, "Line of five down", "Line5V", [(0,0),(0,1),(0,2),(0,3),(0,4)], 5),
 (12, "Square of nine", "Square3", [(x,y) for y in range(3) for x in range(3)], 4),
 (13, "Small corner, top left", "Corner3A", [(0,0),(1,0),(0,1)], 8),
 (14, "Small corner, top right", "Corner3B", [(0,0),(1,0),(1,1)], 8),
 (15, "Small corner, bottom right", "Corner3C", [(1,0),(1,1),(0,1)], 8),
 (16, "Small corner, bottom left", "Corner3D", [(0,0),(0,1),(1,1)], 8),
 (17, "Big corner, top left", "Corner5A", [(0,0),(1,0),(2,0),(0,1),(0,2)], 4),
 (18, "Big corner, top right", "Corner5B", [(0,0),(1,0),(2,0),(2,1),(2,2)], 4),
 (19, "Big corner, bottom right", "Corner5C", [(2,0),(2,1),(2,2),(1,2),(0,2)], 4),
 (20, "Big corner, bottom left", "Corner5D", [(0,0),(0,1),(0,2),(1,2),(2,2)], 4),
 (21, "L standing", "LUp", [(0,0),(0,1),(0,2),(1,2)], 6),
 (22, "L lying, foot down", "LRight", [(0,0),(1,0),(2,0),(0,1)], 6),
 (23, "L hanging", "LDown", [(0,0),(1,0),(1,1),(1,2)], 6),
 (24, "L lying, foot up", "LLeft", [(2,0),(0,1),(1,1),(2,1)], 6),
 (25, "J standing", "JUp", [(1,0),(1,1),(1,2),(0,2)], 6),
 (26, "J lying, foot up", "JRight", [(0,0),(0,1),(1,1),(2,1)], 6),
 (27, "J hanging", "JDown", [(0,0),(1,0),(0,1),(0,2)], 6),
 (28, "J lying, foot down", "JLeft", [(0,0),(1,0),(2,0),(2,1)], 6),
 (29, "T pointing down", "TDown", [(0,0),(1,0),(2,0),(1,1)], 6),
 (30, "T pointing left", "TLeft", [(1,0),(0,1),(1,1),(1,2)], 6),
 (31, "T pointing up", "TUp", [(1,0),(0,1),(1,1),(2,1)], 6),
 (32, "T pointing right", "TRight", [(0,0),(0,1),(1,1),(0,2)], 6),
 (33, "S lying", "SFlat", [(1,0),(2,0),(0,1),(1,1)], 5),
 (34, "S standing", "STall", [(0,0),(0,1),(1,1),(1,2)], 5),
 (35, "Z lying", "ZFlat", [(0,0),(1,0),(1,1),(2,1)], 5),
 (36, "Z standing", "ZTall", [(1,0),(1,1),(0,1),(0,2)], 5),
 (37, "Block of six, standing", "Rect2x3", [(x,y) for y in range(3) for x in range(2)], 4),
 (38, "Block of six, lying", "Rect3x2", [(x,y) for y in range(2) for x in range(3)], 4),
]
SUPER = ("SuperBox", [(x,y) for y in range(3) for x in range(3)])

# Writes the shape table and one UI component per shape (and the super
# shape) into the main UI package. Run from the repository root:
#   python3 tools/shapes/make_shapes.py
import json, os

CELL = 80

def component(cells):
    w = max(x for x, _ in cells) + 1
    h = max(y for _, y in cells) + 1
    children = []
    # Cells are "cell" and a two-digit index: sibling names must differ.
    for k, (x, y) in enumerate(cells):
        children.append({"name": "cell%02d" % k, "kind": "loader",
                         "x": CELL * x + CELL // 2, "y": CELL * y + CELL // 2,
                         "width": CELL, "height": CELL, "pivot": [0.5, 0.5], "anchor": True,
                         "fill": "fill", "data": "%d,%d" % (x, y)})
    return {"width": CELL * w, "height": CELL * h, "children": children}

def main():
    ids = [s[0] for s in S]
    assert len(set(ids)) == len(ids) and 10 not in ids, "id 10 belongs to the super shape"
    os.makedirs("res/ui/Main", exist_ok=True)
    rows = []
    for (i, n, r, c, w) in S:
        rows.append('  {"id": %d, "name": "%s", "resName": "%s", "note": "", "weight": %d, '
                    '"num": %d, "eliminate": 0}' % (i, n, r, w, len(c)))
        with open("res/ui/Main/%s.json" % r, "w") as f:
            json.dump(component(c), f, indent=1)
            f.write("\n")
    with open("res/ui/Main/%s.json" % SUPER[0], "w") as f:
        json.dump(component(SUPER[1]), f, indent=1)
        f.write("\n")
    with open("res/tables/ShapeData.json", "w") as f:
        f.write("[\n" + ",\n".join(rows) + "\n]\n")

main()
