// Linked ahead of the module (--pre-js): the page's parts that the backends' EM_JS call (js/),
// by the names they call them, from what the page gives the module as Module.neko
// (hosts/web/page/boot.js). They are names inside the module's factory, not globals of the page.
var NekoAudio = Module.neko.audio;
var NekoCanvas = Module.neko.canvas;
var NekoLinks = Module.neko.links;
var NekoPanels = Module.neko.panels;
var NekoSave = Module.neko.save;
