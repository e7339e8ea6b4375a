// The page's way in for the tests and benchmarks, on only with "debug" in the page's address
// ("index.html?debug", or "#debug" where the address must stay the page's own, as the offline
// cache keeps it); a player's page has none of it. With it:
//   - window.nekoniwa holds the page's parts by name (page, canvas, audio, save, tabs, panels,
//     links, loading, transfer; module: the game module) and the readings below;
//   - the audio part logs what it starts (audio.log: 'music URL', 'effect URL'), the save part
//     counts its copies (save.stats);
//   - the game (hosts/web/WebMain.cpp) takes F5 as the reward video's switch, as the desktop
//     window does, and "video=off" in the address starts it with no reward video.
export function debugHooks(parts) {
  const query = new URLSearchParams(location.search);
  if (!query.has('debug') && location.hash !== '#debug') return null;
  parts.audio.log = [];
  parts.save.stats = { syncs: 0, failures: 0, lastMs: 0, maxMs: 0, totalMs: 0, times: [] };
  const m = parts.module;
  const hooks = {
    ...parts,
    videoOff: query.get('video') === 'off',

    // As the script runner prints them: the running scene, one node a line; the stored values.
    tree() {
      return m.UTF8ToString(m._nw_tree());
    },
    store() {
      return m.UTF8ToString(m._nw_store());
    },

    // Where on the page (client pixels) the n-th tappable node of a class is, or null.
    nodeAt(className, n) {
      const out = m._malloc(8 + className.length * 4 + 1);
      m.stringToUTF8(className, out + 8, className.length * 4 + 1);
      const found = m._nw_node_center(out + 8, n || 0, out);
      const x = m.HEAPF32[out >> 2], y = m.HEAPF32[(out >> 2) + 1];
      m._free(out);
      if (!found) return null;
      const r = parts.page.canvas.getBoundingClientRect();
      const [dw, dh] = parts.page.design;
      return [r.left + x / dw * r.width, r.top + (dh - y) / dh * r.height];
    },
  };
  window.nekoniwa = hooks;
  return hooks;
}
