// The page in a real browser: the system's Chromium, headless, driven through
// the DevTools protocol with real mouse and key events.
//   node page_test.mjs SITE_DIR
// Prints one line per step and the idle figures; exits 1 on the first failure.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

import {decodepng} from './png.mjs';
import {servesite} from './siteserver.mjs';
import {loadfont, showstext} from './text.mjs';

const SITE = path.resolve(process.argv[2] || 'build-web/site');
const FONT = loadfont(new URL('../../src/platform/adapter/font8x8.cpp', import.meta.url));
const BROWSER = process.env.CHROMIUM || '/usr/bin/chromium';
const IDLE_SETTLE_MS = 3000;
const IDLE_WINDOW_MS = 10000;
const EDITOR_IDLE_MS = 5000;
const STOREFAILMS = 15000; // the page gives storing up after 5 s

const BLACK = [0, 0, 0];
const BLUE = [0, 0, 170];
const WHITE = [255, 255, 255];
const YELLOW = [255, 255, 85]; // the Main Menu's items
const LIGHTGREEN = [85, 255, 85]; // messages
const MESSAGELINE = [185, 199];
const MENU = [226, 2];
const GREEN = [0, 170, 0];
const YES = [130, 104]; // in the Yes of a question in the middle of the screen
const MAPMENU = [2, 180]; // the Map Menu's items, below the map
const OVERVIEW = [16, 16]; // the overview's corner: one pixel a map cell
const BIGMAP = [40, 30];

// Screen pixel of tile pixel (2, 3), where the dot is, in map view cell (c, r).
function mapdot(c, r) {
  return [c * 16 + 2, r * 16 + 3];
}

// The Edit Tile's cell of tile pixel (x, y), with cells of 4 screen pixels
// (8 with 8-pixel tiles), from (124, 0).
function editcell(x, y, cell = 4) {
  return [124 + x * cell + cell / 2, y * cell + cell / 2];
}

// The byte of tile t's pixel (x, y) in a data file of 16-pixel tiles: the
// 16-byte header, the 15-byte tiles header, then the tiles.
function tilebyte(t, x, y, size = 16) {
  return 16 + 15 + t * size * size + y * size + x;
}

// The map section of a data file with all three sections: after the
// 16-byte header, "TILES" with width, height and count (3 characters each)
// and "*", then the tiles; then "MAP" with columns and rows (4 each), "*"
// and the cells.
function mapsection(file) {
  const number = (at, size) => Number(file.toString('latin1', at, at + size).trim());
  assert.equal(file.toString('latin1', 16, 21), 'TILES');
  const tiles = number(21, 3) * number(24, 3) * number(27, 3);
  const at = 16 + 15 + tiles;
  assert.equal(file.toString('latin1', at, at + 3), 'MAP');
  assert.equal(file.toString('latin1', at + 11, at + 12), '*');
  const cols = number(at + 3, 4), rows = number(at + 7, 4);
  return {cols, rows, cells: file.subarray(at + 12, at + 12 + cols * rows)};
}

function step(text) {
  console.log('ok - ' + text);
}

function sleep(ms) {
  return new Promise(resolve => setTimeout(resolve, ms));
}

async function until(what, condition, timeout = 10000) {
  const end = Date.now() + timeout;
  for (;;) {
    const result = await condition();
    if (result) return result;
    if (Date.now() > end) throw new Error('timed out waiting for ' + what);
    await sleep(50);
  }
}

// Counts the timer and animation-frame callbacks that run in the page.
function countcallbacks() {
  window.callbacksrun = 0;
  for (const name of ['setTimeout', 'setInterval', 'requestAnimationFrame']) {
    const original = window[name];
    window[name] = function(callback, ...rest) {
      const counted = function(...args) {
        window.callbacksrun++;
        return callback.apply(this, args);
      };
      return original.call(window, typeof callback === 'function' ? counted : callback, ...rest);
    };
  }
}

// After the page has settled, how much work its main thread does in the
// next milliseconds without input: the DevTools protocol's figures, and the
// timer and animation-frame callbacks, of which there must be none.
async function idle(page, milliseconds, what) {
  await sleep(IDLE_SETTLE_MS);
  const before = await page.metrics();
  const callsbefore = await page.evaluate(() => window.callbacksrun);
  await sleep(milliseconds);
  const after = await page.metrics();
  const calls = (await page.evaluate(() => window.callbacksrun)) - callsbefore;
  const ms = key => ((after[key] - before[key]) * 1000).toFixed(2);
  console.log('# idle ' + milliseconds / 1000 + ' s ' + what + ': TaskDuration ' + ms('TaskDuration') +
              ' ms, ScriptDuration ' + ms('ScriptDuration') + ' ms, timer and frame callbacks ' + calls);
  assert.equal(calls, 0, 'no timer or frame callback while idle ' + what);
}

// The sizes of the page's program files, as served and compressed.
function filesizes() {
  const sizes = ['mosarix.js', 'mosarix.wasm', 'page.js'].map(name => {
    const data = fs.readFileSync(path.join(SITE, name));
    return name + ' ' + data.length + ' bytes (gzip ' + zlib.gzipSync(data, {level: 9}).length + ')';
  });
  console.log('# page files: ' + sizes.join(', '));
}

class Screen {
  constructor(page) {
    this.page = page;
  }

  async box() {
    return this.page.$eval('#screen', canvas => {
      const r = canvas.getBoundingClientRect();
      const stage = canvas.parentElement.getBoundingClientRect();
      return {left: r.left, top: r.top, width: r.width, height: r.height,
              stagewidth: stage.width, stageheight: stage.height, stageleft: stage.left,
              stagetop: stage.top, scale: Number(canvas.dataset.scale)};
    });
  }

  // The page point at the centre of screen pixel (x, y).
  async point(x, y) {
    const b = await this.box();
    return [b.left + (x + 0.5) * b.width / 320, b.top + (y + 0.5) * b.height / 200];
  }

  async move(x, y) {
    const [px, py] = await this.point(x, y);
    await this.page.mouse.move(px, py, {steps: 4});
  }

  async click(button, x, y) {
    await this.move(x, y);
    await this.page.mouse.down({button});
    await sleep(30);
    await this.page.mouse.up({button});
  }

  // The canvas as shown, and each screen pixel read at its centre.
  async shot() {
    const element = await this.page.$('#screen');
    const image = decodepng(Buffer.from(await element.screenshot({type: 'png'})));
    return {
      image,
      at(x, y) {
        const sx = image.width / 320, sy = image.height / 200;
        return image.rgb(Math.floor((x + 0.5) * sx), Math.floor((y + 0.5) * sy));
      },
    };
  }

  // Whether the message line shows text.
  async says(text) {
    const s = await this.shot();
    return showstext(FONT, s.at, text, LIGHTGREEN, BLUE, MESSAGELINE[0], MESSAGELINE[1]);
  }

  async shows(x, y, colour) {
    const s = await this.shot();
    return JSON.stringify(s.at(x, y)) === JSON.stringify(colour);
  }
}

async function waitstate(page, state) {
  await page.waitForFunction(s => document.body.dataset.state === s, {timeout: 20000}, state);
}

async function waitstored(page, name) {
  await page.waitForFunction(n => document.body.dataset.folder === 'stored' &&
                                  document.querySelector('#files li[data-name="' + n + '"]'),
                             {timeout: 10000}, name);
}

async function download(page, downloads, name) {
  const target = path.join(downloads, name);
  fs.rmSync(target, {force: true});
  await page.click('#files li[data-name="' + name + '"] button');
  await until('the download of ' + name, () => fs.existsSync(target) && fs.statSync(target).size > 0);
  await sleep(200);
  return fs.readFileSync(target);
}

// A 256-colour PCX picture, width x height, pixel (x, y) of colour
// (x + y) % 16, the palette's colour i grey 16 i.
function pcxpicture(width, height) {
  const header = Buffer.alloc(128);
  header.writeUInt8(10, 0);
  header.writeUInt8(5, 1);
  header.writeUInt8(1, 2);
  header.writeUInt8(8, 3);
  header.writeUInt16LE(width - 1, 8);
  header.writeUInt16LE(height - 1, 10);
  header.writeUInt16LE(72, 12);
  header.writeUInt16LE(72, 14);
  header.writeUInt8(1, 65);
  header.writeUInt16LE(width, 66);
  header.writeUInt16LE(1, 68);
  const pixels = [];
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x) pixels.push((x + y) % 16);
  const palette = Buffer.alloc(769);
  palette[0] = 12;
  for (let i = 0; i < 256; ++i) palette.fill(Math.min(255, 16 * i), 1 + 3 * i, 4 + 3 * i);
  return Buffer.concat([header, Buffer.from(pixels), palette]);
}

// Files dropped on an element of the page, as the browser gives them.
async function dropfiles(page, selector, files) {
  await page.evaluate((selector, files) => {
    const transfer = new DataTransfer();
    for (const [name, bytes] of files)
      transfer.items.add(new File([new Uint8Array(bytes)], name));
    const target = document.querySelector(selector);
    for (const type of ['dragenter', 'dragover', 'drop'])
      target.dispatchEvent(new DragEvent(type, {dataTransfer: transfer, bubbles: true, cancelable: true}));
  }, selector, files.map(([name, data]) => [name, Array.from(data)]));
}

// Waits for the page's title to be the window's title the program gives.
async function pagetitle(page, want) {
  await until('the title "' + want + '"', async () => (await page.title()) === want);
}

async function livetext(page) {
  return page.$eval('#said', p => p.textContent);
}

// f s, with the overwrite question answered where it comes.
async function save(page, screen) {
  await page.keyboard.press('f');
  await page.keyboard.press('s');
  await until('the save', async () => {
    if (await screen.shows(...YES, GREEN)) await page.keyboard.press('y');
    return (await livetext(page)) === 'save completed';
  });
}

// Reloads the page and waits until the new one runs the program; a
// leave-page question is answered with answer.
async function reload(page, answer) {
  let asked = false;
  const handler = dialog => {
    if (dialog.type() !== 'beforeunload') return;
    asked = true;
    if (answer) dialog.accept();
    else dialog.dismiss();
  };
  page.on('dialog', handler);
  await page.evaluate(() => { window.samepage = true; });
  await page.evaluate(() => { setTimeout(() => location.reload(), 0); });
  if (answer === false) {
    await until('the leave-page question', () => asked);
    await sleep(300);
  } else {
    await page.waitForFunction(() => !window.samepage && document.body.dataset.state === 'running',
                               {timeout: 20000, polling: 100});
  }
  page.off('dialog', handler);
  return asked;
}

// f s, with the overwrite question answered where it comes, until the
// message line reads report.
async function savereport(page, screen, report) {
  await page.keyboard.press('f');
  await page.keyboard.press('s');
  let last = '', answered = false;
  await until('the report ' + report, async () => {
    if (!answered && await screen.shows(...YES, GREEN)) {
      answered = true;
      await page.keyboard.press('y');
    }
    last = await livetext(page);
    return last === report;
  }, STOREFAILMS).catch(error => {
    throw new Error(error.message + ', the message line: ' + JSON.stringify(last));
  });
}

// Storage that cannot take the folder: refused by a quota far below what
// the folder needs (Chromium takes the override only before the origin's
// first use), or never answering, as a nearly full storage does for
// minutes. Each save is reported as failed, the document stays modified
// and the program goes on; once storage takes it, nothing was lost.
async function storagefailures(browser, url, downloads) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.on('pageerror', error => pageerrors.push(String(error.stack || error)));
  const screen = new Screen(page);
  const origin = url.replace(/\/$/, '');
  const cdp = await page.createCDPSession();
  await cdp.send('Storage.overrideQuotaForOrigin', {origin, quotaSize: 2000});
  await page.goto(url);
  await waitstate(page, 'running');
  await until('the title box', () => screen.shows(160, 100, BLUE));
  await page.keyboard.press('x');
  await until('the editor', () => screen.shows(...MENU, YELLOW));
  const storages = {
    refused: [async () => {}, () => cdp.send('Storage.overrideQuotaForOrigin', {origin})],
    'never answering': [() => page.evaluate(() => {
      // A write transaction that takes its records and never completes.
      window.realtransaction = IDBDatabase.prototype.transaction;
      IDBDatabase.prototype.transaction = function(names, mode) {
        if (mode !== 'readwrite') return window.realtransaction.apply(this, arguments);
        const request = {};
        return {objectStore: () => ({put: () => request, delete: () => request}), commit() {}};
      };
    }), () => page.evaluate(() => { IDBDatabase.prototype.transaction = window.realtransaction; })],
  };
  let row = 3;
  for (const [storage, [fail, mend]] of Object.entries(storages)) {
    await fail();
    await screen.click('right', ...editcell(2, row));
    await until('the dot of row ' + row, () => screen.shows(...editcell(2, row), WHITE));
    await savereport(page, screen, 'error during save');
    assert.equal(await page.evaluate(() => document.body.dataset.folder), 'unstored');
    assert.match(await page.$eval('#status', s => s.textContent), /could not be stored/);
    // Still modified: leaving asks first.
    assert.equal(await reload(page, false), true, 'asked before leaving');
    // The program goes on: another dot, and F1's help.
    await screen.click('right', ...editcell(3, row));
    await until('the second dot', () => screen.shows(...editcell(3, row), WHITE));
    // The press cleared the message: the live region reads the line's hint.
    await until('the hint', async () => (await livetext(page)) === 'press F1 for Help');
    await screen.move(160, 40);
    const before = JSON.stringify((await screen.shot()).at(160, 40));
    await page.keyboard.press('F1');
    await until('the help', async () => JSON.stringify((await screen.shot()).at(160, 40)) !== before);
    await screen.click('left', 160, 40);
    await until('the help to close',
                async () => JSON.stringify((await screen.shot()).at(160, 40)) === before);
    const upload = path.join(downloads, 'upload' + row + '.bin');
    fs.writeFileSync(upload, Buffer.alloc(1000, row));
    await (await page.$('#upload')).uploadFile(upload);
    // The folder read 'unstored' since the save already: the upload's own
    // store has given up only once the file is listed and it reads so again
    // (listed and 'storing' come together). Mended earlier, that store may
    // still be pending on the failing storage when the next save joins it.
    await page.waitForFunction(n => document.body.dataset.folder === 'unstored' &&
                                    document.querySelector('#files li[data-name="' + n + '"]'),
                               {timeout: STOREFAILMS}, 'upload' + row + '.bin');
    await mend();
    step('storage ' + storage + ': the save reports "error during save" beside "could not be ' +
         'stored", the document stays modified, the program takes input');
    row += 2;
  }
  await savereport(page, screen, 'save completed');
  await waitstored(page, 'upload5.bin');
  assert.equal(await reload(page, true), false, 'saved: nothing to ask');
  await waitstored(page, 'tiles.dat');
  await waitstored(page, 'upload3.bin');
  await waitstored(page, 'upload5.bin');
  await until('the title box', () => screen.shows(160, 100, BLUE));
  await page.keyboard.press('x');
  await until('the editor', () => screen.shows(...MENU, YELLOW));
  const kept = await screen.shot();
  for (const at of [[2, 3], [3, 3], [2, 5], [3, 5]])
    assert.deepEqual(kept.at(...editcell(...at)), WHITE, 'kept after the reload: ' + at);
  step('storage back: the save completes, and after a reload the file has every dot and both uploads');
  await context.close();
}

// Two tabs on one folder: the second asks; read-only, its save is refused
// and its list follows what the first stores; taking over, the first stops
// storing and says why. Nothing saved in either is lost.
async function twotabs(browser, url, downloads) {
  const context = await browser.createBrowserContext();
  const opentab = async () => {
    const tab = await context.newPage();
    tab.on('pageerror', error => pageerrors.push(String(error.stack || error)));
    return [tab, new Screen(tab)];
  };
  const editor = async (tab, screen) => {
    await waitstate(tab, 'running');
    await until('the title box', () => screen.shows(160, 100, BLUE));
    await tab.keyboard.press('x');
    await until('the editor', () => screen.shows(...MENU, YELLOW));
  };
  const dot = async (screen, x, y) => {
    await screen.click('right', ...editcell(x, y));
    await until('the dot', () => screen.shows(...editcell(x, y), WHITE));
  };
  const upload = async (tab, name) => {
    const file = path.join(downloads, name);
    fs.writeFileSync(file, name);
    await (await tab.$('#upload')).uploadFile(file);
  };
  const [a, ascreen] = await opentab();
  await a.goto(url);
  await editor(a, ascreen);
  await dot(ascreen, 2, 3);
  await savereport(a, ascreen, 'save completed');
  await upload(a, 'notes.txt');
  await waitstored(a, 'notes.txt');

  const [b, bscreen] = await opentab();
  await b.goto(url);
  await b.waitForSelector('#inuse:not([hidden])');
  assert.equal(await b.evaluate(() => document.body.dataset.state), 'asking');
  await b.click('#readonly');
  await editor(b, bscreen);
  assert.ok(await b.$('#files li[data-name="notes.txt"]'), 'the read-only tab lists the folder');
  await dot(bscreen, 4, 3);
  await savereport(b, bscreen, 'error during save');
  assert.match(await b.$eval('#status', p => p.textContent), /does not store the folder/);
  // The first tab stores; the read-only one's list follows.
  await a.bringToFront();
  await upload(a, 'more.txt');
  await waitstored(a, 'more.txt');
  await b.waitForSelector('#files li[data-name="more.txt"]');
  step('two tabs: the second asks; read-only, its save is refused and its list follows the first');

  await b.bringToFront();
  await b.click('#takeover');
  await a.waitForSelector('#inuse:not([hidden])');
  assert.match(await a.$eval('#inusetext', p => p.textContent), /took the folder over/);
  await savereport(b, bscreen, 'save completed');
  await waitstored(b, 'tiles.dat');
  await a.bringToFront();
  await dot(ascreen, 6, 3);
  await savereport(a, ascreen, 'error during save');
  await upload(a, 'late.txt');
  await a.waitForFunction(() => document.body.dataset.folder === 'unstored');
  await a.close({runBeforeUnload: false});
  await b.bringToFront();
  assert.equal(await reload(b, true), false, 'saved: nothing to ask');
  await editor(b, bscreen);
  const shown = await bscreen.shot();
  assert.deepEqual(shown.at(...editcell(2, 3)), WHITE, 'the first tab\'s saved dot');
  assert.deepEqual(shown.at(...editcell(4, 3)), WHITE, 'the second tab\'s saved dot');
  assert.deepEqual(shown.at(...editcell(6, 3)), BLACK, 'the refused save wrote nothing');
  for (const name of ['notes.txt', 'more.txt'])
    assert.ok(await b.$('#files li[data-name="' + name + '"]'), name + ' kept');
  assert.equal(await b.$('#files li[data-name="late.txt"]'), null, 'nothing stored after the take-over');
  step('taken over: the first tab stops storing and says why; every saved file and dot is kept');
  await context.close();
}

// A phone: touch only, 390 x 844. A finger draws with the defaults, two
// never do; they pinch the zoom; File Name puts the focus in a text field
// whose characters reach the program; on its side, the panel is beside.
// A finger drawn across cells 1 to 6 of the Edit Tile's row: the screen
// once the stroke shows, each of its cells checked white.
async function strokerow(page, screen, row) {
  await page.touchscreen.touchStart(...await screen.point(...editcell(1, row)));
  for (let x = 2; x <= 6; ++x) {
    await page.touchscreen.touchMove(...await screen.point(...editcell(x, row)));
    await sleep(30);
  }
  await page.touchscreen.touchEnd();
  await until('the stroke', () => screen.shows(...editcell(6, row), WHITE));
  const stroke = await screen.shot();
  for (let x = 1; x <= 6; ++x) assert.deepEqual(stroke.at(...editcell(x, row)), WHITE, 'cell ' + x);
  return stroke;
}

async function phone(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.on('pageerror', error => pageerrors.push(String(error.stack || error)));
  await page.setViewport({width: 390, height: 844, hasTouch: true, isMobile: true});
  const screen = new Screen(page);
  const cdp = await page.createCDPSession();
  const fingers = (type, points) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map(([x, y], id) => ({x, y, id}))});
  await page.goto(url);
  await waitstate(page, 'running');
  await until('the title box', () => screen.shows(160, 100, BLUE));
  await page.touchscreen.tap(...await screen.point(160, 100));
  await until('the editor', () => screen.shows(...MENU, YELLOW));

  const row = 4;
  const stroke = await strokerow(page, screen, row);
  // Where the finger lifted, no pointer arrow (8 x 8 below its tip, over
  // the cells under the last one), and the screen has no focus frame.
  for (const x of [6, 7])
    assert.deepEqual(stroke.at(...editcell(x, row + 1)), BLACK, 'no arrow over cell ' + x);
  assert.equal(await page.$eval('#screen', c => getComputedStyle(c).outlineStyle), 'none');
  step('390 x 844: a one-finger stroke draws with the switch as it starts, and leaves no pointer ' +
       'arrow or focus frame behind');

  // Two fingers: no dot where either lands or goes; spread apart, they zoom
  // in round their middle, which stays where it was.
  const box = await screen.box();
  const [ax, ay] = await screen.point(...editcell(2, 10));
  const [bx, by] = await screen.point(...editcell(8, 10));
  const middle = [(ax + bx) / 2, (ay + by) / 2];
  await fingers('touchStart', [[ax, ay]]);
  await fingers('touchStart', [[ax, ay], [bx, by]]);
  for (let k = 1; k <= 5; ++k) {
    await fingers('touchMove', [[ax - 12 * k, ay], [bx + 12 * k, by]]);
    await sleep(30);
  }
  await fingers('touchEnd', []);
  await page.waitForFunction(() => document.getElementById('zoom').getAttribute('aria-pressed') === 'true');
  const zoomed = await screen.box();
  assert.ok(Math.abs(zoomed.width - 3 * box.width) <= 1, 'three times as large: ' + zoomed.width);
  const fx = (middle[0] - box.left) / box.width, fy = (middle[1] - box.top) / box.height;
  // Within a few CSS pixels: the fingers' points are whole ones.
  assert.ok(Math.abs(zoomed.left + fx * zoomed.width - middle[0]) <= 8 &&
            Math.abs(zoomed.top + fy * zoomed.height - middle[1]) <= 8,
            'the middle stays in place: ' + JSON.stringify([zoomed, middle]));
  const after = await screen.shot();
  for (let x = 0; x <= 10; ++x)
    assert.deepEqual(after.at(...editcell(x, 10)), BLACK, 'no dot from two fingers at ' + x);
  // Zoomed, a finger's dot lands on the screen pixel under it (seen once
  // the zoom is off: a screenshot takes the part of the canvas in view).
  const fine = editcell(5, 11);
  await page.touchscreen.tap(...await screen.point(...fine));
  await sleep(300);
  await page.click('#zoom');
  await page.waitForFunction(() => document.getElementById('zoom').getAttribute('aria-pressed') === 'false');
  assert.ok(Math.abs((await screen.box()).width - box.width) <= 1, 'the zoom button ends it');
  await until('the dot under the finger', () => screen.shows(...fine, WHITE));
  assert.deepEqual((await screen.shot()).at(...editcell(6, 11)), BLACK, 'beside it');
  step('two fingers never draw; spread, they zoom the screen threefold round their middle, ' +
       'where a finger then draws; the button ends the zoom');

  // File Name after a touch: the text field has the focus; the screen's
  // keyboard types into it, and the program takes every character.
  await page.touchscreen.tap(...await screen.point(160, 150));
  await page.keyboard.press('f');
  await page.keyboard.press('f');
  await page.waitForSelector('#typing:not([hidden])');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'typed');
  for (let i = 0; i < 12; ++i) await page.keyboard.press('Backspace');
  for (const c of 'phone.dat') await page.keyboard.sendCharacter(c);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('typing').hidden);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');
  await until('the name taken', async () => /phone\.dat/.test(await livetext(page)));
  await page.keyboard.press('s'); // Save, in the File menu still open
  await waitstored(page, 'phone.dat');
  step('File Name after a touch focuses a text field; the name typed in it is the one saved');

  await page.setViewport({width: 844, height: 390, hasTouch: true, isMobile: true});
  await page.waitForFunction(() => {
    const stage = document.getElementById('stage').getBoundingClientRect();
    const panel = document.getElementById('panel').getBoundingClientRect();
    return panel.left >= stage.right - 1 && panel.top < stage.bottom;
  });
  const side = await screen.box();
  assert.ok(side.top >= 0 && side.top + side.height <= 390, 'the screen fits the height');
  step('844 x 390: the panel with the switch stands beside the screen');
  await context.close();
}

// A rebuild of the page: "A new version is ready" as soon as its worker is
// installed, with no reload until the user asks (the leave-page question
// first, with unsaved changes); then the new build runs. The manifest lets
// an installed page open data files and PCX pictures.
async function updates(browser) {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'mosarix-site-'));
  fs.cpSync(SITE, site, {recursive: true});
  const server = http.createServer(servesite(site));
  await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
  const url = 'http://127.0.0.1:' + server.address().port + '/';
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    page.on('pageerror', error => pageerrors.push(String(error.stack || error)));
    const screen = new Screen(page);
    await page.goto(url);
    await waitstate(page, 'running');
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 10000});

    const cdp = await page.createCDPSession();
    const {data, errors} = await cdp.send('Page.getAppManifest');
    assert.deepEqual(errors, [], 'the manifest parses');
    const manifest = JSON.parse(data);
    assert.equal(manifest.id, './');
    assert.deepEqual(manifest.file_handlers.map(h => Object.values(h.accept).flat()), [['.dat', '.pcx']]);
    assert.ok(manifest.launch_handler);
    const maskable = manifest.icons.find(icon => icon.purpose === 'maskable');
    const icon = decodepng(fs.readFileSync(path.join(site, maskable.src)));
    assert.deepEqual([icon.width, icon.height], [256, 256]);
    assert.deepEqual(icon.rgb(20, 20), BLACK, 'the maskable icon\'s margin');
    step('the manifest: an id, a maskable icon, file handlers for .dat and .pcx, a launch handler');

    await until('the title box', () => screen.shows(160, 100, BLUE));
    await page.keyboard.press('x');
    await until('the editor', () => screen.shows(...MENU, YELLOW));
    await screen.click('right', ...editcell(2, 3));
    await until('the unsaved dot', () => screen.shows(...editcell(2, 3), WHITE));
    // Rebuilt: another page.css, and the worker with its new key.
    fs.appendFileSync(path.join(site, 'page.css'), '\n/* rebuilt */\n');
    const worker = fs.readFileSync(path.join(site, 'sw.js'), 'utf8');
    fs.writeFileSync(path.join(site, 'sw.js'), worker.replace(/mosarix-[0-9a-f]{16}/, 'mosarix-rebuilt0'));
    await page.evaluate(() => { window.samepage = true; });
    // A second tab with nothing unsaved does not bring the new build in
    // under the first one's dot.
    const other = await context.newPage();
    await other.goto(url);
    await other.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 10000});
    const oldcache = (await page.evaluate(() => caches.keys()))[0];
    await page.bringToFront();
    await page.evaluate(() => navigator.serviceWorker.ready.then(r => r.update()));
    await page.waitForSelector('#update:not([hidden])', {timeout: 10000});
    await other.waitForFunction(() => !document.getElementById('update').hidden,
                                {timeout: 10000, polling: 200});
    await sleep(1000);
    assert.equal(await page.evaluate(() => window.samepage), true, 'no reload by itself');
    assert.ok((await page.evaluate(() => caches.keys())).includes(oldcache), 'the old build still in use');
    await other.close();
    let asked = false;
    page.on('dialog', dialog => {
      asked = asked || dialog.type() === 'beforeunload';
      dialog.accept();
    });
    await page.click('#reload');
    await page.waitForFunction(() => !window.samepage && document.body.dataset.state === 'running',
                               {timeout: 20000, polling: 100});
    assert.equal(asked, true, 'the leave-page question first');
    assert.match(await page.evaluate(() => fetch('page.css').then(r => r.text())), /rebuilt/);
    assert.ok((await page.evaluate(() => caches.keys())).includes('mosarix-rebuilt0'));
    step('rebuilt: "A new version is ready" with no reload by itself; its button reloads into the ' +
         'new build, asking first about unsaved changes');

    // Rebuilt again with nothing unsaved: the new worker takes over by
    // itself, the page goes on as it is, and a plain reload is on the build.
    fs.appendFileSync(path.join(site, 'page.css'), '\n/* rebuilt again */\n');
    fs.writeFileSync(path.join(site, 'sw.js'), worker.replace(/mosarix-[0-9a-f]{16}/, 'mosarix-rebuilt1'));
    await page.evaluate(() => { window.samepage = true; });
    await page.evaluate(() => navigator.serviceWorker.ready.then(r => r.update()));
    await page.waitForSelector('#update:not([hidden])', {timeout: 10000});
    // Taken over: the older build's cache is dropped.
    await page.waitForFunction(async () => (await caches.keys()).join() === 'mosarix-rebuilt1',
                               {timeout: 10000, polling: 200});
    assert.equal(await page.evaluate(() => window.samepage), true, 'no reload by itself');
    await page.reload();
    await waitstate(page, 'running');
    assert.match(await page.evaluate(() => fetch('page.css').then(r => r.text())), /rebuilt again/);
    step('rebuilt with nothing unsaved: the new worker takes over by itself, and the next start is ' +
         'on the new build');
  } finally {
    await context.close();
    server.close();
    fs.rmSync(site, {recursive: true, force: true});
  }
}

// The page used for real: files opened and dropped, kept across reloads,
// the keyboard, touch, small screens, offline.
async function realuse(browser, url, downloads, datafile) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.on('pageerror', error => pageerrors.push(String(error.stack || error)));
  page.on('console', message => { if (message.type() === 'error') pageerrors.push(message.text()); });
  const screen = new Screen(page);
  await page.goto(url);
  await waitstate(page, 'running');
  await until('the title box', () => screen.shows(160, 100, BLUE));
  await page.keyboard.press('x');
  await until('the editor', () => screen.shows(...MENU, YELLOW));
  const [dx, dy] = editcell(2, 3);
  assert.deepEqual((await screen.shot()).at(dx, dy), BLACK, 'a fresh run has no dot');

  // Opened from the computer: in the folder and loaded, with its dot.
  const mine = path.join(downloads, 'mine.dat');
  fs.writeFileSync(mine, datafile);
  await (await page.$('#upload')).uploadFile(mine);
  await until('the loaded dot', () => screen.shows(dx, dy, WHITE));
  await waitstored(page, 'mine.dat');
  assert.equal(await livetext(page), 'load completed', 'the live region reads the message');
  assert.equal(await page.$eval('#said', p => p.getAttribute('aria-live')), 'polite');
  await pagetitle(page, 'mine.dat \u2014 MOSARIX');
  step('a data file opened from the computer is loaded; the live region reads "load completed"');

  // An edit, then a reload: the leave-page question; staying keeps it.
  const [ex, ey] = editcell(5, 5);
  await screen.click('right', ex, ey);
  await until('the new dot', () => screen.shows(ex, ey, WHITE));
  await pagetitle(page, '*mine.dat \u2014 MOSARIX');
  assert.equal(await reload(page, false), true, 'asked before leaving');
  assert.equal(await page.evaluate(() => window.samepage), true, 'stayed on the page');
  await save(page, screen);
  await pagetitle(page, 'mine.dat \u2014 MOSARIX');
  await waitstored(page, 'mine.dat');
  assert.equal(await reload(page, true), false, 'nothing to ask after the save');
  assert.equal(await page.$eval('#name', f => f.value), 'mine.dat');
  await until('the title box', () => screen.shows(160, 100, BLUE));
  await page.keyboard.press('x');
  await until('the saved edit', () => screen.shows(ex, ey, WHITE));
  step('unsaved: the leave-page question and the title\'s mark; saved, the reload starts on mine.dat with the edit');

  // Left with unsaved changes: the rescue copy is kept and offered at the
  // next start, while it is newer than its file.
  const [rx, ry] = editcell(7, 2);
  const leave = async () => {
    await screen.click('right', rx, ry);
    await until('the unsaved dot', () => screen.shows(rx, ry, WHITE));
    assert.equal(await reload(page, true), true, 'asked, and left');
    await waitstored(page, 'mine.dat.rescue');
    await page.waitForSelector('#rescue:not([hidden])');
    assert.match(await page.$eval('#rescuetext', p => p.textContent), /mine\.dat\.rescue/);
    await until('the title box', () => screen.shows(160, 100, BLUE));
    await page.keyboard.press('x');
    await until('the editor', () => screen.shows(...MENU, YELLOW));
    assert.deepEqual((await screen.shot()).at(rx, ry), BLACK, 'mine.dat has no unsaved dot');
  };
  await leave();
  // The file saved after the copy: the copy is neither offered nor kept.
  await savereport(page, screen, 'save completed');
  await waitstored(page, 'mine.dat');
  assert.equal(await reload(page, true), false, 'nothing to ask');
  await waitstored(page, 'mine.dat');
  await page.waitForFunction(() => !document.querySelector('#files li[data-name="mine.dat.rescue"]'));
  assert.equal(await page.$eval('#rescue', s => s.hidden), true, 'no offer');
  await until('the title box', () => screen.shows(160, 100, BLUE));
  await page.keyboard.press('x');
  await until('the editor', () => screen.shows(...MENU, YELLOW));
  step('a rescue copy older than its file is not offered, and is removed');
  // Loaded, the copy's changes are the document's, unsaved, under its name.
  await leave();
  await page.click('#rescueopen');
  await until('the rescued dot', () => screen.shows(rx, ry, WHITE));
  assert.equal(await reload(page, false), true, 'the rescued changes are unsaved');
  await savereport(page, screen, 'save completed');
  await waitstored(page, 'mine.dat');
  await page.waitForFunction(() => !document.querySelector('#files li[data-name="mine.dat.rescue"]'));
  assert.equal(await reload(page, true), false, 'saved: nothing to ask');
  assert.equal(await page.$eval('#name', f => f.value), 'mine.dat', 'the next start is on mine.dat');
  await until('the title box', () => screen.shows(160, 100, BLUE));
  await page.keyboard.press('x');
  await until('the rescued dot, saved', () => screen.shows(rx, ry, WHITE));
  assert.equal(await page.$eval('#rescue', s => s.hidden), true, 'no offer');
  step('the rescue copy loaded is mine.dat modified; the save writes mine.dat and removes the copy');
  // An unsaved edit, for the drop below.
  await screen.click('right', ...editcell(9, 2));
  await until('the unsaved dot', () => screen.shows(...editcell(9, 2), WHITE));

  // A PCX picture dropped anywhere on the page is imported.
  await dropfiles(page, 'h1', [['picture.pcx', pcxpicture(32, 16)]]);
  await until('the import', async () => (await livetext(page)) === 'pcx file imported...');
  await waitstored(page, 'picture.pcx');
  const imported = await screen.shot();
  assert.notDeepEqual(imported.at(...MENU), YELLOW, 'off the tile editor');
  assert.notDeepEqual(imported.at(3, 2), imported.at(4, 2), 'the picture\'s stripes');
  step('a PCX picture dropped on the page is imported');

  // Several at once: all in the folder, the first data file loaded.
  const other = Buffer.from(datafile);
  other[tilebyte(1, 2, 3)] = 0; // no dot
  await dropfiles(page, '#panel', [['notes.txt', Buffer.from('text')], ['two.dat', other],
                                   ['three.dat', datafile]]);
  await waitstored(page, 'three.dat');
  // The edit is unsaved: the load asks first.
  const LOADYES = [110, 112];
  await until('the load question', () => screen.shows(...LOADYES, GREEN));
  await page.keyboard.press('y');
  await until('two.dat loaded, without the dot', async () => {
    return !(await screen.shows(dx, dy, WHITE));
  });
  assert.ok(await page.$('#files li[data-name="notes.txt"]'));
  step('several files dropped: all in the folder, the first data file loaded');

  // Rename and delete, each through the page's own questions.
  const answers = [];
  const answer = dialog => {
    const [accept, text] = answers.shift();
    answers.asked = (answers.asked || []).concat(dialog.message());
    if (accept) dialog.accept(text);
    else dialog.dismiss();
  };
  page.on('dialog', answer);
  answers.push([true, 'renamed.dat']);
  await page.click('#files li[data-name="three.dat"] button[data-action="rename"]');
  await waitstored(page, 'renamed.dat');
  assert.equal(await page.$('#files li[data-name="three.dat"]'), null);
  answers.push([false]);
  await page.click('#files li[data-name="renamed.dat"] button[data-action="delete"]');
  await sleep(200);
  assert.ok(await page.$('#files li[data-name="renamed.dat"]'), 'kept when the answer is no');
  answers.push([true]);
  await page.click('#files li[data-name="renamed.dat"] button[data-action="delete"]');
  await page.waitForFunction(() => !document.querySelector('#files li[data-name="renamed.dat"]'));
  assert.match(answers.asked[1], /Delete renamed\.dat/);
  step('a file renamed and deleted in the folder; deleting asks first');

  // Names the program cannot open are refused in the page's words, and
  // nothing changes.
  const folderlist = () => page.$$eval('#files li', items => items.map(i => i.dataset.name).join());
  const before = await folderlist();
  const long34 = 'a'.repeat(30) + '.dat', long44 = 'b'.repeat(40) + '.pcx';
  for (const [name, words] of [[long34, /longer than 29 characters/], [long44, /longer than 29/],
                               ['sub/dir.dat', /names a folder/], ['  ', /needs a name/]]) {
    answers.push([true, name]);
    await page.click('#files li[data-name="two.dat"] button[data-action="rename"]');
    await until('the refusal of ' + JSON.stringify(name),
                async () => words.test(await page.$eval('#folderstatus', p => p.textContent)));
    assert.equal(await folderlist(), before, 'nothing renamed for ' + JSON.stringify(name));
    await page.$eval('#folderstatus', p => { p.textContent = ''; });
  }
  await dropfiles(page, '#panel', [['fine.dat', datafile], [long34, datafile]]);
  await until('the drop\'s refusal', async () =>
    /longer than 29 characters.*Nothing was put in the folder/.test(
        await page.$eval('#folderstatus', p => p.textContent)));
  assert.equal(await folderlist(), before, 'nothing of the drop taken');
  step('names over 29 characters, with a folder or empty are refused by Rename and a drop');

  // The open file renamed: the document goes with it, and Save writes there.
  answers.push([true, 'open.dat']);
  await page.click('#files li[data-name="two.dat"] button[data-action="rename"]');
  await waitstored(page, 'open.dat');
  await screen.click('right', ...editcell(11, 11));
  await until('the dot', () => screen.shows(...editcell(11, 11), WHITE));
  await savereport(page, screen, 'save completed');
  await waitstored(page, 'open.dat');
  assert.equal(await page.$('#files li[data-name="two.dat"]'), null, 'two.dat not made again');
  page.off('dialog', answer);
  assert.equal(await reload(page, true), false, 'saved: nothing to ask');
  assert.equal(await page.$eval('#name', f => f.value), 'open.dat', 'the next start is on open.dat');
  await until('the title box', () => screen.shows(160, 100, BLUE));
  await page.keyboard.press('x');
  await until('the saved dot in open.dat', () => screen.shows(...editcell(11, 11), WHITE));
  step('the open file renamed: Save writes the new name, and the next start opens it');

  await context.close();
}

// What has the focus: the element's id, or its action and file, or the
// value of a radio button.
function focused() {
  const e = document.activeElement;
  if (!e || e === document.body) return 'body';
  if (e.id) return '#' + e.id;
  if (e.dataset.action) return e.dataset.action + ' ' + e.closest('li').dataset.name;
  if (e.type === 'radio') return 'radio ' + e.value;
  return e.tagName;
}

// The keyboard, touch, small screens and a start without a network.
async function inputsandplaces(browser, url, downloads, datafile) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.on('pageerror', error => pageerrors.push(String(error.stack || error)));
  const screen = new Screen(page);
  await page.goto(url);
  await waitstate(page, 'running');
  await until('the title box', () => screen.shows(160, 100, BLUE));
  await page.keyboard.press('x');
  await until('the editor', () => screen.shows(...MENU, YELLOW));
  const mine = path.join(downloads, 'mine.dat');
  fs.writeFileSync(mine, datafile);
  await (await page.$('#upload')).uploadFile(mine);
  await waitstored(page, 'mine.dat');

  // Tab goes round every control and back to the screen; Shift+Tab too.
  assert.equal(await page.evaluate(focused), '#screen');
  const round = [];
  for (let i = 0; i < 30; ++i) {
    await page.keyboard.press('Tab');
    const now = await page.evaluate(focused);
    if (now === '#screen') break;
    round.push(now);
  }
  for (const control of ['radio right', '#zoom', '#open', 'download mine.dat', 'rename mine.dat',
                         'delete mine.dat', '#eight', '#keys', '#name'])
    assert.ok(round.includes(control), control + ' reached by Tab: ' + round.join(', '));
  assert.equal(await page.evaluate(focused), '#screen', 'Tab came back to the screen');
  await page.keyboard.press('Tab');
  const first = await page.evaluate(focused);
  assert.notEqual(first, '#screen', 'Tab leaves the screen');
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  assert.equal(await page.evaluate(focused), '#screen', 'Shift+Tab comes back');
  const outline = await page.$eval('#screen', c => {
    const style = getComputedStyle(c);
    return [c.matches(':focus-visible'), style.outlineStyle, style.outlineWidth];
  });
  assert.deepEqual(outline, [true, 'solid', '3px'], 'the focused screen is outlined');
  // File Name takes typed text: Tab stays with it. The live region reads
  // the dialog with what is typed.
  await page.keyboard.press('f');
  await page.keyboard.press('f');
  await until('the dialog read', async () => /^file name > .*\(Enter takes it, Escape cancels\)$/i.test(
      await livetext(page)));
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(focused), '#screen', 'Tab typed into File Name');
  await page.keyboard.type('xy');
  await until('the typed letters read', async () => /xy \(Enter takes it/.test(await livetext(page)));
  await page.keyboard.press('Escape');
  await page.keyboard.press('Escape');
  step('Tab reaches every control (' + round.join(', ') + ') and leaves the screen; ' +
       'the screen is outlined; a dialog taking text keeps Tab');

  // Touch: the switch's right button draws a stroke; held still, a left
  // touch is the right button.
  assert.equal(await page.$eval('#screen', c => getComputedStyle(c).touchAction), 'none');
  const menu = await page.$eval('#screen', c => !c.dispatchEvent(
      new MouseEvent('contextmenu', {bubbles: true, cancelable: true})));
  assert.ok(menu, 'no context menu over the screen');
  await page.click('input[name="touchbutton"][value="right"]');
  const row = 8;
  assert.deepEqual((await screen.shot()).at(...editcell(4, row)), BLACK);
  const stroke = await strokerow(page, screen, row);
  assert.deepEqual(stroke.at(...editcell(8, row)), BLACK, 'past its end');
  await page.click('input[name="touchbutton"][value="left"]');
  const held = editcell(10, 10);
  await page.touchscreen.touchStart(...await screen.point(...held));
  await sleep(800);
  await page.touchscreen.touchEnd();
  await until('the long press', () => screen.shows(...held, WHITE));
  step('touch: a stroke draws with the right button of the switch; a long press is the right button');

  // Small screens.
  const places = async () => page.evaluate(() => {
    const c = document.getElementById('screen').getBoundingClientRect();
    const stage = document.getElementById('stage').getBoundingClientRect();
    const panel = document.getElementById('panel').getBoundingClientRect();
    return {width: c.width, height: c.height, scale: Number(document.getElementById('screen').dataset.scale),
            below: panel.top >= stage.bottom - 1, stagewidth: stage.width,
            rendering: getComputedStyle(document.getElementById('screen')).imageRendering};
  });
  await page.setViewport({width: 800, height: 600});
  await until('the layout at 800 x 600', async () => (await places()).scale === 2);
  const wide = await places();
  assert.deepEqual([wide.width, wide.height, wide.below], [640, 400, true], JSON.stringify(wide));
  await page.setViewport({width: 390, height: 844});
  await until('the layout at 390 x 844', async () => (await places()).scale < 2);
  const phone = await places();
  assert.ok(phone.scale > 1 && phone.scale < 2, JSON.stringify(phone));
  assert.ok(Math.abs(phone.width - (390 - 8)) <= 1, 'fills the width: ' + phone.width);
  assert.ok(Math.abs(phone.height - phone.width * 200 / 320) <= 1);
  assert.equal(phone.below, true);
  assert.equal(phone.rendering, 'pixelated');
  step('800 x 600: scale 2 with the panel below; 390 x 844: the width filled, crisp, the panel below');
  await page.setViewport({width: 1280, height: 800});

  // Offline after a first visit: the service worker has the page's files.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 10000});
  await page.setOfflineMode(true);
  await reload(page, true); // the strokes are not saved: leave them
  await until('the title box offline', () => screen.shows(160, 100, BLUE));
  await page.setOfflineMode(false);
  step('offline: the page starts from the service worker\'s cache');

  await context.close();
}

const pageerrors = [];

async function main() {
  filesizes();
  const server = http.createServer(servesite(SITE));
  await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
  const url = 'http://127.0.0.1:' + server.address().port + '/';
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'mosarix-browser-'));
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'mosarix-downloads-'));
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync',
                '--disable-dev-shm-usage', '--user-data-dir=' + profile];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: BROWSER, ignoreDefaultArgs: true,
                                          pipe: true, args, defaultViewport: {width: 1280, height: 800}});
  const errors = pageerrors;
  try {
    const page = await browser.newPage();
    page.on('pageerror', error => errors.push(String(error.stack || error)));
    page.on('console', message => { if (message.type() === 'error') errors.push(message.text()); });
    const cdp = await browser.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
    await page.evaluateOnNewDocument(countcallbacks);
    const screen = new Screen(page);

    await page.goto(url);
    await waitstate(page, 'running');
    await until('the title box', () => screen.shows(160, 100, BLUE));
    step('the page runs the program; the title box is up');

    const b = await screen.box();
    assert.equal(b.width, 320 * b.scale / 1, 'canvas width a whole multiple');
    assert.equal(b.height, 200 * b.scale);
    assert.ok(b.scale >= 2, 'enlarged: ' + b.scale);
    assert.ok(Math.abs(b.left - b.stageleft - (b.stagewidth - b.width) / 2) <= 1, 'centred across');
    assert.ok(Math.abs(b.top - b.stagetop - (b.stageheight - b.height) / 2) <= 1, 'centred down');
    const title = await screen.shot();
    assert.deepEqual(title.at(160, 100), BLUE, 'inside the title box');
    assert.deepEqual(title.at(10, 10), BLACK, 'around it');
    const sx = title.image.width / 320;
    for (let k = 0; k < sx; ++k)
      assert.deepEqual(title.image.rgb(Math.floor(160 * sx) + k, Math.floor(100 * sx)), BLUE);
    step('scale ' + b.scale + ', centred, crisp; screenshot pixels of the title box');

    // Idle: the title box waits for a key; nothing may run in the meantime.
    await idle(page, IDLE_WINDOW_MS, 'with the title box up');
    step('idle: no timer or animation-frame callback ran in 10 s');

    await page.keyboard.press('x');
    await until('the editor', () => screen.shows(...MENU, YELLOW));
    step('a key closes the title box');

    const [dx, dy] = editcell(2, 3);
    await screen.click('right', dx, dy);
    await until('the dot', () => screen.shows(dx, dy, WHITE));
    const drawn = await screen.shot();
    assert.deepEqual(drawn.at(...editcell(3, 3)), BLACK, 'the cell beside it');
    step('a right click draws a dot in the Edit Tile');

    // The editor's main loop polls; with no input it waits in the browser.
    await idle(page, EDITOR_IDLE_MS, 'in the tile editor');
    step('idle in the editor: no timer or animation-frame callback ran');

    await screen.move(160, 40);
    await page.keyboard.press('F1');
    await until('the help box', async () => {
      const s = await screen.shot();
      return JSON.stringify(s.at(dx, dy)) !== JSON.stringify(WHITE) ||
             JSON.stringify(s.at(160, 40)) !== JSON.stringify(drawn.at(160, 40));
    });
    await screen.click('left', 160, 40);
    await until('the help box to close', () => screen.shows(dx, dy, WHITE));
    step('F1 shows the help; a click closes it');

    await page.keyboard.press('f');
    await page.keyboard.press('s');
    await until('the report', () => screen.says('save completed'));
    await waitstored(page, 'tiles.dat');
    const saved = await download(page, downloads, 'tiles.dat');
    assert.equal(saved.toString('latin1', 0, 7), 'MOSARIX');
    assert.equal(saved[tilebyte(1, 2, 3)], 15, 'the dot in tile 1');
    assert.equal(saved[tilebyte(1, 3, 3)], 0, 'beside it');
    step('f s saves; the downloaded data file has the dot');

    const picture = path.join(downloads, 'upload.pcx');
    fs.writeFileSync(picture, Buffer.from([10, 5, 1, 8]));
    const input = await page.$('#upload');
    await input.uploadFile(picture);
    await waitstored(page, 'upload.pcx');
    step('a file opened from the computer lands in the folder');

    await page.reload();
    await waitstate(page, 'running');
    await waitstored(page, 'tiles.dat');
    await waitstored(page, 'upload.pcx');
    await until('the title box', () => screen.shows(160, 100, BLUE));
    await page.keyboard.press('x');
    await until('the saved dot', () => screen.shows(dx, dy, WHITE));
    step('after a reload the folder is still there and the program loads the dot');

    // The map editor: the cluster (tiles 1 2 3 4 / 7 8 9 10 ...) goes where the
    // right button presses; tile 1 shows the dot.
    const [mx, my] = mapdot(3, 2);
    await page.keyboard.press('p');
    await until('the map editor', () => screen.shows(...MAPMENU, YELLOW));
    assert.deepEqual((await screen.shot()).at(mx, my), BLACK, 'an empty map');
    await screen.click('right', 3 * 16 + 8, 2 * 16 + 8);
    await until('the cluster on the map', () => screen.shows(mx, my, WHITE));
    const placed = await screen.shot();
    assert.deepEqual(placed.at(mx + 16, my), BLACK, 'tile 2 beside it has no dot');
    assert.deepEqual(placed.at(mx, my + 16), BLACK, 'nor tile 7 below it');
    step('p shows the map; a right press places the cluster there');

    // A larger map through the overview: a right drag from its corner to
    // cell (40, 30), confirmed with y; a left press goes back to the map.
    await page.keyboard.press('w');
    await until('the overview', async () => !(await screen.shows(...MAPMENU, YELLOW)));
    await screen.move(OVERVIEW[0] + 2, OVERVIEW[1] + 2);
    await page.mouse.down({button: 'right'});
    await screen.move(OVERVIEW[0] + BIGMAP[0], OVERVIEW[1] + BIGMAP[1]);
    await page.mouse.up({button: 'right'});
    await until('the question', () => screen.shows(...YES, GREEN));
    await page.keyboard.press('y');
    await until('the question to close', async () => !(await screen.shows(...YES, GREEN)));
    await screen.click('left', OVERVIEW[0], OVERVIEW[1]);
    await until('the map editor again', () => screen.shows(mx, my, WHITE));

    // The pointer held on the edge while the mouse is right of the canvas:
    // the view scrolls and the placed dot moves left; m takes it home.
    const box = await screen.box();
    await page.mouse.move(box.left + box.width + 40, box.top + box.height / 3, {steps: 6});
    await until('the view to scroll', async () => !(await screen.shows(mx, my, WHITE)));
    await screen.move(160, 100);
    await sleep(300);
    assert.notDeepEqual((await screen.shot()).at(mx, my), WHITE, 'the view stays where it went');
    await page.keyboard.press('m');
    await until('the view at home', () => screen.shows(mx, my, WHITE));
    step('the overview makes the map larger; the mouse outside the canvas scrolls it');

    await page.keyboard.press('t');
    await until('the tile editor', () => screen.shows(...MENU, YELLOW));
    await page.keyboard.press('f');
    await page.keyboard.press('s');
    await until('the question', () => screen.shows(...YES, GREEN));
    // The live region reads the question and how it is answered.
    assert.equal(await livetext(page), 'Warning ! Overwriting existing file. Continue ? ' +
                                       'Yes: press y. No: any other key.');
    await page.keyboard.press('y'); // overwrite the file
    await until('the report', () => screen.says('save completed'));
    assert.equal(await livetext(page), 'save completed', 'the question gone, the message read');
    await waitstored(page, 'tiles.dat');
    const map = mapsection(await download(page, downloads, 'tiles.dat'));
    assert.deepEqual([map.cols, map.rows], BIGMAP);
    const cell = (c, r) => map.cells[r * map.cols + c];
    assert.deepEqual([cell(2, 2), cell(3, 2), cell(4, 2), cell(6, 2), cell(7, 2)], [0, 1, 2, 4, 0]);
    assert.deepEqual([cell(3, 3), cell(6, 5), cell(3, 6)], [7, 22, 0]);
    step('saved again: the data file holds the larger map with the cluster in it');

    await page.keyboard.press('f');
    await page.keyboard.press('q');
    await waitstate(page, 'ended');
    const banner = await page.$eval('#terminal', t => t.hidden ? '' : t.textContent);
    assert.match(banner, /MOSARIX 1\.1 - tile, map and palette editor/);
    assert.deepEqual(await page.$eval('#status', s => [s.getAttribute('role'), s.getAttribute('aria-live'),
                                                       s.textContent]),
                     ['status', 'polite', 'The program has ended.']);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'run', 'the focus on Start again');
    step('Quit ends the run and the page shows the closing banner');

    await page.click('#eight');
    await page.$eval('#name', field => { field.value = ''; });
    await page.type('#name', 'small.dat');
    await page.click('#run');
    await waitstate(page, 'running');
    await until('the title box', () => screen.shows(160, 100, BLUE));
    await page.keyboard.press('x');
    await until('the editor', () => screen.shows(...MENU, YELLOW));
    const [ex, ey] = editcell(1, 1, 8);
    await screen.click('right', ex, ey);
    await until('the dot', () => screen.shows(ex, ey, WHITE));
    await page.keyboard.press('f');
    await page.keyboard.press('s');
    await until('the report', () => screen.says('save completed'));
    await waitstored(page, 'small.dat');
    const small = await download(page, downloads, 'small.dat');
    assert.equal(small.toString('latin1', 16, 23), 'TILES8 ', 'eight-pixel tiles');
    assert.equal(small[tilebyte(1, 1, 1, 8)], 15);
    await page.keyboard.press('f');
    await page.keyboard.press('q');
    await waitstate(page, 'ended');
    step('started again with /8 and a file name; that file is saved with 8 x 8 tiles');

    await page.click('#eight');
    await page.click('#keys');
    await page.click('#run');
    await waitstate(page, 'running');
    await until('the title box', () => screen.shows(160, 100, BLUE));
    await page.keyboard.press('x');
    await until('the editor', () => screen.shows(...MENU, YELLOW));
    // small.dat has 8 x 8 tiles and this run 16 x 16 ones.
    await until('the load report', () => screen.says('error loading tiles'));
    step('a data file that does not fit gets the program\'s own message');
    // The pointer starts at (160, 100); File is at (223-270, 0-9).
    for (let i = 0; i < 22; ++i) await page.keyboard.press('ArrowRight');
    for (let i = 0; i < 32; ++i) await page.keyboard.press('ArrowUp');
    await page.keyboard.down('Alt');
    await sleep(30);
    await page.keyboard.up('Alt');
    await page.keyboard.press('q');
    await waitstate(page, 'ended');
    step('with /k the arrows move the pointer and Alt clicks: the File menu quits');

    await page.keyboard.press('f');
    await page.keyboard.press('q');
    await waitstate(page, 'ended');
    await storagefailures(browser, url, downloads);
    await twotabs(browser, url, downloads);
    await phone(browser, url);
    await updates(browser);
    await realuse(browser, url, downloads, saved);
    await inputsandplaces(browser, url, downloads, saved);

    assert.deepEqual(errors, [], 'no errors in the page');
    step('no errors in the page');
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, {recursive: true, force: true});
    fs.rmSync(downloads, {recursive: true, force: true});
  }
}

main().catch(error => {
  console.log('not ok - ' + (error && error.stack || error));
  if (pageerrors.length) console.log('# page errors: ' + pageerrors.join('; '));
  process.exit(1);
});
