// engine/backends/web/js/save.js on its own, under node, against small fakes of IndexedDB, the
// module's file system, the game module and the tab lock, with node's mocked timers: the
// schedule of retries, what the player is told and when, coalesced copies, and a newer
// generation stopping the tab.
//   node --test tests/web/save-module.test.mjs
import assert from 'node:assert/strict';
import { test, mock } from 'node:test';
import NekoTabs from '../../engine/backends/web/js/tabs.js';

const SAVE_JS = new URL('../../engine/backends/web/js/save.js', import.meta.url).href;
console.log = console.warn = () => {}; // the module's own lines
globalThis.navigator ??= {}; // node 20 has none; the module asks it to keep the storage

// A database of one object store whose copies complete or fail as `outcomes` says, in order
// ('ok', or the name of the error the transaction aborts with); once they run out, all complete.
function fakeDatabase(records, outcomes) {
  const db = {
    copies: 0,
    transaction() {
      const tx = { error: null, oncomplete: null, onerror: null, onabort: null };
      const ops = [];
      let aborted = false;
      const finish = () => queueMicrotask(() => {
        if (aborted) return;
        const outcome = ops.some((o) => o[0] === 'put') ? (outcomes.shift() || 'ok') : 'ok';
        if (ops.some((o) => o[0] === 'put')) db.copies += 1;
        if (outcome !== 'ok') {
          tx.error = { name: outcome, message: 'injected' };
          tx.onerror && tx.onerror({ preventDefault() {} });
          tx.onabort();
          return;
        }
        for (const [op, key, value] of ops) {
          if (op === 'put') records.set(key, value);
          else records.delete(key);
        }
        tx.oncomplete();
      });
      tx.abort = () => {
        aborted = true;
        queueMicrotask(() => tx.onabort());
      };
      tx.objectStore = () => ({
        get(key) {
          const request = {};
          queueMicrotask(() => {
            request.result = records.get(key);
            request.onsuccess();
            finish();
          });
          return request;
        },
        put(value, key) { ops.push(['put', key, value]); },
        delete(key) { ops.push(['delete', key]); },
      });
      return tx;
    },
    close() {},
  };
  return db;
}

// A fresh save.js, in the state of a tab that read its save (generation 1).
let loads = 0;
async function loadSave(outcomes) {
  const records = new Map([['/save', { generation: 1 }]]);
  const db = fakeDatabase(records, outcomes);
  const files = { 'save.db': new Uint8Array([1, 2, 3]) };
  const lost = [];
  const told = [];
  NekoTabs.lost = () => lost.push(1);
  const save = (await import(SAVE_JS + '?' + ++loads)).default;
  Object.assign(save, {
    state: 'saving', db, generation: 1, storedNames: ['save.db'],
    module: { calledRun: true, _nw_tell: (n) => told.push(n) },
    stats: { syncs: 0, failures: 0, lastMs: 0, maxMs: 0, totalMs: 0, times: [] },
    FS: {
      readdir: () => ['.', '..', ...Object.keys(files)],
      stat: () => ({ mode: 0o100644 }),
      isFile: () => true,
      readFile: (p) => files[p.slice('/save/'.length)],
    },
  });
  return { save, db, records, lost, told, files };
}

// Lets the fake's microtasks run, then moves the mocked clock on by `ms`.
async function after(ms) {
  for (let i = 0; i < 20; ++i) await Promise.resolve();
  mock.timers.tick(ms);
  for (let i = 0; i < 20; ++i) await Promise.resolve();
}

test('a failed copy is tried again after 0.25 s, doubling to at most 30 s, each one counted',
  async (t) => {
    mock.timers.enable({ apis: ['setTimeout'] });
    t.after(() => mock.timers.reset());
    const fails = Array(10).fill('UnknownError');
    const { save, db, records, told } = await loadSave(fails.slice());
    save.persist();
    const delays = [250, 500, 1000, 2000, 4000, 8000, 16000, 30000, 30000, 30000];
    for (const [i, delay] of delays.entries()) {
      await after(0);
      assert.equal(db.copies, i + 1);
      assert.equal(save.stats.failures, i + 1);
      await after(delay - 1);
      assert.equal(db.copies, i + 1, 'not before ' + delay + ' ms');
      await after(1);
    }
    await after(0);
    assert.equal(db.copies, 11);
    assert.equal(save.stats.syncs, 1);
    assert.equal(save.failuresInRow, 0);
    assert.equal(records.get('/save').generation, 2);
    assert.deepEqual(told, [save.notices.failing], 'told once, at the third failure in a row');
  });

test('a full store is told at once and once', async (t) => {
  mock.timers.enable({ apis: ['setTimeout'] });
  t.after(() => mock.timers.reset());
  const { save, told } = await loadSave(Array(4).fill('QuotaExceededError'));
  save.persist();
  for (const delay of [250, 500, 1000, 2000, 4000]) await after(delay);
  assert.equal(save.stats.syncs, 1);
  assert.deepEqual(told, [save.notices.full], 'not also as failing');
});

test('flushes during a copy make one more copy, of the latest files', async () => {
  const { save, db, records, files } = await loadSave([]);
  save.persist();
  files['save.db'] = new Uint8Array([4]);
  save.persist();
  files['save.db'] = new Uint8Array([5]);
  save.persist();
  await save.idle();
  assert.equal(db.copies, 2);
  assert.deepEqual(Array.from(records.get('/save/save.db').contents), [5]);
  assert.equal(records.get('/save').generation, 3);
  assert.equal(save.generation, 3);
});

test('a newer generation in the store stops the tab for good, writing nothing', async () => {
  const { save, db, records, lost } = await loadSave([]);
  records.set('/save', { generation: 7, owner: 'another tab' });
  save.persist();
  await save.idle();
  assert.equal(save.state, 'superseded');
  assert.deepEqual(lost, [1]);
  assert.equal(records.has('/save/save.db'), false);
  save.persist();
  await save.idle();
  assert.equal(db.copies, 0);
  assert.equal(records.get('/save').generation, 7);
});

test('a store emptied under the game is written again from this tab', async () => {
  const { save, records } = await loadSave([]);
  records.clear();
  save.persist();
  await save.idle();
  assert.equal(save.state, 'saving');
  assert.deepEqual(Array.from(records.get('/save/save.db').contents), [1, 2, 3]);
  assert.equal(records.get('/save').generation, 2);
});

test('without the test hooks\' counts a copy and its retry work the same', async (t) => {
  mock.timers.enable({ apis: ['setTimeout'] });
  t.after(() => mock.timers.reset());
  const { save, db, records } = await loadSave(['UnknownError']);
  save.stats = null;
  save.persist();
  await after(250);
  await after(0);
  assert.equal(db.copies, 2);
  assert.equal(save.failuresInRow, 0);
  assert.equal(records.get('/save').generation, 2);
});
