// The save's transfer on the about page (/mofutama/mail_and.html): the page runs in a frame
// of the game and calls the game's transfer (hosts/web/js/transfer.js), which the game puts on
// the frame's element (engine/backends/web/js/panels.js). A
// code or file read in is only checked and summed up; the progress is replaced once the player
// confirms.
'use strict';
(() => {
  const root = document.getElementById('nekoniwa-transfer');
  if (!root) return;
  const part = (name) => root.querySelector('[data-nt="' + name + '"]');
  const say = (text) => {
    part('message').textContent = text;
  };
  let game = null;
  try {
    game = (window.frameElement && window.frameElement.nekoniwa) || null;
  } catch (e) {
    game = null; // another origin's page: no way in
  }
  if (!game) return; // outside the game (a browser tab, the desktop's picture): nothing to move
  root.hidden = false;

  // The about page's own language: the English edition shows the English page.
  const english = document.documentElement.lang === 'en';
  const words = english ? {
    summary: (r) => 'Level ' + r.level + ', XP ' + r.experience + ', treasures found ' + r.items +
      (r.ending ? ' (ending seen)' : ''),
    cancelled: 'Cancelled. Your game stays as it is.',
    loaded: 'Loaded! The game starts again.',
  } : {
    summary: (r) => 'レベル ' + r.level + '、けいけんち ' + r.experience +
      '、みつけた たからもの ' + r.items + ' こ' + (r.ending ? '（エンディング みたよ）' : ''),
    cancelled: 'やめたよ。いまの きろくの ままだよ。',
    loaded: 'よみこんだよ。ゲームを はじめなおすね。',
  };

  let checkedText = null;
  const confirmBox = part('confirm');
  const hideConfirm = () => {
    confirmBox.hidden = true;
    checkedText = null;
  };

  part('show').addEventListener('click', () => {
    const code = game.exportCode();
    part('code').textContent = code || game.messages.starting;
  });
  part('download').addEventListener('click', () => {
    const text = game.fileText();
    if (!text) return say(game.messages.starting);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
    link.download = game.fileName;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  });

  const check = (text) => {
    hideConfirm();
    const r = game.check(text);
    if (!r.ok) return say(r.message);
    say('');
    checkedText = text;
    part('summary').textContent = words.summary(r);
    confirmBox.hidden = false;
  };
  part('check').addEventListener('click', () => check(part('input').value));
  part('file').addEventListener('change', async () => {
    const file = part('file').files[0];
    if (file) check(await file.text());
  });
  part('cancel').addEventListener('click', () => {
    hideConfirm();
    say(words.cancelled);
  });
  part('replace').addEventListener('click', async () => {
    if (checkedText === null) return;
    part('replace').disabled = true;
    const r = await game.import(checkedText);
    part('replace').disabled = false;
    if (!r.ok) return say(r.message);
    hideConfirm();
    say(words.loaded);
  });
})();
