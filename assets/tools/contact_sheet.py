"""Contact sheets of the real game: every screen, and every page of the ten chapters as the
reader sees it once the page has settled. It writes a script for the script runner that walks
through the game taking a `shot` of each, runs it, and lays the shots out with ImageMagick:

  docs/contact-sheet.png   the screens, overlays and panels
  docs/story-sheet.png     one row per chapter, one picture per page

Usage, from the top folder after a build:
  python3 assets/tools/contact_sheet.py [--lang en] [BUILD_DIR [DOCS_DIR [SHOTS_DIR]]]
(defaults: build, docs; the single shots are kept in SHOTS_DIR when it is given). With
--lang en the game plays in English and the sheets are contact-sheet-en.png and
story-sheet-en.png.
"""
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
STORY = os.path.join(ROOT, "assets", "story")
# A page gets this long to reveal and stage at speed 3 before its shot; the longest Japanese
# page (chapter 8 page 5: 34 steps of 0.1 s, then a 0.8 s fade) settles well within 8 s, the
# longest English page (91 letters) within 12 s.
PAGE_WAIT = {"ja": 8, "en": 12}
TAP = "tap 320 600"  # above the text box, clear of the story's buttons


def pages(chapter):
    with open(os.path.join(STORY, "story%d.plist" % chapter), encoding="utf-8") as f:
        return f.read().count("<array>") - 1


class Script:
    def __init__(self, folder):
        self.folder = folder
        self.lines = ["clock 2026-04-01 12:00:00"]
        self.shots = []  # (file, caption)

    def add(self, *lines):
        self.lines += lines

    def shot(self, name, caption):
        path = os.path.join(self.folder, name + ".png")
        self.lines.append("shot " + path)
        self.shots.append((path, caption))

    def fresh(self, **keys):
        """A restart with the given store keys on top of a quiet play field."""
        base = {
            "fst_play": "false",
            "disp_ttl": "false",
            "review_done": "true",
            "text_spd": "3",
            "foof_num": "6",
            "last_time": "1775044800",
            "twt_state": "0",
            "end_game": "false",
            "get_item_lst": '"000000000"',
            "my_lebel": "1",
            "exp_point": "3",
            "use_mov": "false",
            "add_pnt": "false",
        }
        base.update(keys)
        self.lines += ["store %s %s" % kv for kv in base.items()]
        self.lines.append("restart")


def screens(s):
    s.add("store fst_play true", "store text_spd 3", "launch", "wait 19")
    s.shot("prologue", "prologue")
    for level in range(1, 10):
        s.fresh(my_lebel=str(level), disp_ttl="true", exp_point="2")
        s.add("wait 0.1")
        s.shot("title%d" % level, "title card %d" % level)
        s.add("tap 320 568")
        if level == 9:
            s.shot("stage9_message", "stage-9 message")
            s.add("tap 320 568")
        s.add("wait 0.5")
        s.shot("field%d" % level, "play field %d" % level)
    s.fresh(my_lebel="4", twt_state="1")
    s.add("wait 0.5")
    s.shot("field_boost", "boost running")
    # Stage clears: straight to the banner, then with the review panel and its thanks.
    s.fresh(my_lebel="1", exp_point="15", add_pnt="true")
    s.add("wait 0.2")
    s.shot("clear", "stage clear")
    s.fresh(my_lebel="3", exp_point="70", add_pnt="true", review_done="false")
    s.add("wait 0.2")
    s.shot("clear_review", "stage clear, review")
    s.add("tap 420 340", "wait 0.6")
    s.shot("clear_review_thanks", "review thanks")
    # Settings, their review panel and the contact page.
    s.fresh()
    s.add("wait 0.1", "tap 590 1086")
    s.shot("settings", "settings")
    s.add("tap 320 526")
    s.shot("settings_review", "settings review")
    s.add("tap 560 850", "tap 320 436")
    s.shot("contact", "contact page")
    # The story menu, locked and all open.
    s.fresh(my_lebel="4")
    s.add("wait 0.1", "tap 80 174")
    s.shot("story_menu", "story menu, level 4")
    s.fresh(end_game="true")
    s.add("wait 0.1", "tap 80 174")
    s.shot("story_menu_all", "story menu, all")
    # The collection: grid, a detail, the not-complete note; all found: complete and wallpaper.
    s.fresh(get_item_lst='"101100000"')
    s.add("wait 0.1", "tap 230 174")
    s.shot("collection", "collection")
    s.add("tap 145 710", "wait 0.4")
    s.shot("collection_detail", "item detail")
    s.add("tap 590 946", "tap 485 215")
    s.shot("collection_not_all", "not complete")
    s.fresh(my_lebel="8", exp_point="0", get_item_lst='"111111111"')
    s.add("wait 0.1", "tap 230 174", "tap 485 215")
    s.shot("collection_wallpaper", "wallpaper")
    # The reward video: the offer, the finish note and the can't-play note.
    s.fresh()
    s.add("video-ready on", "wait 0.1", "tap 490 160")
    s.shot("video", "reward video")
    s.add("tap 320 568", "video-finished", "wait 0.1")
    s.shot("video_finished", "video finished")
    s.fresh()
    s.add("video-ready on", "wait 0.1", "tap 490 160", "video-ready off", "tap 320 568")
    s.shot("video_cant_play", "can't play")
    s.add("video-ready on")
    # Sharing.
    s.fresh()
    s.add("wait 0.1", "tap 430 1086")
    s.shot("share", "share")
    s.add("tap 320 470", "wait 2.1")
    s.shot("share_note", "share note")


def story(s, lang):
    """Chapters 1 to 9 from the story menu; chapter 10 on its first viewing, which goes on to
    the ending and the completion screen."""
    rows = [(710, (145, 325, 505))] + [(710 - 165 * r, (145, 325, 505)) for r in (1, 2)]
    for chapter in range(1, 11):
        if chapter < 10:
            y, xs = rows[(chapter - 1) // 3]
            s.fresh(end_game="true", my_lebel="8")
            s.add("wait 0.1", "tap 80 174", "tap %d %d" % (xs[(chapter - 1) % 3], y))
        else:
            s.fresh(my_lebel="9", exp_point="839")
            s.add("wait 0.1", "tap-node S9NecoSprite", "wait 2.6", "tap 420 140", "wait 1.5")
        for page in range(1, pages(chapter) + 1):
            s.add("wait %d" % PAGE_WAIT[lang])
            s.shot("ch%02d_p%02d" % (chapter, page), "%d-%d" % (chapter, page))
            s.add(TAP)
    s.add("wait 30")
    s.screens_after = len(s.shots)
    s.shot("ending", "ending")
    s.add("tap 320 568", "wait 1")
    s.shot("completion", "completion")


def montage(files, captions, out, tile, size):
    cmd = ["montage", "-font", "Noto-Sans-CJK-JP", "-pointsize", "13", "-background", "#cfc3b4"]
    for f, c in zip(files, captions):
        cmd += ["-label", c, f]
    # 8 bits a channel keeps the committed sheets small enough and their colours true
    cmd += ["-tile", tile, "-geometry", size + "+4+4", "-depth", "8", out]
    subprocess.run(cmd, check=True)


def main():
    args = sys.argv[1:]
    lang = []
    if args[:1] == ["--lang"]:
        lang, args = args[:2], args[2:]
    suffix = "-" + lang[1] if lang and lang[1] != "ja" else ""
    build = args[0] if len(args) > 0 else os.path.join(ROOT, "build")
    docs = args[1] if len(args) > 1 else os.path.join(ROOT, "docs")
    sheet = os.path.join(docs, "contact-sheet%s.png" % suffix)
    story_sheet = os.path.join(docs, "story-sheet%s.png" % suffix)
    with tempfile.TemporaryDirectory() as scratch:
        tmp = args[2] if len(args) > 2 else scratch
        os.makedirs(tmp, exist_ok=True)
        s = Script(tmp)
        screens(s)
        first_page = len(s.shots)
        story(s, lang[1] if lang else "ja")
        path = os.path.join(tmp, "sheet.scn")
        with open(path, "w") as f:
            f.write("\n".join(s.lines) + "\n")
        env = dict(os.environ, TZ="UTC")
        subprocess.run(
            [
                os.path.join(build, "hosts", "nekoniwa"),
                "--script",
                path,
                "--res",
                os.path.join(build, "res"),
            ]
            + lang,
            check=True,
            env=env,
            stdout=subprocess.DEVNULL,
        )
        screen_shots = s.shots[:first_page] + s.shots[s.screens_after :]
        page_shots = s.shots[first_page : s.screens_after]
        montage(
            [f for f, _ in screen_shots],
            [c for _, c in screen_shots],
            sheet,
            "10x",
            "200x355",
        )
        # One row per chapter: as many columns as the longest chapter has pages.
        widest = max(pages(c) for c in range(1, 11))
        files, captions = [], []
        for chapter in range(1, 11):
            row = [(f, c) for f, c in page_shots if c.split("-")[0] == str(chapter)]
            row += [("xc:#cfc3b4", "")] * (widest - len(row))
            files += [f for f, _ in row]
            captions += [c for _, c in row]
        montage(files, captions, story_sheet, "%dx" % widest, "120x213")
    print("wrote", sheet, "and", story_sheet)


if __name__ == "__main__":
    main()
