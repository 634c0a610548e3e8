#!/usr/bin/env node
// The page's start-up against a blank canvas page, side by side in headless
// Chromium: the time from navigation to the first frame on the canvas, in
// pairs of runs (the order swapped each pair), each in a fresh profile
// context: cold, a first visit with nothing cached; warm, the second visit
// of that context, the page's files from its service worker.
//   node scripts/measure-webstart.mjs [SITE_DIR] [PAIRS]
// Needs the page built (scripts/web.sh) and puppeteer-core in tests/web
// ((cd tests/web && npm ci)). Prints each pair and the medians, cold then warm.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import {createRequire} from 'node:module';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');
const {servesite} = await import('../tests/web/siteserver.mjs');

const SITE = path.resolve(process.argv[2] || 'build-web/site');
const PAIRS = Number(process.argv[3] || 15);
const BROWSER = process.env.CHROMIUM || '/usr/bin/chromium';

// A page with a canvas of the same size that shows one frame as soon as it can.
const BLANK = `<!DOCTYPE html><html><head><meta charset="utf-8"><title>blank</title>
<style>html,body{margin:0;height:100%;background:#000}canvas{width:960px;height:600px}</style>
</head><body><canvas id="c" width="320" height="200"></canvas><script>
const c = document.getElementById('c').getContext('2d', {alpha: false});
c.putImageData(c.createImageData(320, 200), 0, 0);
performance.mark('mosarix-first-frame');
</script></body></html>`;

async function framemark(page, url) {
  await page.goto(url, {waitUntil: 'domcontentloaded'});
  await page.waitForFunction(() => performance.getEntriesByName('mosarix-first-frame').length > 0,
                             {timeout: 30000, polling: 'raf'});
  return page.evaluate(() => performance.getEntriesByName('mosarix-first-frame')[0].startTime);
}

// Cold: a first visit. Warm: a second visit in the same profile, the page's
// files from its service worker once that has them.
async function firstframe(browser, url, warm) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width: 1280, height: 800});
  let ms = await framemark(page, url);
  if (warm) {
    if (!url.endsWith('blank.html')) await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await page.evaluate(() => new Promise(resolve => setTimeout(resolve, 300)));
    ms = await framemark(page, url);
  }
  await context.close();
  return ms;
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

const server = http.createServer(servesite(SITE, {'/blank.html': BLANK}));
await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
const base = 'http://127.0.0.1:' + server.address().port + '/';
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'mosarix-start-'));
const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
              '--disable-component-update', '--disable-sync', '--disable-dev-shm-usage',
              '--user-data-dir=' + profile];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({executablePath: BROWSER, ignoreDefaultArgs: true, pipe: true, args});
try {
  // One of each first, not counted: the browser's own start-up.
  await firstframe(browser, base, false);
  await firstframe(browser, base + 'blank.html', false);
  for (const warm of [false, true]) {
    const kind = warm ? 'warm' : 'cold';
    const page = [], blank = [], ratios = [];
    for (let i = 0; i < PAIRS; ++i) {
      let p, b;
      if (i % 2 === 0) {
        p = await firstframe(browser, base, warm);
        b = await firstframe(browser, base + 'blank.html', warm);
      } else {
        b = await firstframe(browser, base + 'blank.html', warm);
        p = await firstframe(browser, base, warm);
      }
      page.push(p);
      blank.push(b);
      ratios.push(p / b);
      console.log(kind + ' pair ' + (i + 1) + ': page ' + p.toFixed(1) + ' ms, blank ' +
                  b.toFixed(1) + ' ms, ratio ' + (p / b).toFixed(2));
    }
    console.log(kind + ' median first frame: page ' + median(page).toFixed(1) +
                ' ms, blank canvas page ' + median(blank).toFixed(1) +
                ' ms; median ratio of the pairs ' + median(ratios).toFixed(2));
  }
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, {recursive: true, force: true});
}
