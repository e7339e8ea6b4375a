// The part of a driver that a page of playwright-core (chromium.js) or puppeteer-core
// (firefox.js) serves alike: both name these calls the same. A subclass opens the browser,
// gives its pages (pages(), newPage()) and ends it.
'use strict';
const { Driver } = require('./driver.js');

class PageDriver extends Driver {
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

  // The new tab is opened before the old one closes: Firefox does not close a window's last tab.
  async newTab(url) {
    const old = this.page;
    await this.attach(await this.newPage());
    await old.close();
    await this.open(url);
  }

  async tabs() {
    return (await this.pages()).length;
  }

  async closeOtherTabs() {
    for (const p of await this.pages()) if (p !== this.page) await p.close();
  }
}

module.exports = { PageDriver };
