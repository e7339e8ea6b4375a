// Debian's Chromium through playwright-core, as a phone (Pixel 7 viewport with touch).
'use strict';
const b = require('../browser.js');
const { PageDriver } = require('./page-driver.js');

class ChromiumDriver extends PageDriver {
  constructor(profile) {
    super('chromium');
    this.profile = profile;
  }

  async start() {
    this.browser = await b.launch(this.profile);
    const [first] = await this.pages();
    await this.attach(first || await this.newPage());
  }

  pages() {
    return Promise.resolve(this.browser.context.pages());
  }

  newPage() {
    return this.browser.context.newPage();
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
