// Linked ahead of the module (--pre-js): the page's parts that WebMain.cpp's EM_JS call, from
// what the page gives the module as Module.neko (page/boot.js): names inside the module's
// factory, not globals of the page. NekoDebug: the tests' hooks (page/debug.js), or null.
var NekoPage = Module.neko.page;
var NekoTransfer = Module.neko.transfer;
var NekoDebug = Module.neko.debug;
