// The page side of engine::IdbSyncedStore: the save folder of the module's memory file system
// ("/save": the SQLite file, its WAL, the pending reminder) kept in IndexedDB.
//
// The records keep the layout Emscripten's IDBFS gave them (database "/save" version 21, store
// "FILE_DATA", one record per file under its path, the folder's record under "/save"), so that
// saves made before load as they are. The folder's record also holds `generation`, raised by
// every write, and `owner`, the tab that wrote it.
//
//   - mount() reads the folder back before the game starts, from a database that opened and
//     read cleanly (three tries); otherwise this tab keeps its progress in memory only, never
//     writes, and the player is told once: what is stored stays untouched.
//   - persist() copies the folder in one transaction after every flush, one copy at a time (a
//     flush during one is copied right after it). A copy writes only when the stored generation
//     is the one this tab last read or wrote (or the folder's record is gone, as when the
//     browser emptied the store): else another tab has saved newer progress, and this one stops
//     writing for good. A failed copy (error or abort) is counted and tried again after 0.25 s,
//     doubling up to 30 s; a full store and lasting failures are told once.
//   - The first copy asks the browser to keep the origin's storage (navigator.storage.persist).
import NekoTabs from './tabs.js';

const NekoSave = {
  module: null, // the game module (nekoniwa.js), given by the page
  folder: '/save',
  dbName: '/save',
  dbVersion: 21,
  storeName: 'FILE_DATA',
  openTries: [0, 200, 800], // milliseconds before each try
  openTimeoutMs: 5000,
  retryFirstMs: 250,
  retryMaxMs: 30000,
  failingAfter: 3, // failed copies in a row before the player is told

  // 'mounting', 'saving', 'memory' (nothing is written in this tab), 'superseded' (another tab
  // plays: nothing more is written).
  state: 'mounting',
  db: null,
  generation: 0, // the stored generation as this tab last read or wrote it
  tab: Math.random().toString(36).slice(2, 10),
  storedNames: [], // the files the store holds for this folder
  running: false,
  again: false,
  retryTimer: null,
  failuresInRow: 0,
  askedToKeep: false,
  waiters: [],
  told: new Set(),
  toTell: [],
  // Copies made and failed, and how long they took (times: the last thousand), when the page's
  // test hooks keep them: {syncs, failures, lastMs, maxMs, totalMs, times}.
  stats: null,

  // Called from the module's preRun; `done` lets the game start.
  mount(FS, done) {
    this.FS = FS;
    FS.mkdir(this.folder);
    // A page left for another lets go of the database, even while the browser keeps it for the
    // back button: the next page could not open it otherwise (WebKit). A copy opens it again.
    addEventListener('pagehide', () => {
      if (this.db) this.db.close();
      this.db = null;
    });
    NekoTabs.acquire(() => this.supersede()).then(() => this.load()).then(done);
  },

  async load() {
    let failure = null;
    for (const wait of this.openTries) {
      await new Promise((resolve) => setTimeout(resolve, wait));
      try {
        this.db = await this.open();
        const { files, generation } = await this.readAll(this.db);
        this.generation = await this.claim(this.db, generation);
        for (const name of Object.keys(files)) this.FS.writeFile(this.folder + '/' + name, files[name]);
        this.storedNames = Object.keys(files);
        if (this.state !== 'mounting') return; // another tab took over meanwhile
        this.state = 'saving';
        console.log('save: read ' + this.storedNames.length + ' files of generation ' +
                    this.generation);
        return;
      } catch (e) {
        failure = e;
        if (this.db) this.db.close();
        this.db = null;
        this.clearFolder();
        console.warn('save: the saved game cannot be read: ' + this.describe(e));
        if (this.isBlocked(e)) break;
      }
    }
    if (this.state !== 'mounting') return;
    this.state = 'memory';
    const kind = !this.isBlocked(failure) ? 'unreadable'
      : failure.name === 'InvalidStateError' ? 'private' : 'blocked';
    console.warn('save: this tab keeps its progress in memory only (' + kind + ')');
    this.tell(kind);
  },

  // Storage the browser refuses this page: no IndexedDB, or one that may not be used here
  // (SecurityError: blocked by settings; InvalidStateError: a private window of some browsers).
  isBlocked(e) {
    return !e || e.name === 'SecurityError' || e.name === 'InvalidStateError' ||
      e.name === 'NoIndexedDB';
  },

  describe(e) {
    return e ? (e.name || 'Error') + (e.message ? ': ' + e.message : '') : 'unknown';
  },

  clearFolder() {
    for (const name of this.FS.readdir(this.folder)) {
      if (name !== '.' && name !== '..') this.FS.unlink(this.folder + '/' + name);
    }
  },

  open() {
    return new Promise((resolve, reject) => {
      if (typeof indexedDB === 'undefined' || !indexedDB) {
        const e = new Error('this browser has no IndexedDB');
        e.name = 'NoIndexedDB';
        throw e;
      }
      const request = indexedDB.open(this.dbName, this.dbVersion); // may throw SecurityError
      let settled = false;
      const timer = setTimeout(() => {
        settled = true;
        const e = new Error('no answer in ' + this.openTimeoutMs + ' ms');
        e.name = 'TimeoutError';
        reject(e);
      }, this.openTimeoutMs);
      request.onupgradeneeded = () => {
        request.result.createObjectStore(this.storeName).createIndex('timestamp', 'timestamp');
      };
      request.onsuccess = () => {
        clearTimeout(timer);
        const db = request.result;
        if (settled) return db.close(); // answered after the timeout: that try failed already
        settled = true;
        // Another page asking for a newer version, or the browser closing the database
        // (site data cleared): the next copy opens it again.
        db.onversionchange = () => db.close();
        db.onclose = () => {
          if (this.db === db) this.db = null;
        };
        resolve(db);
      };
      request.onerror = (event) => {
        event.preventDefault();
        clearTimeout(timer);
        if (!settled) reject(request.error);
        settled = true;
      };
      request.onblocked = () => console.warn('save: waiting for another page to close the save');
    });
  },

  // Every file of the folder and the stored generation, in one read.
  readAll(db) {
    return new Promise((resolve, reject) => {
      const tx = db.transaction(this.storeName, 'readonly');
      const files = {};
      let generation = 0;
      const cursor = tx.objectStore(this.storeName).openCursor();
      cursor.onsuccess = () => {
        const c = cursor.result;
        if (!c) return;
        if (c.key === this.folder) {
          generation = c.value.generation || 0;
        } else if (typeof c.key === 'string' && c.key.startsWith(this.folder + '/') &&
                   c.value.contents) {
          files[c.key.slice(this.folder.length + 1)] = new Uint8Array(c.value.contents);
        }
        c.continue();
      };
      tx.oncomplete = () => resolve({ files, generation });
      tx.onerror = (event) => event.preventDefault();
      tx.onabort = () => reject(tx.error || new Error('the read was aborted'));
    });
  },

  // Raises the stored generation now, so that a tab that played before this one stops writing
  // even before this one's first save. A claim that cannot be written (a full store) is not a
  // reason to stop: the first copy compares generations all the same.
  claim(db, generation) {
    return new Promise((resolve, reject) => {
      let tx;
      try {
        tx = db.transaction(this.storeName, 'readwrite');
      } catch (e) {
        return resolve(generation);
      }
      const store = tx.objectStore(this.storeName);
      let raced = false;
      const get = store.get(this.folder);
      get.onsuccess = () => {
        const dir = get.result;
        if (((dir && dir.generation) || 0) !== generation) {
          raced = true; // another tab wrote between the read and now: read again
          tx.abort();
          return;
        }
        store.put(this.folderRecord(generation + 1), this.folder);
      };
      tx.oncomplete = () => resolve(generation + 1);
      tx.onerror = (event) => event.preventDefault();
      tx.onabort = () => {
        if (raced) {
          const e = new Error('another tab saved while this one read');
          e.name = 'RaceError';
          reject(e);
        } else {
          console.warn('save: the claim was not written: ' + this.describe(tx.error));
          resolve(generation);
        }
      };
    });
  },

  folderRecord(generation) {
    return { timestamp: new Date(), mode: 16877, generation, owner: this.tab };
  },

  // The folder's files as the module holds them now.
  localFiles() {
    const files = {};
    for (const name of this.FS.readdir(this.folder)) {
      const path = this.folder + '/' + name;
      if (name === '.' || name === '..' || !this.FS.isFile(this.FS.stat(path).mode)) continue;
      files[name] = this.FS.readFile(path);
    }
    return files;
  },

  persist() {
    if (this.state !== 'saving') return;
    if (this.running) {
      this.again = true;
      return;
    }
    clearTimeout(this.retryTimer);
    this.retryTimer = null;
    this.running = true;
    this.again = false;
    const t0 = performance.now();
    (this.db ? Promise.resolve(this.db) : this.open().then((db) => (this.db = db)))
      .then((db) => this.copy(db, t0), (e) => this.failed(e, t0));
  },

  copy(db, t0) {
    let tx;
    try {
      tx = db.transaction(this.storeName, 'readwrite');
    } catch (e) {
      this.db = null; // closed under us: opened again at the retry
      return this.failed(e, t0);
    }
    const store = tx.objectStore(this.storeName);
    let newer = false, names = null, generation = 0;
    const get = store.get(this.folder);
    get.onsuccess = () => {
      const dir = get.result;
      generation = dir ? dir.generation || 0 : this.generation;
      if (dir && generation !== this.generation) {
        newer = true;
        tx.abort();
        return;
      }
      const files = this.localFiles();
      const now = new Date();
      names = Object.keys(files);
      for (const name of names) {
        store.put({ timestamp: now, mode: 33188, contents: files[name] }, this.folder + '/' + name);
      }
      for (const name of this.storedNames) {
        if (!(name in files)) store.delete(this.folder + '/' + name);
      }
      store.put(this.folderRecord(generation + 1), this.folder);
    };
    tx.oncomplete = () => {
      const ms = performance.now() - t0;
      const s = this.stats;
      if (s) {
        s.syncs += 1;
        s.lastMs = ms;
        s.maxMs = Math.max(s.maxMs, ms);
        s.totalMs += ms;
        s.times.push(ms);
        if (s.times.length > 1000) s.times.shift();
      }
      this.generation = generation + 1;
      this.storedNames = names;
      if (this.failuresInRow > 0) console.log('save: saving works again');
      this.failuresInRow = 0;
      this.running = false;
      this.askToKeep();
      if (this.again && this.state === 'saving') this.persist();
      else this.settle();
    };
    // A failed request aborts the transaction; onabort says why.
    tx.onerror = (event) => event.preventDefault();
    tx.onabort = () => {
      if (newer) {
        this.running = false;
        console.warn('save: another tab saved newer progress; this tab stops saving');
        this.supersede();
        return;
      }
      this.failed(tx.error || new Error('the write was aborted'), t0);
    };
  },

  failed(e, t0) {
    this.running = false;
    if (this.stats) this.stats.failures += 1;
    this.failuresInRow += 1;
    const delay = Math.min(this.retryMaxMs, this.retryFirstMs * Math.pow(2, this.failuresInRow - 1));
    console.warn('save: the game could not be saved (' + this.describe(e) + ', ' +
                 (performance.now() - t0).toFixed(0) + ' ms); trying again in ' + delay + ' ms');
    if (e && e.name === 'QuotaExceededError') this.tell('full');
    else if (this.failuresInRow >= this.failingAfter) this.tell('failing');
    if (this.state !== 'saving') return this.settle();
    this.retryTimer = setTimeout(() => {
      this.retryTimer = null;
      this.persist();
    }, delay);
  },

  // Once, at the first copy: storage the browser may evict under pressure (or, in Safari, after
  // days without a visit) is asked to be kept. Browsers answer without asking the player, or
  // (Firefox) ask once.
  askToKeep() {
    if (this.askedToKeep) return;
    this.askedToKeep = true;
    const storage = navigator.storage;
    if (!storage || !storage.persist) return;
    storage.persisted().then((kept) => kept || storage.persist()).then(
      (kept) => console.log('save: the browser ' + (kept ? 'keeps' : 'may evict') + ' the save'),
      (e) => console.warn('save: no answer on keeping the save: ' + this.describe(e)));
  },

  // Another tab plays now (it took the lock, or saved newer progress): this one writes nothing
  // more, and says so.
  supersede() {
    if (this.state === 'superseded') return;
    this.state = 'superseded';
    clearTimeout(this.retryTimer);
    this.retryTimer = null;
    this.again = false;
    if (this.db) this.db.close();
    this.db = null;
    NekoTabs.lost();
    this.settle();
  },

  // Called by the game once it runs.
  started() {
    if (this.state === 'superseded') NekoTabs.lost();
    this.passOn();
  },

  settle() {
    if (this.running || this.again || this.retryTimer) return;
    this.waiters.splice(0).forEach((w) => w());
  },

  // Resolves when no copy is running or due.
  idle() {
    if (!this.running && !this.again && !this.retryTimer) return Promise.resolve();
    return new Promise((resolve) => this.waiters.push(resolve));
  },

  // What the player is told about the save, once per run each: shown by the game over its
  // picture (WebHost), as soon as it runs. The numbers are WebNotice's.
  notices: { blocked: 0, private: 1, unreadable: 2, full: 3, failing: 4 },

  tell(kind) {
    if (this.told.has(kind)) return;
    this.told.add(kind);
    this.toTell.push(this.notices[kind]);
    this.passOn();
  },

  passOn() {
    if (!this.module.calledRun || !this.module._nw_tell) return;
    for (const n of this.toTell.splice(0)) this.module._nw_tell(n);
  },
};

export default NekoSave;
