// One tab at a time plays the game (and writes its save). The playing tab holds the Web Lock
// "nekoniwa-play"; where there are no Web Locks, tabs ask each other over a BroadcastChannel.
// A second tab waits: it says that the game is open in another tab and offers to play here
// instead, which takes the lock from the first tab (steal), and the first tab stops writing and
// says so; it starts by itself if the first tab closes. The generation stored with the save (save.js) keeps an older
// tab from writing over newer progress even where neither way exists.
const NekoTabs = {
  module: null, // the game module (nekoniwa.js), given by the page
  name: 'nekoniwa-play',
  // Set by a tab that took over and reloads: it takes the lock at once.
  takeOverKey: 'nekoniwa-take-over',
  askMs: 300, // how long a tab without Web Locks waits for a playing tab to answer
  held: false,
  channel: null,
  screen: null,

  // Resolves once this tab may play. `onStolen` runs when another tab takes the game over.
  acquire(onStolen) {
    this.onStolen = onStolen;
    let takeOver = false;
    try {
      takeOver = sessionStorage.getItem(this.takeOverKey) === '1';
      sessionStorage.removeItem(this.takeOverKey);
    } catch (e) {
      // no session storage: ask as usual
    }
    if (navigator.locks) return this.lock(takeOver);
    if (typeof BroadcastChannel !== 'undefined') return this.ask(takeOver);
    return Promise.resolve();
  },

  // A page just closed or reloaded may still hold the lock for a while (Firefox lets a closed
  // tab's go only after seconds). The tab waits for it, says after a moment that another tab
  // plays, and still starts by itself once the lock comes free, unless the player took it first.
  busyAfterMs: 1000,

  lock(steal) {
    return new Promise((resolve) => {
      const waiting = steal ? null : new AbortController();
      const busy = steal ? null : setTimeout(() => this.showBusy(false, () => {
        waiting.abort();
        this.lock(true).then(resolve);
      }), this.busyAfterMs);
      navigator.locks.request(this.name, steal ? { steal: true } : { signal: waiting.signal },
        () => {
          clearTimeout(busy);
          this.hideBusy();
          this.held = true;
          console.log('tabs: this tab plays');
          resolve();
          return new Promise(() => {}); // held for the tab's life
        }).catch((e) => {
        // AbortError: another tab took the lock, or this one stopped waiting for it.
        if (!this.held) return;
        this.held = false;
        console.warn('tabs: another tab took the game over (' + e.name + ')');
        this.onStolen();
      });
    });
  },

  ask(takeOver) {
    const channel = new BroadcastChannel(this.name);
    this.channel = channel;
    channel.onmessage = (e) => {
      if (!this.held) return;
      if (e.data === 'who') channel.postMessage('here');
      if (e.data === 'mine') {
        this.held = false;
        console.warn('tabs: another tab took the game over');
        this.onStolen();
      }
    };
    const play = (resolve) => {
      channel.postMessage('mine');
      this.held = true;
      console.log('tabs: this tab plays');
      resolve();
    };
    return new Promise((resolve) => {
      if (takeOver) return play(resolve);
      let answered = false;
      const listen = (e) => {
        if (e.data === 'here') answered = true;
      };
      channel.addEventListener('message', listen);
      channel.postMessage('who');
      setTimeout(() => {
        channel.removeEventListener('message', listen);
        if (!answered) return play(resolve);
        this.showBusy(false, () => play(resolve));
      }, this.askMs);
    });
  },

  // This tab no longer plays: the game stops, and the page says why.
  lost() {
    if (this.module.calledRun && this.module._nw_stop_playing) this.module._nw_stop_playing();
    this.showBusy(true, () => {
      try {
        sessionStorage.setItem(this.takeOverKey, '1');
      } catch (e) {
        // without it the reloaded tab asks again
      }
      location.reload();
    });
  },

  // The message over the page, in the game's voice, and its button.
  showBusy(wasPlaying, onPlayHere) {
    this.hideBusy();
    const screen = document.createElement('div');
    screen.id = 'nekoniwa-tabs';
    const card = document.createElement('div');
    const text = document.createElement('p');
    // The page sets its language to English for the English edition (boot.js).
    const english = document.documentElement.lang === 'en';
    if (english) {
      text.textContent = wasPlaying
        ? 'You went on playing in another tab. This tab won\'t save anymore.'
        : 'nekoniwa is open in another tab. If you play here, the other tab won\'t save anymore.';
    } else {
      text.textContent = wasPlaying
        ? 'ほかの タブで つづきを あそびはじめたよ。この タブでは もう ほぞんしないよ。'
        : 'ねこにわは ほかの タブで ひらいているよ。ここで あそぶと、ほかの タブでは ほぞんしなくなるよ。';
    }
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = english ? 'Play in this tab' : 'この タブで あそぶ';
    button.addEventListener('click', () => {
      this.hideBusy();
      onPlayHere();
    });
    card.append(text, button);
    screen.append(card);
    // The page's style sheet is the game's own; these set through the CSS object model stay
    // within a Content-Security-Policy without 'unsafe-inline'.
    Object.assign(screen.style, {
      position: 'fixed', inset: '0', display: 'flex', alignItems: 'center',
      justifyContent: 'center', background: 'rgba(0, 0, 0, 0.8)', zIndex: '10',
    });
    Object.assign(card.style, {
      maxWidth: '20em', margin: '1em', padding: '1.5em', borderRadius: '1em',
      border: '0.3em solid #5a4636', background: '#fff9ec', color: '#6b4e32',
      font: '17px/1.6 nekoniwa-bold, sans-serif', textAlign: 'center',
    });
    Object.assign(button.style, {
      marginTop: '0.8em', padding: '0.6em 1.4em', border: '0.15em solid #5a4636',
      borderRadius: '2em', background: '#e08a3c', color: '#fff', font: 'inherit',
    });
    document.body.append(screen);
    this.screen = screen;
  },

  hideBusy() {
    if (this.screen) this.screen.remove();
    this.screen = null;
  },
};

export default NekoTabs;
