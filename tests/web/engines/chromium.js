// Debian's Chromium through playwright-core, as a phone (Pixel 7 viewport with touch).
'use strict';
const b = require('../browser.js');
const { Driver } = require('./driver.js');

class ChromiumDriver extends Driver {
  constructor(profile) {
    super('chromium');
    this.profile = profile;
  }

  async start() {
    this.browser = await b.launch(this.profile);
    const [first] = this.browser.context.pages();
    await this.attach(first || await this.browser.context.newPage());
  }

  async attach(page) {
    this.page = page;
    page.on('console', (m) => this.lines.push(m.text()));
    page.on('pageerror', (e) => this.lines.push('pageerror: ' + e.message));
  }

  async open(url) {
    await this.page.goto(url);
  }

  async reload() {
    await this.page.reload();
  }

  async back() {
    await this.page.goBack();
  }

  evaluate(fn, arg) {
    return this.page.evaluate(fn, arg);
  }

  async tap(x, y) {
    await this.page.touchscreen.tap(x, y);
  }

  async press(key) {
    await this.page.keyboard.press(key);
  }

  async newTab(url) {
    await this.page.close();
    await this.attach(await this.browser.context.newPage());
    await this.open(url);
  }

  async tabs() {
    return this.browser.context.pages().length;
  }

  async closeOtherTabs() {
    for (const p of this.browser.context.pages()) if (p !== this.page) await p.close();
  }

  async restart() {
    await this.browser.context.close();
    await this.start();
  }

  async kill() {
    await this.browser.kill();
    await this.start();
  }

  async close() {
    await this.browser.context.close();
  }
}

async function launch(profile) {
  const d = new ChromiumDriver(profile);
  await d.start();
  return d;
}

module.exports = { launch };
