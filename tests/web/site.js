// The site for the end-to-end tests: hosts/web/serve.js on a free loopback port, reached
// through a gate that can cut the network: offline, every connection, open or new, is closed at
// once, which every browser engine sees as a lost network, without an engine's own offline
// switch. It counts the files it sends whole (HTTP 200) by path, to find one downloaded twice.
'use strict';
const net = require('net');
const { serve } = require('../../hosts/web/serve.js');

function listen(server) {
  return new Promise((resolve) =>
    server.listen(0, '127.0.0.1', () => resolve(server.address().port)));
}

async function startSite(site) {
  const server = await new Promise((resolve) => serve(site, '127.0.0.1', 0, resolve));
  const sent = new Map();
  server.on('request', (req, res) => res.on('finish', () => {
    if (res.statusCode !== 200 || req.method !== 'GET') return;
    const at = new URL(req.url, 'http://x').pathname;
    sent.set(at, (sent.get(at) || 0) + 1);
  }));
  const open = new Set();
  let offline = false;
  const gate = net.createServer((client) => {
    if (offline) {
      client.destroy();
      return;
    }
    const upstream = net.connect(server.address().port, '127.0.0.1');
    const pair = [client, upstream];
    open.add(pair);
    const end = () => {
      open.delete(pair);
      client.destroy();
      upstream.destroy();
    };
    client.on('error', end).on('close', end);
    upstream.on('error', end).on('close', end);
    client.pipe(upstream).pipe(client);
  });
  const port = await listen(gate);
  return {
    url: 'http://127.0.0.1:' + port + '/',
    // The paths sent whole more than once, with how often.
    sentTwice: () => [...sent.entries()].filter(([, n]) => n > 1),
    setOffline(on) {
      offline = on;
      if (on) for (const [client] of [...open]) client.destroy();
    },
    close() {
      for (const [client] of [...open]) client.destroy();
      gate.close();
      server.close();
    },
  };
}

module.exports = { startSite };
