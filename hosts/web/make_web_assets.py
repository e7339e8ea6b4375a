#!/usr/bin/python3
"""Builds the browser page in SITE from the page's files (hosts/web/page), the compiled module
in MODULE_DIR (nekoniwa.js, nekoniwa.wasm) and the built assets in RES:

  js/*.js       the page's modules of the engine's backends (engine/backends/web/js) and of the
                host (hosts/web/js), which boot.js imports

  core.json     what the module's file system holds before the game starts: the text assets
                (chapter files) whole, every picture's size and bytes as served (the file system
                keeps only its PNG header), which pictures are served as WebP, every other
                asset's name; the fonts' metrics; the bytes of the module and the fonts (the
                loading screen's bar)
  core-ja.json, core-en.json
                the same for what only one edition uses: RES/en holds the English files, and a
                file of the other folders that one of them replaces (the same bare name) is
                Japanese only; with the pictures of the first scenes, scene by scene
                (first-pictures.txt, in English the English picture where there is one) and
                every file of the edition's site (the page stages them for the service worker
                on a first visit). The page loads core.json and its own edition's file; the
                service worker caches only the page's edition's files (SITE.editions names the
                files of one edition)
  fonts/*.woff2 subsets of the desktop's faces with the characters the game's sources, its
                chapters, the engine's backends and the maker's pages use (fontTools, Debian's
                python3-fonttools)
  icons/*.png   the tab's icon (32 px) and the home-screen icons, from the cat's picture on
                the garden's green (ImageMagick); a maskable one with the cat inside the safe
                circle
  res           the built assets, as the page fetches them (a link to RES)
  webp/*.webp   the pictures of RES losslessly as WebP (cwebp, Debian's webp), for those where
                it is smaller; the desktop keeps reading the PNGs. index.html's title picture
                is the WebP of LOADING_PICTURE, and its modulepreload links are the modules
                boot.js imports: the build fails where they are not (check_page)
  mofutama      the maker's pages the web panels show, at their own paths (a link to
                RES/house/mofutama, built by assets/house/build_house.py); the panels' pictures
                in RES/house are the desktop's and are left out
  en/mofutama   the same pages in English (a link to RES/en/house/mofutama), which the
                English page's panels show (engine/backends/web/js/panels.js), with links to
                the about page's save-transfer.* beside them; each edition's service worker
                caches its own
  sw.js         the service worker, with every file of the site and its SHA-256, and a
                version made of them all

  make_web_assets.py SOURCE_DIR RES MODULE_DIR SITE
"""
import concurrent.futures
import fnmatch
import glob
import hashlib
import json
import os
import posixpath
import re
import shutil
import struct
import subprocess
import sys

FACES = {  # the game's font names, as engine::WebFonts maps them
    "regular": ("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0),
    "bold": ("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 0),
    "soft": ("/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf", 0),
    "latin": ("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", 0),
}
# The faces each edition's page loads (boot.js); the service worker caches only these.
EDITION_FACES = {"ja": ["regular", "bold", "soft"], "en": ["latin"]}
LANGUAGE_FOLDER = "en"
TEXT_SUFFIXES = (".plist", ".txt", ".json")
ICON_PICTURE = "cat/cat1_1.png"  # the cat sitting, as the play field shows it
ICON_BACK = "#91cc76"  # the play field's grass: the cream cat stands out on it
# index.html's title picture, as WebP: the same file the game's field draws, downloaded once.
LOADING_PICTURE = "cat/cat1_1.png"
WEBP = "webp"  # the site's folder of the pictures as WebP, the tree of RES
# WebKitGTK 2.50 fails to decode a very short WebP file (28 bytes, a clear 2 x 2 picture; 74 bytes
# decode): a WebP shorter than this stays a PNG.
WEBP_SMALLEST = 64


def picture_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return list(struct.unpack(">II", head[16:24]))


def used_characters(source_dir, res):
    files = glob.glob(os.path.join(source_dir, "game", "**", "*.cpp"), recursive=True)
    files += glob.glob(os.path.join(source_dir, "game", "**", "*.h"), recursive=True)
    files += glob.glob(
        os.path.join(source_dir, "engine", "backends", "**", "*.cpp"), recursive=True
    )
    # The page's own words: the save's notices and the tab and transfer screens.
    files += glob.glob(os.path.join(source_dir, "engine", "backends", "web", "js", "*.js"))
    files += glob.glob(os.path.join(source_dir, "hosts", "web", "*.cpp"))
    files += glob.glob(os.path.join(source_dir, "hosts", "web", "js", "*.js"))
    files += glob.glob(os.path.join(source_dir, "hosts", "web", "page", "*.js"))
    files += glob.glob(os.path.join(res, "**", "*.plist"), recursive=True)
    files += glob.glob(os.path.join(source_dir, "assets", "house", "**", "*.html"), recursive=True)
    files += glob.glob(os.path.join(source_dir, "hosts", "web", "page", "*"))
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for name in files:
        with open(name, encoding="utf-8", errors="ignore") as f:
            chars.update(ch for ch in f.read() if ord(ch) > 0x7E)
    return "".join(sorted(chars))


def make_fonts(chars, site):
    from fontTools.ttLib import TTFont

    os.makedirs(os.path.join(site, "fonts"), exist_ok=True)
    text_file = os.path.join(site, "fonts", "characters.txt")
    unchanged = (
        os.path.exists(text_file)
        and open(text_file, encoding="utf-8").read() == chars
        and os.path.getmtime(text_file) >= os.path.getmtime(__file__)
    )
    with open(text_file, "w", encoding="utf-8") as f:
        f.write(chars)
    metrics = {}
    for name, (path, number) in FACES.items():
        out = os.path.join(site, "fonts", name + ".woff2")
        if not (unchanged and os.path.exists(out)):
            subprocess.run(
                [
                    sys.executable,
                    "-m",
                    "fontTools.subset",
                    path,
                    "--font-number=%d" % number,
                    "--text-file=" + text_file,
                    "--flavor=woff2",
                    # The features a canvas applies by itself (the subsetter's default list);
                    # flat charstrings compress better in WOFF2 and draw the same.
                    "--desubroutinize",
                    "--output-file=" + out,
                ],
                check=True,
            )
        font = TTFont(path, fontNumber=number)
        em = font["head"].unitsPerEm
        hhea = font["hhea"]
        metrics[name] = {
            "ascent": hhea.ascent / em,
            "descent": hhea.descent / em,
            "lineGap": hhea.lineGap / em,
        }
    return metrics


def make_icons(res, site):
    os.makedirs(os.path.join(site, "icons"), exist_ok=True)
    cat = os.path.join(res, ICON_PICTURE)
    # A maskable icon may be cut to any shape inside the middle 80 %: the cat fits a circle
    # of that size.
    # icon-32 is the tab's (index.html): the page's only icon fetched while the game loads.
    for name, size, share in (
        ("icon-32", 32, 0.75),
        ("icon-192", 192, 0.75),
        ("icon-512", 512, 0.75),
        ("icon-maskable-512", 512, 0.55),
    ):
        inner = int(size * share)
        subprocess.run(
            [
                "convert",
                "-size",
                "%dx%d" % (size, size),
                "xc:" + ICON_BACK,
                "(",
                cat,
                "-trim",
                "+repage",
                "-resize",
                "%dx%d" % (inner, inner),
                ")",
                "-gravity",
                "center",
                "-composite",
                os.path.join(site, "icons", name + ".png"),
            ],
            check=True,
        )


def scene_pictures(source_dir, pictures):
    """first-pictures.txt's groups: for each scene, the pictures its patterns match, in the
    asset folder and in its subfolders."""
    scenes = []
    with open(os.path.join(source_dir, "hosts", "web", "first-pictures.txt")) as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            if line.startswith("[") and line.endswith("]"):
                scenes.append([])
                continue
            if not scenes:
                sys.exit("first-pictures.txt: %s is in no [scene]" % line)
            matches = sorted(
                p for p in pictures if fnmatch.fnmatch(p, line) or fnmatch.fnmatch(p, "*/" + line)
            )
            if not matches:
                sys.exit("first-pictures.txt: %s matches no picture" % line)
            scenes[-1] += [m for m in matches if m not in scenes[-1]]
    return scenes


def webp_of(rel):
    return WEBP + "/" + rel[: -len(".png")] + ".webp"


def make_webp(res, site, pictures):
    """Writes each picture of RES as lossless WebP into the site (only when its PNG changed);
    returns the pictures whose WebP is smaller (and not too short for WebKit), which the page
    then fetches instead."""

    def convert(rel):
        png, out = os.path.join(res, rel), os.path.join(site, webp_of(rel))
        if not (os.path.exists(out) and os.path.getmtime(out) >= os.path.getmtime(png)):
            os.makedirs(os.path.dirname(out), exist_ok=True)
            # -exact keeps the colour under transparent pixels: the same pixels as the PNG.
            subprocess.run(
                ["cwebp", "-quiet", "-lossless", "-z", "9", "-exact", png, "-o", out + ".part"],
                check=True,
            )
            os.replace(out + ".part", out)
        size = os.path.getsize(out)
        return WEBP_SMALLEST <= size < os.path.getsize(png)

    names = sorted(pictures)
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        smaller = list(pool.map(convert, names))
    return [rel for rel, keep in zip(names, smaller) if keep]


def site_files(site, left_out):
    """Every file the site serves (through its links too) but the service worker itself, the
    fonts' build note, the desktop's pictures of the maker's pages and the files in `left_out`
    (a picture served in the other format), by its path in the site; "./" is index.html."""
    found = ["./"]
    for root, _, names in os.walk(site, followlinks=True):
        for name in names:
            rel = os.path.relpath(os.path.join(root, name), site).replace(os.sep, "/")
            desktop_pages = rel.startswith(("res/house/", "res/%s/house/" % LANGUAGE_FOLDER))
            if (
                rel not in ("sw.js", "fonts/characters.txt")
                and not desktop_pages
                and not rel.endswith(".part")
                and rel not in left_out
            ):
                found.append(rel)
    return sorted(found)


def edition_of(rel, english_names):
    """ "en" for RES/en's files, "ja" for a file one of them replaces, None for the others."""
    if rel.startswith(LANGUAGE_FOLDER + "/"):
        return "en"
    return "ja" if os.path.basename(rel) in english_names else None


def site_editions(site):
    """The site's files of one edition only, by path: the cores, the fonts, the maker's pages
    and RES's files."""
    editions = {"core-%s.json" % e: e for e in EDITION_FACES}
    for edition, faces in EDITION_FACES.items():
        editions.update({"fonts/%s.woff2" % f: edition for f in faces})
    editions.update({LANGUAGE_FOLDER + "/" + name: "en" for name in TRANSFER_FILES})
    for edition, folder in (("ja", HOUSE), ("en", LANGUAGE_FOLDER + "/" + HOUSE)):
        for root, _, names in os.walk(os.path.join(site, folder), followlinks=True):
            for name in names:
                rel = os.path.relpath(os.path.join(root, name), site).replace(os.sep, "/")
                editions[rel] = edition
    return editions


def write_service_worker(source_dir, site, editions, left_out):
    """sw.js with SITE filled in: every file the game may fetch with the SHA-256 of its
    contents, and a version made of them all."""
    files = {}
    for rel in site_files(site, left_out):
        with open(os.path.join(site, "index.html" if rel == "./" else rel), "rb") as f:
            files[rel] = hashlib.sha256(f.read()).hexdigest()
    version = hashlib.sha256(json.dumps(files, sort_keys=True).encode()).hexdigest()[:16]
    site_json = json.dumps(
        {"version": version, "files": files, "editions": editions}, sort_keys=True
    )
    with open(os.path.join(source_dir, "hosts", "web", "page", "sw.js"), encoding="utf-8") as f:
        text = f.read()
    marker = "const SITE = { version: 'unbuilt', files: {} }; // SITE"
    if marker not in text:
        sys.exit("sw.js: the SITE line is missing")
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as f:
        f.write(text.replace(marker, "const SITE = %s;" % site_json))


def module_imports(site, module):
    """The site paths of the modules `module` (a site path) imports, and of theirs."""
    found, todo = set(), [module]
    while todo:
        current = todo.pop()
        with open(os.path.join(site, current), encoding="utf-8") as f:
            text = f.read()
        for imported in re.findall(r"^import\s+(?:[^;]*?\s+from\s+)?'([^']+)'", text, re.M):
            rel = posixpath.normpath(posixpath.join(posixpath.dirname(current), imported))
            if rel not in found:
                found.add(rel)
                todo.append(rel)
    return found


def check_page(site, webp):
    """index.html in step with the site: a modulepreload for every module boot.js imports
    (directly or not) that is not a script of the page itself, and nothing else, so that all of
    them come at once instead of level by level; the title picture as the WebP the site
    serves."""
    with open(os.path.join(site, "index.html"), encoding="utf-8") as f:
        page = f.read()
    scripts = set(re.findall(r'<script type="module" src="([^"]+)"></script>', page))
    preloaded = re.findall(r'<link rel="modulepreload" href="([^"]+)">', page)
    wanted = module_imports(site, "boot.js") - scripts
    if sorted(preloaded) != sorted(wanted) or "boot.js" not in scripts:
        sys.exit(
            "index.html: the modulepreload links %s differ from the modules boot.js imports %s"
            % (sorted(preloaded), sorted(wanted))
        )
    title = re.search(r'<div id="loading-title">\s*<img src="([^"]+)"', page)
    if LOADING_PICTURE not in webp or not title or title.group(1) != webp_of(LOADING_PICTURE):
        sys.exit("index.html: the title picture is not %s" % webp_of(LOADING_PICTURE))


def link(target, name):
    if os.path.islink(name):
        os.remove(name)
    os.symlink(os.path.abspath(target), name)


PAGE_FILES = [
    "index.html",
    "page.css",
    "loading.js",
    "boot.js",
    "downloads.js",
    "debug.js",
    "manifest.webmanifest",
    "save-transfer.js",
    "save-transfer.css",
]
HOUSE = "mofutama"  # the maker's pages' folder, in RES/house and on the site
TRANSFER_FILES = ["save-transfer.js", "save-transfer.css"]  # the about page's, beside HOUSE
MODULE_FILES = ["nekoniwa.js", "nekoniwa.wasm"]
SCRIPT_FOLDERS = [("engine", "backends", "web", "js"), ("hosts", "web", "js")]


def main():
    source_dir, res, module_dir, site = sys.argv[1:5]
    os.makedirs(site, exist_ok=True)
    for name in PAGE_FILES:
        shutil.copyfile(
            os.path.join(source_dir, "hosts", "web", "page", name), os.path.join(site, name)
        )
    for name in MODULE_FILES:
        shutil.copyfile(os.path.join(module_dir, name), os.path.join(site, name))
    os.makedirs(os.path.join(site, "js"), exist_ok=True)
    for folder in SCRIPT_FOLDERS:
        for script in glob.glob(os.path.join(source_dir, *folder, "*.js")):
            shutil.copyfile(script, os.path.join(site, "js", os.path.basename(script)))
    # The game's English files, by bare name; the maker's English pages are not among them
    # (their own pictures, cat1_1.png and item01.png, share the game's names).
    english_names = set()
    for root, folders, names in os.walk(os.path.join(res, LANGUAGE_FOLDER)):
        if root == os.path.join(res, LANGUAGE_FOLDER) and "house" in folders:
            folders.remove("house")
        english_names.update(names)
    cores = {e: {"texts": {}, "pictures": {}, "others": [], "webp": []} for e in (None, "ja", "en")}
    for edition_root, folder in ((res, HOUSE), (os.path.join(res, LANGUAGE_FOLDER), HOUSE)):
        pages = os.path.join(edition_root, "house", folder)
        if not os.path.isdir(pages):
            sys.exit("make_web_assets.py: %s is missing (assets/house/build_house.py)" % pages)
    os.makedirs(os.path.join(site, LANGUAGE_FOLDER), exist_ok=True)
    link(os.path.join(res, "house", HOUSE), os.path.join(site, HOUSE))
    link(
        os.path.join(res, LANGUAGE_FOLDER, "house", HOUSE),
        os.path.join(site, LANGUAGE_FOLDER, HOUSE),
    )
    # The about page's part that moves the save, beside the English pages as beside the others.
    for name in TRANSFER_FILES:
        link(os.path.join(site, name), os.path.join(site, LANGUAGE_FOLDER, name))
    editions = site_editions(site)
    for root, folders, names in os.walk(res):
        # The maker's pages are served beside RES (above), their pictures are the desktop's.
        if root in (res, os.path.join(res, LANGUAGE_FOLDER)) and "house" in folders:
            folders.remove("house")
        for name in sorted(names):
            full = os.path.join(root, name)
            rel = os.path.relpath(full, res).replace(os.sep, "/")
            edition = edition_of(rel, english_names)
            if edition:
                editions["res/" + rel] = edition
            core_of = cores[edition]
            size = picture_size(full) if name.endswith(".png") else None
            if size:
                core_of["pictures"][rel] = size + [os.path.getsize(full)]
            elif name.endswith(TEXT_SUFFIXES):
                with open(full, encoding="utf-8") as f:
                    core_of["texts"][rel] = f.read()
            else:
                core_of["others"].append(rel)
    every_picture = {p: c["pictures"][p] for c in cores.values() for p in c["pictures"]}
    edition_of_picture = {p: e for e, c in cores.items() for p in c["pictures"]}
    link(res, os.path.join(site, "res"))
    webp = make_webp(res, site, every_picture)
    for rel in webp:
        every_picture[rel][2] = os.path.getsize(os.path.join(site, webp_of(rel)))
        cores[edition_of_picture[rel]]["webp"].append(rel)
        if edition_of_picture[rel]:
            editions[webp_of(rel)] = edition_of_picture[rel]
    left_out = {"res/" + rel for rel in webp} | {
        webp_of(rel) for rel in set(every_picture) - set(webp)
    }
    check_page(site, webp)
    make_icons(res, site)
    scenes = scene_pictures(source_dir, set(every_picture) - set(cores["en"]["pictures"]))
    english_pictures = {os.path.basename(p): p for p in cores["en"]["pictures"]}
    cores["ja"]["scenes"] = scenes
    cores["en"]["scenes"] = [
        [english_pictures.get(os.path.basename(p), p) for p in group] for group in scenes
    ]
    every_file = set(site_files(site, left_out)) | {"core.json"}
    every_file |= {"core-%s.json" % e for e in EDITION_FACES}
    for edition in EDITION_FACES:
        cores[edition]["site"] = sorted(
            f for f in every_file if editions.get(f, edition) == edition
        )
        with open(os.path.join(site, "core-%s.json" % edition), "w", encoding="utf-8") as f:
            json.dump(cores[edition], f, ensure_ascii=False, separators=(",", ":"), sort_keys=True)
    core = cores[None]
    core["others"].sort()
    core["fonts"] = make_fonts(used_characters(source_dir, res), site)
    core["sizes"] = {
        name: os.path.getsize(os.path.join(site, name))
        for name in MODULE_FILES
        + ["fonts/%s.woff2" % f for f in FACES]
        + ["core-%s.json" % e for e in EDITION_FACES]
    }
    with open(os.path.join(site, "core.json"), "w", encoding="utf-8") as f:
        json.dump(core, f, ensure_ascii=False, separators=(",", ":"), sort_keys=True)
    write_service_worker(source_dir, site, editions, left_out)


if __name__ == "__main__":
    main()
