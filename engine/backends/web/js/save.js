// The page side of engine::IdbSyncedStore: the save folder on Emscripten's IDBFS. mount() runs
// before the game starts and reads the folder back from IndexedDB; sync() copies it there,
// one copy at a time (a sync asked for during a copy runs right after it).
'use strict';
var NekoSave = {
  folder: '/save',
  running: false,
  again: false,
  waiters: [],
  stats: { syncs: 0, failures: 0, lastMs: 0, maxMs: 0, totalMs: 0 },

  // Called from the module's preRun; `done` lets the game start.
  mount(FS, done) {
    this.FS = FS;
    FS.mkdir(this.folder);
    FS.mount(FS.filesystems.IDBFS, {}, this.folder);
    FS.syncfs(true, (err) => {
      if (err) console.warn('save: the saved game cannot be read back: ' + err);
      done();
    });
  },

  sync() {
    if (!this.FS) return;
    if (this.running) {
      this.again = true;
      return;
    }
    this.running = true;
    const t0 = performance.now();
    this.FS.syncfs(false, (err) => {
      const ms = performance.now() - t0;
      const s = this.stats;
      s.syncs += 1;
      s.lastMs = ms;
      s.maxMs = Math.max(s.maxMs, ms);
      s.totalMs += ms;
      if (err) {
        s.failures += 1;
        console.warn('save: the game cannot be saved in this browser: ' + err);
      }
      this.running = false;
      if (this.again) {
        this.again = false;
        this.sync();
      } else {
        this.waiters.splice(0).forEach((w) => w());
      }
    });
  },

  // Resolves when no copy is running or due (for the tests).
  idle() {
    if (!this.running && !this.again) return Promise.resolve();
    return new Promise((resolve) => this.waiters.push(resolve));
  },
};
