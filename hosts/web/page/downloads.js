// The page's first module, which imports nothing: as soon as it arrives it starts the downloads
// the game's first frame waits for (the module's wasm and script, core.json, the edition's core
// file and the fonts its first scene may show), while boot.js and its modules are still on their
// way. Each is fetched once, by fetch() or import() (no preload: an engine that does not match a
// preload with the fetch downloads the file twice); loading.js takes the responses over and
// counts their bytes.

// The edition: "?lang=en" or "?lang=ja" in the address, else the first of the browser's
// languages that is English or Japanese, else Japanese (as engine::languageOfPreferences).
export function nekoLanguage(search, languages) {
  const asked = new URLSearchParams(search).get('lang');
  if (asked === 'en' || asked === 'ja') return asked;
  for (const tag of languages || []) {
    const primary = String(tag).toLowerCase().split(/[-_.@]/)[0];
    if (primary === 'en' || primary === 'ja') return primary;
  }
  return 'ja';
}

export const language = nekoLanguage(location.search, navigator.languages);

// The game's font names and the web font files that stand for them (engine::WebFonts), in
// each edition: the English one sets all its text in its Latin face.
export const editionFaces = {
  ja: { '': 'regular', 'HiraKakuProN-W6': 'bold', 'NIS-WKL7.ttc': 'soft' },
  en: { '': 'latin', 'Quicksand-Bold.ttf': 'latin' },
};

// The faces no first scene shows, fetched once the game is on screen (boot.js): the reward
// video's seconds (the regular face) and the note of a video that cannot play (the soft one)
// come only after a touch. The bold face and the Latin one set the story and the save's notices,
// which a first scene may show.
const LATER_FACES = ['regular', 'soft'];
const editionFonts = [...new Set(Object.values(editionFaces[language]))];
export const firstFonts = editionFonts.filter((f) => !LATER_FACES.includes(f));
export const laterFonts = editionFonts.filter((f) => LATER_FACES.includes(f));

const started = new Map();
for (const url of ['nekoniwa.wasm', 'core.json', 'core-' + language + '.json']
  .concat(firstFonts.map((f) => 'fonts/' + f + '.woff2'))) {
  const response = fetch(url);
  response.catch(() => {}); // a failure is said by the one who takes it
  started.set(url, response);
}

// The module's script: its factory, started by boot.js with the page's parts.
export const game = import('./nekoniwa.js');
game.catch(() => {});

// The response of `url`: the download started here (taken once), or a new one.
export function download(url) {
  const response = started.get(url);
  started.delete(url);
  return response || fetch(url);
}
