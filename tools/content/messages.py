"""The player-facing messages (MsgData), in the game's fifteen languages.

Each message is written once per language as a native speaker would put it,
not word for word. A message the code fills with a value holds {0} (and {1})
where the value goes. Ids are snake_case, grouped by the first word; the
output file is sorted by id.
"""

# Language columns, in the order of the table.
LANGS = [
    "ChineseSimplified", "ChineseTraditional", "English", "French", "German",
    "Indonesian", "Japanese", "Korean", "Portuguese", "Russian", "Spanish",
    "Thai", "Vietnamese", "Arabic", "Hungarian",
]
_ARGS = ["zhs", "zht", "en", "fr", "de", "id", "ja", "ko", "pt", "ru", "es",
         "th", "vi", "ar", "hu"]

_MESSAGES = {}


def M(msg_id, **texts):
    if msg_id in _MESSAGES:
        raise SystemExit("message %s defined twice" % msg_id)
    missing = [a for a in _ARGS if not texts.get(a)]
    extra = [a for a in texts if a not in _ARGS]
    if missing or extra:
        raise SystemExit("message %s: missing %s, unknown %s" % (msg_id, missing, extra))
    holders = sorted(set(p for p in ("{0}", "{1}") if p in texts["en"]))
    for a in _ARGS:
        got = sorted(set(p for p in ("{0}", "{1}") if p in texts[a]))
        if got != holders:
            raise SystemExit("message %s (%s): placeholders %s, English has %s"
                             % (msg_id, a, got, holders))
    _MESSAGES[msg_id] = texts


def rows():
    # Imported here so each area file can call M() at import time.
    import msg_meta  # noqa: F401
    import msg_play  # noqa: F401
    import msg_shell  # noqa: F401
    import msg_album  # noqa: F401
    import msg_classicui  # noqa: F401
    import msg_calendar  # noqa: F401
    import msg_chalplay  # noqa: F401
    import msg_advui  # noqa: F401
    out = []
    for n, msg_id in enumerate(sorted(_MESSAGES), start=1):
        row = {"ID": n, "MsgId": msg_id}
        for col, a in zip(LANGS, _ARGS):
            row[col] = _MESSAGES[msg_id][a]
        out.append(row)
    return out
