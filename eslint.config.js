// eslint for the repository's JavaScript; ./scripts/check-format.sh runs it (--fix mends what it
// can). Each kind of file with what it runs in: the page's modules, its classic scripts (the
// service worker, the about page's transfer), the module's pre-js, and node's (the server, the
// tests, the benchmarks, whose functions run in the page too).
'use strict';
const js = require('@eslint/js');
const globals = require('globals');

module.exports = [
  { ignores: ['build*/', '**/node_modules/'] },
  js.configs.recommended,
  {
    rules: {
      'no-unused-vars': ['error', { caughtErrors: 'none' }],
      eqeqeq: ['error', 'always'],
      'no-var': 'error',
      'prefer-const': 'error',
    },
  },
  {
    files: ['engine/backends/web/js/*.js', 'hosts/web/js/*.js', 'hosts/web/page/*.js'],
    ignores: ['hosts/web/page/sw.js', 'hosts/web/page/save-transfer.js'],
    languageOptions: { sourceType: 'module', globals: globals.browser },
  },
  {
    files: ['hosts/web/page/save-transfer.js'],
    languageOptions: { sourceType: 'script', globals: globals.browser },
  },
  {
    files: ['hosts/web/page/sw.js'],
    languageOptions: { sourceType: 'script', globals: globals.serviceworker },
  },
  {
    // Linked into the module's factory, where Module is the module; what they name the C++ calls.
    files: ['**/page-parts.js'],
    languageOptions: { sourceType: 'script', globals: { Module: 'readonly' } },
    rules: { 'no-unused-vars': 'off', 'no-var': 'off' },
  },
  {
    files: ['eslint.config.js', 'hosts/web/serve.js', 'tests/**/*.js', 'bench/**/*.js'],
    languageOptions: { sourceType: 'commonjs', globals: globals.node },
  },
  {
    files: ['tests/**/*.mjs'],
    languageOptions: { sourceType: 'module', globals: globals.node },
  },
  {
    // What the tests and benchmarks run in the page: its globals and its test hooks (?debug).
    files: ['tests/web/**/*.js', 'bench/web/**/*.js'],
    languageOptions: { globals: { ...globals.browser, nekoniwa: 'readonly' } },
  },
  {
    // The peer pages of the benchmark: classic scripts; field-common.js makes the scene
    // (PeerField) that each page's field.js draws with the library it loads as a global.
    files: ['bench/web/peers/field-common.js', 'bench/web/peers/*/field.js'],
    languageOptions: { sourceType: 'script', globals: globals.browser },
  },
  {
    files: ['bench/web/peers/*/field.js'],
    languageOptions: { globals: { PeerField: 'readonly', PIXI: 'readonly', Phaser: 'readonly' } },
  },
];
