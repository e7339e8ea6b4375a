// The saved game as a transfer code, for the about page: a same-origin page in a frame of the
// game calls it through its frame's element (window.frameElement.nekoniwa, which
// engine/backends/web/js/panels.js sets; hosts/web/page/save-transfer.js is its part of the
// page). The code and its checks are the game's (game/app/SaveTransferCode.h, through
// hosts/web/WebMain.cpp); nothing is replaced until import() is called, which the page does only
// once the player has confirmed what the code holds.
import NekoSave from './save.js'; // as the site lays the page's modules out (make_web_assets.py)

const NekoTransfer = {
  module: null, // the game module (nekoniwa.js), given by the page
  fileName: 'nekoniwa-save.txt',
  // Why a code cannot be read, in the game's voice, in each edition.
  words: {
    ja: {
      empty: 'コードを いれてね。',
      foreign: 'ねこにわの コードでは ないみたい。',
      newer: 'もっと あたらしい ねこにわの コードみたい。ページを よみこみなおしてから ためしてね。',
      damaged: 'コードが どこか ちがうみたい。もじを たしかめてね。',
      unavailable: 'この タブでは きろくを ほぞんできないので、よみこめないよ。',
      starting: 'ゲームが はじまるまで まってね。',
    },
    en: {
      empty: 'Please type in a code.',
      foreign: "That doesn't look like a nekoniwa code.",
      newer: 'That code is from a newer nekoniwa. Reload the page, then try again.',
      damaged: 'Something in that code is not right. Please check the letters.',
      unavailable: "This tab can't save, so it can't load a code.",
      starting: 'Please wait for the game to start.',
    },
  },
  // The page's edition: boot.js sets the page's language to English for the English one.
  get messages() {
    return this.words[document.documentElement.lang === 'en' ? 'en' : 'ja'];
  },

  gameRuns: false,

  started() {
    this.gameRuns = true;
  },

  running() {
    return this.gameRuns && NekoSave.state === 'saving';
  },

  call(fn, text) {
    const bytes = text.length * 4 + 1;
    const at = this.module._malloc(bytes);
    this.module.stringToUTF8(text, at, bytes);
    try {
      return fn(at);
    } finally {
      this.module._free(at);
    }
  },

  // The code of the progress as it is now, and the text of its file; null before the game runs.
  exportCode() {
    return this.gameRuns ? this.module.UTF8ToString(this.module._nw_export_code()) : null;
  },
  fileText() {
    return this.gameRuns ? this.module.UTF8ToString(this.module._nw_export_file_text()) : null;
  },

  // What a code (or a file's text) holds: {ok: true, level, experience, items, ending}, or
  // {ok: false, error, message}. Changes nothing.
  check(text) {
    if (!this.gameRuns) return this.refusal('starting');
    const m = this.module;
    const r = JSON.parse(m.UTF8ToString(this.call(m._nw_check_code, String(text))));
    return r.error ? this.refusal(r.error) : Object.assign({ ok: true }, r);
  },

  refusal(error) {
    return { ok: false, error, message: this.messages[error] };
  },

  // Replaces the progress with the code's. Resolves with check()'s refusal, or, once the code's
  // progress is in IndexedDB, with {ok: true} and the page (the game and its frames) reloads.
  async import(text) {
    const checked = this.check(text);
    if (!checked.ok) return checked;
    if (!this.running()) return this.refusal('unavailable');
    if (!this.call(this.module._nw_import_code, String(text))) return this.refusal('damaged');
    await NekoSave.idle();
    if (NekoSave.state !== 'saving') return this.refusal('unavailable');
    console.log('transfer: the imported save is kept; reloading');
    setTimeout(() => location.reload(), 0);
    return { ok: true };
  },
};

export default NekoTransfer;
