// The page side of engine::WebAudio. One AudioContext, made and resumed by unlock(), which the
// host calls on the first touch or key: a browser plays no sound before one, and making a
// context costs the page's start tens of milliseconds on a slow phone. Until then music is
// remembered and started on unlock, looped effects too (a rain that began before the first
// touch is still heard), and one-shot effects are dropped; sound files are fetched, and decoded
// once the context is there. Preloads wait until release() (the page's: the scene shown is
// whole), so that they do not hold up its pictures. A music track that was not preloaded is
// decoded when it starts and dropped when another one does, so that at most the tracks asked for
// ahead stay decoded. A stopped or replaced track fades out over MUSIC_FADE_OUT seconds (the
// new one starts at once); a paused one stops at once.
const NekoAudio = {
  MUSIC_FADE_OUT: 0.4,
  Context: null, // the browser's AudioContext, or null without Web Audio
  ctx: null, // made by the first unlock()
  opened: null, // resolves with ctx once it is made
  open: null, // resolves `opened`
  volumes: { music: 1, effects: 1 }, // as set before the context was made
  unlocked: false,
  resumeWatch: null, // the timer that tells of a resume() not settled after a second
  buffers: new Map(), // url -> Promise of AudioBuffer (null when it cannot be decoded)
  preloaded: new Set(), // music urls kept decoded
  lastTrack: null, // the url of the last music started
  held: [], // preloads asked for before release()
  released: false,
  musicGain: null,
  effectsGain: null,
  music: null, // {url, loop, source, fade, startedAt, offset, paused}
  effects: new Map(), // id -> {source, gain} (or {pending} before unlock)
  log: null, // what was started, when the page's test hooks keep it: 'music URL', 'effect URL'

  init() {
    this.Context = window.AudioContext || window.webkitAudioContext || null;
    if (!this.Context) {
      console.warn('audio: no Web Audio in this browser; the game is silent');
      return;
    }
    this.opened = new Promise((resolve) => (this.open = resolve));
  },

  makeContext() {
    this.ctx = new this.Context();
    this.musicGain = this.ctx.createGain();
    this.musicGain.gain.value = this.volumes.music;
    this.musicGain.connect(this.ctx.destination);
    this.effectsGain = this.ctx.createGain();
    this.effectsGain.gain.value = this.volumes.effects;
    this.effectsGain.connect(this.ctx.destination);
    this.open(this.ctx);
  },

  // Called on every touch and key until the sound is let play (a touch's press is not yet a
  // gesture for some browsers, its release is; a browser may also run the context before any
  // gesture, as Firefox does after a reload of a page the player had touched). A browser
  // without an audio output may never settle resume(): that is said, once a second at most,
  // and the next gesture asks again.
  unlock() {
    if (!this.Context || this.unlocked) return;
    if (!this.ctx) this.makeContext();
    const resumed = this.ctx.resume();
    if (!this.resumeWatch) {
      let settled = false;
      resumed.then(() => (settled = true), () => (settled = true));
      this.resumeWatch = setTimeout(() => {
        this.resumeWatch = null;
        if (!settled) {
          console.warn('audio: the browser did not start the sound within a second ' +
                       '(no audio output?); trying again on the next touch');
        }
      }, 1000);
    }
    resumed.then(() => {
      if (this.unlocked || this.ctx.state !== 'running') return;
      this.unlocked = true;
      console.log('audio: unlocked by the first touch');
      if (this.music && !this.music.source && !this.music.paused) this.startMusic(this.music, 0);
      this.effects.forEach((e, id) => {
        if (e.pending) this.startEffect(id, e.pending);
      });
    }, () => {});
  },

  buffer(url) {
    let b = this.buffers.get(url);
    if (!b) {
      b = fetch(url)
        .then((r) => {
          if (!r.ok) throw new Error('HTTP ' + r.status);
          return r.arrayBuffer();
        })
        .then(async (data) => (await this.opened).decodeAudioData(data))
        .catch((e) => {
          console.warn('audio: ' + url + ' cannot be played: ' + e);
          return null;
        });
      this.buffers.set(url, b);
    }
    return b;
  },

  preload(url) {
    if (!this.Context) return;
    this.preloaded.add(url);
    if (this.released) this.buffer(url);
    else this.held.push(url);
  },

  release() {
    this.released = true;
    this.held.splice(0).forEach((url) => this.buffer(url));
  },

  playMusic(url, loop) {
    if (!this.Context) return;
    const last = this.lastTrack;
    if (last && last !== url && !this.preloaded.has(last)) this.buffers.delete(last);
    this.lastTrack = url;
    this.stopMusic(false);
    this.music = { url, loop, source: null, startedAt: 0, offset: 0, paused: false };
    if (this.unlocked) this.startMusic(this.music, 0);
  },

  startMusic(m, offset) {
    this.buffer(m.url).then((buf) => {
      if (!buf || this.music !== m || m.paused || m.source) return;
      const s = this.ctx.createBufferSource();
      s.buffer = buf;
      s.loop = m.loop;
      // Each track has its own gain, which its fade-out lowers.
      const fade = this.ctx.createGain();
      s.connect(fade);
      fade.connect(this.musicGain);
      s.onended = () => {
        fade.disconnect();
        if (m.source === s && !m.loop) m.source = null;
      };
      m.source = s;
      m.fade = fade;
      m.offset = offset % buf.duration;
      m.startedAt = this.ctx.currentTime - m.offset;
      s.start(0, m.offset);
      if (this.log) this.log.push('music ' + m.url);
      console.log('audio: music ' + m.url + (m.loop ? ' looped' : ''));
    });
  },

  stopMusic(release) {
    const m = this.music;
    this.music = null;
    if (m && m.source) {
      const end = this.ctx.currentTime + this.MUSIC_FADE_OUT;
      m.fade.gain.setValueAtTime(1, this.ctx.currentTime);
      m.fade.gain.linearRampToValueAtTime(0, end);
      m.source.stop(end);
    }
    if (m && release) {
      this.buffers.delete(m.url);
      this.preloaded.delete(m.url);
    }
  },

  pauseMusic() {
    const m = this.music;
    if (!m || m.paused) return;
    m.paused = true;
    if (m.source) {
      m.offset = this.ctx.currentTime - m.startedAt;
      const s = m.source;
      m.source = null;
      s.stop();
    }
  },

  resumeMusic() {
    const m = this.music;
    if (!m || !m.paused) return;
    m.paused = false;
    if (this.unlocked) this.startMusic(m, m.offset);
  },

  setMusicVolume(v) {
    this.volumes.music = v;
    if (this.musicGain) this.musicGain.gain.value = v;
  },

  playEffect(id, url, loop, pitch, pan, gain) {
    if (!this.Context) return;
    const p = { url, loop, pitch, pan, gain };
    if (this.unlocked) this.startEffect(id, p);
    else if (loop) this.effects.set(id, { pending: p });
  },

  startEffect(id, p) {
    const e = { source: null };
    this.effects.set(id, e);
    this.buffer(p.url).then((buf) => {
      if (!buf || this.effects.get(id) !== e) return;
      const s = this.ctx.createBufferSource();
      s.buffer = buf;
      s.loop = p.loop;
      s.playbackRate.value = p.pitch;
      const g = this.ctx.createGain();
      g.gain.value = p.gain;
      let out = g;
      if (this.ctx.createStereoPanner) {
        const pan = this.ctx.createStereoPanner();
        pan.pan.value = p.pan;
        g.connect(pan);
        out = pan;
      }
      out.connect(this.effectsGain);
      s.connect(g);
      s.onended = () => {
        if (this.effects.get(id) === e) this.effects.delete(id);
      };
      e.source = s;
      s.start();
      if (this.log) this.log.push('effect ' + p.url);
    });
  },

  stopEffect(id) {
    const e = this.effects.get(id);
    if (!e) return;
    this.effects.delete(id);
    if (e.source) e.source.stop();
  },

  setEffectsVolume(v) {
    this.volumes.effects = v;
    if (this.effectsGain) this.effectsGain.gain.value = v;
  },
};

export default NekoAudio;
