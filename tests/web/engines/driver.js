// What every engine's driver offers the end-to-end suite, so that its checks are written once.
// An engine's driver (chromium.js, firefox.js, webkit.js) runs one browser on one profile folder
// with one tab the suite works in, and implements:
//   open(url)            the tab goes to url
//   reload(), back()     the tab reloads, goes back in its history
//   evaluate(fn, arg)    fn(arg) run in the page (it may return a promise), its JSON result
//   tap(x, y)            a touch at client pixels (a mouse click where the engine has no touch)
//   press(key)           a letter, 'Escape' or 'F5' pressed and released
//   newTab(url)          the tab closed and a new one opened at url
//   tabs()               how many tabs are open; closeOtherTabs() closes all but the suite's
//   restart(), kill()    the browser closed, or ended by SIGKILL, and started again on its profile
//   close()              the browser closed
// page-driver.js implements most of these for the engines driven through a page object.
// `cannot` names what the engine cannot do, with why, for the suite to say so; `lines` holds the
// page's console lines (and uncaught errors as 'pageerror: ...').
'use strict';

class Driver {
  constructor(name) {
    this.name = name;
    this.cannot = {};
    this.lines = [];
  }

  sleep(ms) {
    return new Promise((resolve) => setTimeout(resolve, ms));
  }

  // Until fn(arg) in the page is truthy; its value.
  async waitFor(fn, arg, timeout = 30000) {
    const end = Date.now() + timeout;
    for (;;) {
      let value, error;
      try {
        value = await this.evaluate(fn, arg);
      } catch (e) {
        error = e; // the page is between two documents
      }
      if (value) return value;
      if (Date.now() > end) {
        throw new Error(this.name + ': not true within ' + timeout + ' ms: ' + fn +
                        (error ? '\n(last: ' + error.message + ')' : ''));
      }
      await this.sleep(100);
    }
  }

  // Until a console line from index `from` on holds text.
  async waitForLine(text, from = 0, timeout = 15000) {
    const end = Date.now() + timeout;
    while (Date.now() < end) {
      if (this.lines.slice(from).some((l) => l.includes(text))) return;
      await this.sleep(50);
    }
    throw new Error(this.name + ': no console line with "' + text + '" within ' + timeout +
                    ' ms; got:\n' + this.lines.slice(from).join('\n'));
  }
}

module.exports = { Driver };
