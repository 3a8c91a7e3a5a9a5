#!/usr/bin/env python3
"""Writes the game's content tables to res/tables/*.json, and the messages
again as the UI's translated strings, res/strings/<language code>.xml.

Authoring aid only: the game reads the output, never this script. Run it
after changing boards.py or the messages and commit both the sources and the
output:

    tools/content/make_tables.py

The board helper owns ShapeData.json and ShapeWeightData.json; they are not
written here.
"""

import json
import os
import sys
from xml.sax.saxutils import escape, quoteattr

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import boards  # noqa: E402
import messages  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "res", "tables")
STRINGS_OUT = os.path.join(ROOT, "res", "strings")

ART = "ui://Art/"

# RoundKind values.
SCORE, COLLECT, DAILY_CLEAR, DAILY_COLLECT, DAILY_SCORE, CLASSIC = range(6)

# Item ids other tables and the code name: 1-3 are the in-play items.
ROTATE, SWAP, SUPER, SPIN_POINT, SKIN_POINT = 1, 2, 3, 4, 5
STARTER_PACK, ITEM_BUNDLE, SKIN_BUNDLE, GRAND_CHEST = 6, 7, 8, 9

ADVENTURE_DAYS = 7
HARD_POSITIONS = (6, 12, 18)
CHALLENGE_DAYS = 31

# Shape ids of the beginner guide (vertical and horizontal three-line, square).
GUIDE_SHAPES = [[5], [4], [6]]

# The first adventure round deals these, so a new player's first round is
# won in seven drops: two blocks of six and a domino fill rows 4-5 up to
# column 6 (first cells at (0,4), (3,4), (6,4)); a square, a single and a
# small corner fill rows 6-7 up to column 6 ((0,6), (2,6), (5,6)); the
# line of four at (7,4) clears all four rows for 124 of the 120 points.
FIRST_ROUND_SHAPES = [38, 38, 3, 6, 1, 14, 8, 1, 1]


def layout_rows(rows):
    grid = boards.parse(rows)
    return [{"x%d" % (x + 1): grid[y][x] for x in range(8)} for y in range(8)]


def check_board(name, rows, *, sparse=False, gems_allowed=True):
    grid = boards.parse(rows)
    fr, fc = boards.full_lines(grid)
    if fr or fc:
        raise SystemExit("%s: full rows %s, columns %s" % (name, fr, fc))
    if sparse:
        if boards.cell_count(grid) > 18:
            raise SystemExit("%s: %d cells is too many for a start board"
                             % (name, boards.cell_count(grid)))
        if not boards.has_empty_square(grid, 3):
            raise SystemExit("%s: no room for a 3 x 3 shape" % name)
    if not gems_allowed and boards.gem_counts(grid):
        raise SystemExit("%s: gems on a board without gem goals" % name)
    return grid


def round_row(rid, name, cond, rows, *, score=0, moves=0, difficult=0, goals=(), shapes=()):
    row = {"id": rid, "name": name, "cond": cond, "score": score, "moves": moves,
           "difficult": difficult, "diamondTypeNum": len(goals)}
    if len(goals) > 5:
        raise SystemExit("%s: more than five gem goals" % name)
    for i in range(5):
        code, count = goals[i] if i < len(goals) else (0, 0)
        row["diamondType%d" % (i + 1)] = code
        row["diamondNum%d" % (i + 1)] = count
    row["items"] = layout_rows(rows)
    row["shapes"] = list(shapes)
    return row


def build_rounds():
    rounds, activities, illustrations = [], [], []
    # Adventure rounds take ids 1.. in play order: the item unlocks, the tray's
    # helper and the advert rules read the round id as the player's level.
    rid = 0
    for a, adv in enumerate(boards.ADVENTURES, start=1):
        items = []
        score_i = collect_i = 0
        if len(adv["boards"]) != 18:
            raise SystemExit("%s: 18 boards expected" % adv["name"])
        for pos, rows in enumerate(adv["boards"], start=1):
            rid += 1
            hard = 1 if pos in HARD_POSITIONS else 0
            label = "%s %d" % (adv["name"], pos)
            if pos % 2 == 1:
                check_board(label, rows, sparse=True, gems_allowed=False)
                target = adv["score_targets"][score_i]
                score_i += 1
                shapes = FIRST_ROUND_SHAPES if rid == 1 else ()
                rounds.append(round_row(rid, label, SCORE, rows, score=target, difficult=hard,
                                        shapes=shapes))
            else:
                grid = check_board(label, rows)
                counts = boards.gem_counts(grid)
                if not counts:
                    raise SystemExit("%s: a collect round needs gems" % label)
                extra = adv["collect_extra"][collect_i]
                collect_i += 1
                # Dealt pieces bring more gems of the goal kinds, so a goal may
                # ask for more than the board shows.
                # The special gem is never dealt extra: its goal is what the board holds.
                goals = [(code, n + (0 if code == 100 else extra))
                         for code, n in sorted(counts.items())]
                rounds.append(round_row(rid, label, COLLECT, rows, difficult=hard, goals=goals))
            items.append({"index": pos, "roundId": rid})
        activities.append({
            "id": a, "name": adv["name"], "duration": ADVENTURE_DAYS * 86400,
            "uiPackageName": "", "uiResName": "", "illustrationId": a, "items": items,
        })
        pieces = []
        for k in range(1, 10):
            kind = 1 if k == 1 else (3 if k == 9 else 2)
            pieces.append({"idx": 2 * k - 1, "startIdx": 2 * k - 1, "endIdx": 2 * k,
                           "res": "%sillust%d_p%d" % (ART, a, k),
                           "describe": "album_%d_piece_%d" % (a, k), "type": kind})
        illustrations.append({"id": a, "name": adv["name"], "medalRes": "%smedal%d" % (ART, a),
                              "mainRes": "%sillust%d" % (ART, a), "items": pieces})

    for i, (name, rows) in enumerate(boards.CLASSIC_STARTS, start=1):
        check_board(name, rows, sparse=True, gems_allowed=False)
        rounds.append(round_row(500 + i, name, CLASSIC, rows))

    # Challenge rounds: three clear, three collect and one score round a day.
    rng = boards.new_rng(20240601)
    days = []
    cid = 1000
    for day in range(1, CHALLENGE_DAYS + 1):
        clear_ids, collect_ids = [], []
        for k in range(3):
            cid += 1
            rows, _ = boards.challenge_board(rng, "clear", day + k)
            lines = 3 + (day + k) % 3 + k  # 3 to 7 lines
            target, moves, shapes = 8 * lines, 3 * lines + 4, ()
            if day == 1:
                rows, shapes, target, moves = boards.CHALLENGE_DAY1["clear"][k]
            check_board("challenge %d" % cid, rows, gems_allowed=False)
            rounds.append(round_row(cid, "Day %d clear %d" % (day, k + 1), DAILY_CLEAR, rows,
                                    score=target, moves=moves, shapes=shapes))
            clear_ids.append(cid)
        for k in range(3):
            cid += 1
            rows, gem = boards.challenge_board(rng, "collect", day + k)
            shapes, moves = (), None
            if day == 1:
                rows, shapes, (gem, _), moves = boards.CHALLENGE_DAY1["collect"][k]
            grid = check_board("challenge %d" % cid, rows)
            counts = boards.gem_counts(grid)
            if list(counts) != [gem]:
                raise SystemExit("challenge %d: one gem kind expected" % cid)
            # No gems are dealt in Challenge: the goal is the gems on the board.
            n = counts[gem]
            rounds.append(round_row(cid, "Day %d collect %d" % (day, k + 1), DAILY_COLLECT, rows,
                                    moves=moves or 2 * n + 8, goals=[(gem, n)], shapes=shapes))
            collect_ids.append(cid)
        cid += 1
        rows, _ = boards.challenge_board(rng, "score", day)
        target = 50 + 10 * (day % 6)  # 50 to 100: a line scores 10, two at once 20 each
        moves, shapes = 20 + (day % 9), ()
        if day == 1:
            rows, shapes, target, moves = boards.CHALLENGE_DAY1["score"]
        check_board("challenge %d" % cid, rows, gems_allowed=False)
        rounds.append(round_row(cid, "Day %d score" % day, DAILY_SCORE, rows,
                                score=target, moves=moves, shapes=shapes))
        days.append({"id": day, "name": "Day %d" % day, "clearRoundIds": clear_ids,
                     "collectRoundIds": collect_ids, "scoreRoundId": cid})

    guide = []
    for step, rows in enumerate(boards.GUIDE_LAYOUTS, start=1):
        check_board("guide %d" % step, rows, gems_allowed=False)
        guide.append({"id": step, "name": "Guide step %d" % step, "items": layout_rows(rows),
                      "shapes": GUIDE_SHAPES[step - 1]})
    return rounds, activities, illustrations, days, guide


def build_items():
    def item(iid, name, icon, kind, ids=(), nums=()):
        return {"id": iid, "name": name, "url": ART + icon, "itemKind": kind,
                "itemIds": list(ids), "itemsNum": list(nums)}
    return [
        item(ROTATE, "Rotate", "item_rotate", 0),
        item(SWAP, "Swap", "item_swap", 1),
        item(SUPER, "Super shape", "item_super", 2),
        item(SPIN_POINT, "Spin point", "item_spinpoint", 5),
        item(SKIN_POINT, "Skin points", "item_skinpoint", 4),
        item(STARTER_PACK, "Starter pack", "item_package", 3, [ROTATE, SWAP, SUPER], [1]),
        item(ITEM_BUNDLE, "Item bundle", "item_package", 3, [ROTATE, SWAP, SUPER], [3, 3, 2]),
        item(SKIN_BUNDLE, "Skin bundle", "item_package", 3, [SKIN_POINT, SUPER], [10, 1]),
        item(GRAND_CHEST, "Grand chest", "item_package", 3, [ITEM_BUNDLE, SKIN_POINT], [1, 20]),
    ]


def build_tasks():
    # (id, msgId, cond, condArg, calcMethod, point, goAction)
    ADD, MAX, REPLACE = 1, 2, 0
    CLASSIC, ADVENTURE, NONE = 1, 2, 0
    # A day draws three tasks; at about 4 points a task a week of tasks comes
    # to about the 84 points the weekly chests top at.
    rows = [
        (1, "task_play_classic", 0, 3, ADD, 3, CLASSIC),
        (2, "task_combo", 1, 3, MAX, 4, CLASSIC),
        (3, "task_clear_board", 2, 2, ADD, 5, CLASSIC),
        (4, "task_clear_lines", 3, 20, ADD, 3, CLASSIC),
        (5, "task_win_adventure", 4, 2, ADD, 4, ADVENTURE),
        (6, "task_classic_score", 5, 1000, MAX, 3, CLASSIC),
        (7, "task_watch_videos", 6, 2, ADD, 3, NONE),
        (8, "task_play_adventure", 7, 3, ADD, 3, ADVENTURE),
        (9, "task_new_record", 8, 2000, MAX, 5, CLASSIC),
        (10, "task_finish_classic", 9, 3, ADD, 3, CLASSIC),
        (11, "task_clear_lines", 3, 50, ADD, 5, CLASSIC),
        (12, "task_classic_score", 5, 3000, REPLACE, 5, CLASSIC),
        (13, "task_combo", 1, 5, MAX, 6, CLASSIC),
        (14, "task_win_adventure", 4, 4, ADD, 6, ADVENTURE),
        (15, "task_play_classic", 0, 5, ADD, 4, CLASSIC),
    ]
    names = {0: "Play Classic", 1: "Combo", 2: "Clear the board", 3: "Clear lines",
             4: "Win Adventure levels", 5: "Classic score", 6: "Watch videos",
             7: "Play Adventure levels", 8: "New best score", 9: "Finish Classic games"}
    return [{"id": i, "name": "%s %d" % (names[c], arg), "msgId": m, "cond": c, "condArg": arg,
             "calcMethod": calc, "point": p, "goAction": go}
            for (i, m, c, arg, calc, p, go) in rows]


def build_weekly_prizes():
    # The tasks page's bar is fixed at 84 points: the last chest sits at its
    # end, the others where their thresholds fall on it.
    thresholds = [8, 20, 34, 48, 64, 84]
    weeks = [
        [(ROTATE, 2), (SWAP, 2), (SKIN_POINT, 10), (SUPER, 2), (STARTER_PACK, 2), (GRAND_CHEST, 1)],
        [(SWAP, 2), (SKIN_POINT, 10), (ROTATE, 3), (SKIN_BUNDLE, 1), (SUPER, 3), (ITEM_BUNDLE, 2)],
        [(SKIN_POINT, 10), (ROTATE, 2), (SUPER, 2), (STARTER_PACK, 2), (SKIN_POINT, 20), (GRAND_CHEST, 1)],
        [(ROTATE, 2), (SUPER, 1), (SWAP, 3), (SKIN_POINT, 15), (ITEM_BUNDLE, 1), (SKIN_BUNDLE, 2)],
    ]
    return [{"id": w, "name": "Week %d" % w,
             "items": [{"idx": s, "itemId": iid, "num": n, "point": thresholds[s - 1]}
                       for s, (iid, n) in enumerate(prizes, start=1)]}
            for w, prizes in enumerate(weeks, start=1)]


def build_badges():
    return [{"id": m,
             "defaultBadgeRes": "%sbadge%d_default" % (ART, m),
             "goldBadgeRes": "%sbadge%d_gold" % (ART, m),
             "silverBadgeRes": "%sbadge%d_silver" % (ART, m),
             "bronzeBadgeRes": "%sbadge%d_bronze" % (ART, m)} for m in range(1, 13)]


def build_skins():
    # (id, name, price, buyKind): skin 1 is the default set everybody owns.
    skins = [(1, "Classic", 0, 0), (2, "Candy", 30, 0), (3, "Ocean", 0, 1),
             (4, "Forest", 60, 0), (5, "Neon", 0, 1), (6, "Gold", 100, 0)]
    return [{"id": i, "name": n, "res": "%sskinprev%d" % (ART, i), "price": p, "buyKind": k}
            for (i, n, p, k) in skins]


def _dump(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def _row_text(row):
    """One row per line; a list of records (board rows, rounds, pieces) puts
    each record on its own line so that boards read as 8 lines."""
    simple = [k for k, v in row.items()
              if not (isinstance(v, list) and v and isinstance(v[0], dict))]
    nested = [k for k in row if k not in simple]
    if not nested:
        return "  " + _dump(row)
    parts = ["  {" + ", ".join("%s: %s" % (_dump(k), _dump(row[k])) for k in simple)]
    for k in nested:
        inner = ",\n".join("      " + _dump(v) for v in row[k])
        parts.append(", %s: [\n%s\n    ]" % (_dump(k), inner))
    return "".join(parts) + "}"


def write(name, rows):
    path = os.path.join(OUT, name + ".json")
    text = "[\n" + ",\n".join(_row_text(r) for r in rows) + "\n]\n"
    json.loads(text)  # the output must stay valid JSON
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def write_strings(rows):
    """One file per language: each message id is a group (its first word)
    and an item (the rest), so "toast_no_connection" is read back as
    "toast.no_connection"."""
    os.makedirs(STRINGS_OUT, exist_ok=True)
    for lang in messages.LANGS:
        groups = {}
        for row in rows:
            group, sep, item = row["MsgId"].partition("_")
            if not sep or not item:
                raise SystemExit("message %s: an id needs a group and an item" % row["MsgId"])
            groups.setdefault(group, []).append((item, row[lang]))
        lines = ['<?xml version="1.0" encoding="utf-8"?>', "<strings>"]
        for group in sorted(groups):
            lines.append("  <group name=%s>" % quoteattr(group))
            for item, text in groups[group]:
                lines.append("    <item name=%s>%s</item>" % (quoteattr(item), escape(text)))
            lines.append("  </group>")
        lines.append("</strings>")
        with open(os.path.join(STRINGS_OUT, lang + ".xml"), "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    rounds, activities, illustrations, days, guide = build_rounds()
    write("RoundData", rounds)
    write("ActivityData", activities)
    write("IllustrationData", illustrations)
    write("DailyChallengeData", days)
    write("BeginnerGuideData", guide)
    write("ItemData", build_items())
    write("DailyTaskData", build_tasks())
    write("WeeklyPrizeData", build_weekly_prizes())
    write("BadgeData", build_badges())
    write("SkinExchangeData", build_skins())
    msgs = messages.rows()
    write("MsgData", msgs)
    write_strings(msgs)


if __name__ == "__main__":
    main()
