#!/usr/bin/python3
"""Builds the maker's pages that the game's web panels show (assets/house/mofutama) into
OUT/house:

  OUT/house/mofutama/   the pages as a web host serves them: each *.html with @VERSION@ and
                        @MAIL@ filled in, house.css, and img/ with the game's pictures the pages
                        name (img/NAME.png is NAME.png of the built assets in OUT)
  OUT/house/pictures/mofutama/NAME.png
                        each page as the panel shows it, rendered by Debian's headless Chromium
                        at the size its <meta name="panel-size"> gives, at twice the pixels
                        (the window is larger than the design screen); the desktop draws these
  OUT/en/house/...      the same in English: each page with its phrases put into English from
                        words_en.tsv (a page with a Japanese word left over fails the build),
                        naming the English pictures where there are any (OUT/en/<folder>/)

Chromium is required: without it the step fails, since a panel would have nothing to show.
Before a page is rendered, Chromium measures it: the step fails when a word of it is cut off
by its card or runs out of its panel (in either language).
Incremental: a page is rendered again only when it, house.css, a picture it names, this script
or the version and mail address filled in (kept in OUT/house/filled.txt) changed since.

  build_house.py OUT VERSION MAIL
"""
import concurrent.futures
import glob
import html
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, "mofutama")
ENGLISH = os.path.join(HERE, "words_en.tsv")
JAPANESE = re.compile("[\u3000-\u30ff\u3400-\u9fff\uff01-\uff5e]")
PIXELS_PER_POINT = 2
CHROMIUM = ("chromium", "chromium-browser")


def fail(message):
    sys.exit("build_house.py: " + message)


def newer(target, sources):
    return not os.path.exists(target) or any(
        os.path.getmtime(s) > os.path.getmtime(target) for s in sources
    )


def find_picture(roots, name):
    """The built picture NAME, from the first of ROOTS that has it in an asset folder."""
    for root in roots:
        for path in sorted(glob.glob(os.path.join(root, "*", name))):
            if os.path.basename(os.path.dirname(path)) not in ("house", "en"):
                return path
    fail("a page names img/%s, which no built asset folder holds" % name)


def english_words():
    """(Japanese, English) phrases of words_en.tsv, the longest first."""
    pairs = []
    with open(ENGLISH, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            if line.count("\t") != 1:
                fail("words_en.tsv line %d: not one Japanese phrase, a tab and its English" % n)
            ja, en = (part.replace("\\n", "\n") for part in line.split("\t"))
            pairs.append((ja, en))
    return sorted(pairs, key=lambda p: -len(p[0]))


def in_english(text, page, pairs):
    text = text.replace('<html lang="ja">', '<html lang="en">')
    for ja, en in pairs:
        text = text.replace(ja, en)
    left = sorted(set(JAPANESE.findall(re.sub(r"<!--.*?-->", "", text, flags=re.S))))
    if left:
        fail(
            "%s in English keeps Japanese words (%s): add them to words_en.tsv"
            % (page, "".join(left))
        )
    return text


def panel_size(text, page):
    m = re.search(r'<meta name="panel-size" content="(\d+)x(\d+)">', text)
    if not m:
        fail('%s has no <meta name="panel-size" content="WxH">' % page)
    return int(m.group(1)), int(m.group(2))


def chromium():
    for name in CHROMIUM:
        path = shutil.which(name)
        if path:
            return path
    fail(
        "Chromium is missing: the web panels' pictures are rendered with it "
        "(Debian package chromium; run scripts/setup.sh)"
    )


# Run in a copy of each page before it is rendered: lists every box that a clipping card cuts
# or that leaves the panel (PANEL_W x PANEL_H, filled in; the pages' bodies have the panel's
# width themselves, so the window the measuring browser lays them out in does not matter), and words that run into the link under them, in the body's
# data-fit attribute (the pages themselves carry no script).
FIT_PROBE = """<script>
addEventListener("load", () => {
  const faults = [];
  const name = (el) => el.tagName.toLowerCase() + (el.className ? "." + el.className : "");
  for (const el of document.body.querySelectorAll("*")) {
    const r = el.getBoundingClientRect();
    if (r.width === 0 || r.height === 0) continue;
    if (r.right > PANEL_W + 0.5 || r.bottom > PANEL_H + 0.5) {
      faults.push(name(el) + " leaves the panel");
    }
    for (let a = el.parentElement; a && a !== document.body; a = a.parentElement) {
      if (getComputedStyle(a).overflow !== "hidden") continue;
      const c = a.getBoundingClientRect();
      if (r.left < c.left - 0.5 || r.top < c.top - 0.5 || r.right > c.right + 0.5 ||
          r.bottom > c.bottom + 0.5) {
        faults.push(name(el) + " is cut by " + name(a));
      }
      break;
    }
    if (el.scrollWidth > el.clientWidth + 1 && el.clientWidth > 0) {
      faults.push(name(el) + " is too narrow for its words");
    }
  }
  const words = document.querySelector(".words"), more = document.querySelector(".more");
  if (words && more && words.getBoundingClientRect().bottom > more.getBoundingClientRect().top) {
    faults.push("the words run into the link under them");
  }
  document.body.setAttribute("data-fit", faults.join("; ") || "ok");
});
</script>"""


def chromium_run(browser, size, extra, page):
    with tempfile.TemporaryDirectory(prefix="nekoniwa-house-") as profile:
        return subprocess.run(
            [
                browser,
                "--headless",
                "--no-sandbox",
                "--disable-gpu",
                "--hide-scrollbars",
                "--no-first-run",
                "--user-data-dir=" + profile,
                "--virtual-time-budget=3000",
                "--force-device-scale-factor=%d" % PIXELS_PER_POINT,
                "--window-size=%d,%d" % size,
            ]
            + extra
            + ["file://" + page],
            stdout=subprocess.PIPE,
            stderr=subprocess.PIPE,
            text=True,
            timeout=120,
        )


def check_fit(browser, page, size):
    """Fails unless every word of PAGE shows whole in its panel."""
    probe = page[: -len(".html")] + ".fit.html"
    with open(page, encoding="utf-8") as f:
        text = f.read()
    with open(probe, "w", encoding="utf-8") as f:
        probe_script = FIT_PROBE.replace("PANEL_W", str(size[0])).replace("PANEL_H", str(size[1]))
        f.write(text.replace("</body>", probe_script + "</body>"))
    try:
        run = chromium_run(browser, size, ["--dump-dom"], probe)
    finally:
        os.remove(probe)
    m = re.search(r'<body[^>]* data-fit="([^"]*)"', run.stdout)
    if not m:
        fail("Chromium did not measure %s:\n%s" % (page, run.stderr))
    if m.group(1) != "ok":
        fail("%s does not fit its panel: %s" % (page, html.unescape(m.group(1))))


def render(browser, page, size, picture):
    check_fit(browser, page, size)
    tmp = picture + ".tmp.png"
    run = chromium_run(browser, size, ["--screenshot=" + tmp], page)
    if run.returncode != 0 or not os.path.exists(tmp):
        fail("Chromium did not render %s:\n%s%s" % (page, run.stdout, run.stderr))
    os.replace(tmp, picture)


def build(out, edition, version, mail, pairs):
    """The pages of one edition into EDITION/house (EDITION is OUT or OUT/en); PAIRS puts
    them into English (None: as they stand). Returns the pages to render."""
    site = os.path.join(edition, "house", "mofutama")
    pictures = os.path.join(edition, "house", "pictures", "mofutama")
    os.makedirs(os.path.join(site, "img"), exist_ok=True)
    os.makedirs(pictures, exist_ok=True)
    filled = os.path.join(edition, "house", "filled.txt")
    stamp = "version %s\nmail %s\n" % (version, mail)
    if not os.path.exists(filled) or open(filled, encoding="utf-8").read() != stamp:
        with open(filled, "w", encoding="utf-8") as f:
            f.write(stamp)
    css = os.path.join(SOURCE, "house.css")
    shutil.copyfile(css, os.path.join(site, "house.css"))
    sources = [css, filled, os.path.abspath(__file__)] + ([ENGLISH] if pairs else [])

    jobs = []
    for source in sorted(glob.glob(os.path.join(SOURCE, "*.html"))):
        name = os.path.basename(source)
        with open(source, encoding="utf-8") as f:
            text = f.read()
        size = panel_size(text, name)
        if pairs:
            text = in_english(text, name, pairs)
        named = [
            find_picture([edition, out], n)
            for n in sorted(set(re.findall(r"img/([\w.-]+\.png)", text)))
        ]
        for path in named:
            target = os.path.join(site, "img", os.path.basename(path))
            if newer(target, [path]):
                shutil.copyfile(path, target)
        page = os.path.join(site, name)
        with open(page, "w", encoding="utf-8") as f:
            f.write(
                text.replace("@VERSION@", html.escape(version)).replace("@MAIL@", html.escape(mail))
            )
        picture = os.path.join(pictures, name[: -len(".html")] + ".png")
        if newer(picture, [source] + sources + named):
            jobs.append((page, size, picture))
    return jobs


def main():
    if len(sys.argv) != 4:
        fail("usage: build_house.py OUT VERSION MAIL")
    out, version, mail = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3]
    jobs = build(out, out, version, mail, None)
    jobs += build(out, os.path.join(out, "en"), version, mail, english_words())
    if not jobs:
        return
    browser = chromium()
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for job in [pool.submit(render, browser, *j) for j in jobs]:
            job.result()
    print("house: rendered %d page(s)" % len(jobs))


if __name__ == "__main__":
    main()
