// The whole game played in the page with touches, as tests/scenarios/whole_game.scn plays it
// natively: the first launch and the prologue, every chapter read page by page, every level up
// to its rise (level 9 by tapping the stage-9 cat), the ending, the completion letter and its
// button to a new game. Used by the play-through test and the memory benchmark.
//
// The grind is shortened the way the native scenario shortens it: levels 2 to 9 start with the
// stored experience just below their target. The page is left, the save in its IndexedDB is
// given the value by the native script runner's `store` command, and the page is opened again,
// so the game reads it as it reads any save. All nine items count as found in an earlier
// play-through, since an item standing over the food would take the tap meant for a fish.
'use strict';
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const b = require('./browser.js');

const TARGETS = [20, 50, 90, 140, 210, 310, 450, 630, 840];
const CENTRE = [320, 568];

// The pages of story%d.plist as the Japanese page has it (core-ja.json): [line 1, line 2,
// line 3, name].
function chapterPages(site, n) {
  const core = JSON.parse(fs.readFileSync(path.join(site, 'core-ja.json'), 'utf8'));
  const xml = core.texts['story1/story' + n + '.plist'];
  const unescape = (s) => s.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"')
    .replace(/&apos;/g, "'").replace(/&amp;/g, '&');
  const pages = [];
  for (const m of xml.matchAll(/<array>\s*((?:(?:<string>[^<]*<\/string>|<string\/>)\s*)+)<\/array>/g)) {
    pages.push([...m[1].matchAll(/<string>([^<]*)<\/string>|<string\/>/g)].map((s) => unescape(s[1] || '')));
  }
  return pages;
}

class PlayThrough {
  // `site`: the page's folder; `native`: the native build (its script runner edits the save);
  // `shots`: where the screenshots go.
  // `onLevel1`: called on the first play field, before the first meal.
  constructor({ page, url, site, native, shots, log = () => {}, onLevel1 = null }) {
    Object.assign(this, { page, url, site, native, shots, log, onLevel1 });
  }

  async stored(key) {
    return b.storedValue(await b.store(this.page), key);
  }

  async expectStored(values) {
    const text = await b.store(this.page);
    for (const [key, value] of Object.entries(values)) {
      assert.equal(b.storedValue(text, key), String(value), key + ' in\n' + text);
    }
  }

  async waitStored(key, value, timeout = 15000) {
    await this.page.waitForFunction(([k, v]) =>
      new RegExp('^' + k + ' = ' + v + '$', 'm').test(nekoniwa.store()), [key, String(value)],
    { timeout, polling: 50 });
  }

  // The canvas once every picture asked for has loaded (after a reload they arrive a moment
  // after the first frames).
  async shot(name) {
    if (!this.shots) return;
    await this.page.waitForFunction(() =>
      [...nekoniwa.canvas.pictures.values()].every((p) => p.state !== 'loading'), null,
    { timeout: 15000, polling: 100 });
    await this.page.waitForTimeout(300);
    await require('./compare.js').saveFrame(this.page, path.join(this.shots, name));
  }

  // Leaves the page, writes `values` into its save with the native runner, opens it again.
  async seed(values, loaded = true) {
    const page = this.page;
    if (loaded) await page.evaluate(() => nekoniwa.save.idle());
    await page.goto(this.url + 'manifest.webmanifest');
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'nekoniwa-seed-'));
    try {
      for (const [name, bytes] of Object.entries(await b.readSave(page))) {
        fs.writeFileSync(path.join(dir, name), bytes);
      }
      const script = ['save-dir ' + dir]
        .concat(Object.entries(values).map(([k, v]) => 'store ' + k + ' ' + v)).join('\n') + '\n';
      execFileSync(path.join(this.native, 'hosts/nekoniwa'), ['--script', '-'], { input: script });
      const files = {};
      for (const name of fs.readdirSync(dir).filter((n) => n !== 'save.lock')) {
        files[name] = fs.readFileSync(path.join(dir, name));
      }
      await b.writeSave(page, files);
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
    await page.goto(this.url + '?debug');
    await b.waitStarted(page);
  }

  // A twin scene of lines on black: waits for the blinking triangle, then taps.
  async tapWhenAllLinesIn(layer) {
    await b.waitTree(this.page, new RegExp(layer));
    await b.waitTree(this.page, /pic="sankaku.png".*visible=1/, 40000);
  }

  // Reads chapter n: each page is checked against the chapter file when its page-end marker
  // shows, then turned; a new page is shown whole by a tap while it is being revealed.
  async readChapter(n) {
    const page = this.page;
    const pages = chapterPages(this.site, n);
    await b.waitTree(page, /StoryLayer/);
    const foot = /pic="cat_foot.png".*visible=1/;
    for (let i = 0; i < pages.length; ++i) {
      await b.waitTree(page, foot, 60000);
      const tree = await b.tree(page);
      pages[i].slice(0, 3).forEach((line, l) => {
        if (!line) return;
        const cell = 'text="' + [...line][0] + '" pos=(50,' + (180 - 50 * l) + ')';
        assert.ok(tree.split('\n').some((t) => t.includes(cell) && t.includes('visible=1')),
                  'chapter ' + n + ' page ' + (i + 1) + ' shows ' + cell + ':\n' + tree);
      });
      if (i === 2) await this.shot('web-chapter' + n + '-page3.png');
      await b.tapDesign(page, ...CENTRE);
      if (i + 1 === pages.length) break;
      // The next page starts its reveal when the marker goes (at once, or after a staging);
      // the shortest page takes 1.4 s to reveal, far longer than this tap takes to arrive. A
      // staging may also keep the page on show with its marker (chapter 4, page 15 repeats
      // page 14): then the marker stays and the next tap turns again.
      const revealing = await page.waitForFunction(
        (p) => !new RegExp(p, 'm').test(nekoniwa.tree()), foot.source,
        { timeout: 10000, polling: 50 }).then(() => true, () => false);
      if (revealing) await b.tapDesign(page, ...CENTRE);
    }
    this.log('chapter ' + n + ': ' + pages.length + ' pages read');
  }

  async mealToward(exp) {
    // The first fifteen fish go faster than new ones turn up (one every 6 s).
    await this.page.waitForFunction(() => nekoniwa.nodeAt('EnemySprite', 0) !== null, null,
                                    { timeout: 10000, polling: 100 });
    await b.tapNode(this.page, 'EnemySprite');
    await this.waitStored('exp_point', exp);
    // The meal's last frames and the cat back at rest before the next tap.
    await this.page.waitForTimeout(600);
  }

  // The level-up dialog after the rise to `level`, and its button to the chapter. From level 3
  // on the dialog first asks for a review until one is given: its page opens in a new tab,
  // then the panel is closed.
  async nextStage(level) {
    const page = this.page;
    await this.waitStored('my_lebel', level, 10000);
    await this.expectStored({ exp_point: 0, twt_state: 0, use_mov: false });
    await b.waitTree(page, /pic="next_stage.png"/);
    if ((await this.stored('review_done')) === 'false' && level >= 3) {
      const review = page.context().waitForEvent('page');
      await b.tapDesign(page, 420, 340);
      await (await review).close();
      await this.waitStored('review_done', 'true');
      await page.waitForTimeout(1000);
      await b.tapDesign(page, 560, 800);
    }
    await b.tapDesign(page, 420, 140);
  }

  // The play field at `level` with no overlay: the title card (and at level 9 the stage-9
  // message after it) dismissed by taps.
  async clearOverlays() {
    await b.waitTree(this.page, /GameLayer/);
    for (let i = 0; i < 4 && /DialogLayer/.test(await b.tree(this.page)); ++i) {
      await b.tapDesign(this.page, ...CENTRE);
      await this.page.waitForTimeout(500);
    }
    assert.doesNotMatch(await b.tree(this.page), /DialogLayer/);
  }

  async run() {
    const page = this.page;
    await this.seed({ text_spd: 3, get_item_lst: '"111111111"' }, false);

    await this.tapWhenAllLinesIn('PrologueLayer');
    await this.expectStored({ fst_play: 'true', end_game: 'false' });
    await this.shot('web-prologue.png');
    await b.tapDesign(page, ...CENTRE);

    for (let level = 1; level <= 9; ++level) {
      await this.readChapter(level);
      await b.waitTree(page, /GameLayer/);
      await b.waitTree(page, new RegExp('pic="stage0' + level + '.png"'));
      // A first game stores no level until the first rise.
      await this.expectStored({ fst_play: 'false', disp_ttl: 'false' });
      if (level > 1) await this.expectStored({ my_lebel: level });
      const target = TARGETS[level - 1];
      if (level === 1) {
        await this.clearOverlays();
        await this.shot('web-level1.png');
        if (this.onLevel1) await this.onLevel1();
        for (let exp = 1; exp <= target; ++exp) await this.mealToward(exp);
      } else if (level < 9) {
        await this.seed({ exp_point: target - 1 });
        await this.clearOverlays();
        await this.expectStored({ my_lebel: level, exp_point: target - 1 });
        await this.mealToward(target);
      } else {
        // The stage-9 cat: each tap is one point, the cat busy for 2.4 s after it.
        await this.clearOverlays();
        await this.seed({ exp_point: target - 5 });
        await this.clearOverlays();
        await this.shot('web-stage9.png');
        for (let exp = target - 4; exp <= target; ++exp) {
          await b.tapNode(page, 'S9NecoSprite');
          await this.waitStored('exp_point', exp);
          await page.waitForTimeout(2600);
        }
      }
      this.log('level ' + level + ' risen');
      await this.nextStage(level + 1);
    }

    await this.readChapter(10);
    await this.tapWhenAllLinesIn('EndingLayer');
    await this.expectStored({ my_lebel: 10 });
    await this.shot('web-ending.png');
    await b.tapDesign(page, ...CENTRE);

    await b.waitTree(page, /CmpLayer/);
    await b.waitTree(page, /pic="start2.png".*visible=1/, 10000);
    await page.waitForTimeout(800);
    await this.shot('web-letter.png');
  }

  // The completion letter's button: a new game that keeps the items and the settings.
  async newGame() {
    await b.tapDesign(this.page, 320, 160);
    await b.waitTree(this.page, /PrologueLayer/);
    await this.expectStored({
      foof_num: 15, exp_point: 0, my_lebel: 1, twt_state: 0, end_game: 'true', fst_play: 'true',
      get_item_lst: '"111111111"', review_done: 'true', text_spd: 3 });
  }
}

module.exports = { PlayThrough, chapterPages };
