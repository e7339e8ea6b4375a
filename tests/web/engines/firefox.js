// Debian's Firefox ESR through puppeteer-core over WebDriver BiDi, as a phone (Pixel 7
// viewport with touch). Its sound needs an audio server: run.sh starts a PulseAudio null sink.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const puppeteer = require('puppeteer-core');
const { LOCALE } = require('../browser.js');
const { PageDriver } = require('./page-driver.js');

const PHONE = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };

class FirefoxDriver extends PageDriver {
  constructor(profile) {
    super('firefox');
    this.profile = profile;
  }

  async start() {
    this.browser = await puppeteer.launch({
      browser: 'firefox', executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
      headless: true, userDataDir: this.profile, defaultViewport: PHONE,
      extraPrefsFirefox: { 'intl.accept_languages': LOCALE },
    });
    const [first] = await this.pages();
    await this.attach(first || await this.newPage());
  }

  async attach(page) {
    await page.setViewport(PHONE); // the first tab is open before defaultViewport applies
    await super.attach(page);
  }

  pages() {
    return this.browser.pages();
  }

  newPage() {
    return this.browser.newPage();
  }

  async restart() {
    await this.browser.close();
    await this.start();
  }

  async kill() {
    const gone = new Promise((resolve) => this.browser.process().once('exit', resolve));
    this.browser.process().kill('SIGKILL');
    await gone;
    // puppeteer puts the profile's prefs back once the process has gone (each `*.puppeteer`
    // backup renamed over its file), without waiting for it; a launch in between fails on the
    // file it moves.
    await this.browser.close().catch(() => {});
    const backups = ['prefs.js', 'user.js'].map((f) => path.join(this.profile, f + '.puppeteer'));
    for (let i = 0; i < 100 && backups.some((f) => fs.existsSync(f)); ++i) await this.sleep(50);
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
