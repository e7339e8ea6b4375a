// Debian's Firefox ESR through puppeteer-core over WebDriver BiDi, as a phone (Pixel 7
// viewport with touch). Its sound needs an audio server: run.sh starts a PulseAudio null sink.
'use strict';
const puppeteer = require('puppeteer-core');
const { Driver } = require('./driver.js');

const PHONE = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };

class FirefoxDriver extends Driver {
  constructor(profile) {
    super('firefox');
    this.profile = profile;
  }

  async start() {
    this.browser = await puppeteer.launch({
      browser: 'firefox', executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
      headless: true, userDataDir: this.profile, defaultViewport: PHONE,
    });
    const [first] = await this.browser.pages();
    await this.attach(first || await this.browser.newPage());
  }

  async attach(page) {
    this.page = page;
    await page.setViewport(PHONE); // the first tab is open before defaultViewport applies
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
    await this.attach(await this.browser.newPage());
    await this.open(url);
  }

  async tabs() {
    return (await this.browser.pages()).length;
  }

  async closeOtherTabs() {
    for (const p of await this.browser.pages()) if (p !== this.page) await p.close();
  }

  async restart() {
    await this.browser.close();
    await this.start();
  }

  async kill() {
    const gone = new Promise((resolve) => this.browser.process().once('exit', resolve));
    this.browser.process().kill('SIGKILL');
    await gone;
    // puppeteer puts the profile's own prefs back once the process has gone; closing the
    // lost browser waits for that.
    await this.browser.close().catch(() => {});
    await this.start();
  }

  async close() {
    await this.browser.close();
  }
}

async function launch(profile) {
  const d = new FirefoxDriver(profile);
  await d.start();
  return d;
}

module.exports = { launch };
