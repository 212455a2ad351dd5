// `make bench-web`: what the web build costs a player, measured in headless Chromium at a phone's size.
// Prints one line `web NAME VALUE` each:
//   bytes_gzip            everything a first visit downloads, each file gzip -9 (as the server sends it)
//   first_frame_ms        navigation start to the game's first frame over loopback, a fresh browser
//                         profile each time (the median of five)
//   first_frame_slow_ms   the same over an emulated 10 Mbit/s link with 60 ms of latency
//   frame_work_p95_ms     the game's own work in a frame (the frame loop's turn: input, play, drawing
//                         calls), the 95th percentile over five seconds of a played level
//   fps                   frames a second over those five seconds
// Usage: node bench_web.mjs PAGE_DIR
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { drag, launch, object, PHONE, sleep, waitFor } from './browser.mjs';
import { gzip, serve } from './serve.mjs';

const dir = process.argv[2];
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const inMenu = (s) => s.scene === 'Main' && object(s, 'Canvas/Menu')?.active;

// One cold visit: a new browser profile, so nothing is cached and no service worker answers. The
// first-frame time and the files the page and its worker fetched.
async function firstVisit(url, link) {
  const browser = await launch();
  try {
    const page = await browser.newPage();
    await page.setViewport(PHONE);
    const files = new Set();
    const note = (request) => files.add(new URL(request.url()).pathname.replace(/^\/$/, '/plummet.html'));
    page.on('request', note);
    browser.on('targetcreated', async (target) => {
      if (target.type() !== 'service_worker') return;
      const worker = await target.worker();
      worker?.client?.on('Network.requestWillBeSent', (e) => files.add(new URL(e.request.url).pathname));
    });
    if (link) {
      const session = await page.createCDPSession();
      await session.send('Network.emulateNetworkConditions', {
        offline: false, latency: link.latencyMs, downloadThroughput: link.bitsPerSecond / 8,
        uploadThroughput: link.bitsPerSecond / 8,
      });
    }
    await page.goto(`${url}plummet.html`);
    await page.waitForFunction(() => performance.getEntriesByName('plummet-first-frame').length > 0,
      { timeout: 30000, polling: 20 });
    const ms = await page.evaluate(() => performance.getEntriesByName('plummet-first-frame')[0].startTime);
    // Let the service worker take its copy too.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await sleep(300);
    return { ms, files };
  } finally {
    await browser.close();
  }
}

async function playedLevel(url) {
  const browser = await launch();
  try {
    const page = await browser.newPage();
    await page.setViewport(PHONE);
    await page.goto(`${url}plummet.html`);
    await waitFor(page, inMenu, 'the menu');
    await drag(page, PHONE, [0, -300], [250, -300], 0.4);
    await waitFor(page, (s) => !object(s, 'Canvas/Menu')?.active, 'the level to start');
    await page.evaluate(() => { Module.plummetFrames.length = 0; });
    const end = Date.now() + 5000;
    for (let side = -1; Date.now() < end; side = -side) await drag(page, PHONE, [0, -300], [side * 250, -300], 0.5);
    const frames = await page.evaluate(() => Module.plummetFrames.slice());
    const work = frames.map(([, spent]) => spent).sort((a, b) => a - b);
    const seconds = (frames.at(-1)[0] - frames[0][0]) / 1000;
    return { p95: work[Math.floor(work.length * 0.95)], fps: (frames.length - 1) / seconds };
  } finally {
    await browser.close();
  }
}

const server = await serve(dir);
try {
  const loopback = [];
  let files = new Set();
  for (let i = 0; i < 5; ++i) {
    const visit = await firstVisit(server.url);
    loopback.push(visit.ms);
    files = new Set([...files, ...visit.files]);
  }
  let bytes = 0;
  for (const file of files) bytes += gzip(await readFile(join(dir, file))).length;
  console.log(`web bytes_gzip ${bytes}`);
  console.log(`web first_frame_ms ${median(loopback).toFixed(0)}`);
  const slow = [];
  for (let i = 0; i < 5; ++i) slow.push((await firstVisit(server.url, { bitsPerSecond: 10e6, latencyMs: 60 })).ms);
  console.log(`web first_frame_slow_ms ${median(slow).toFixed(0)}`);
  const play = await playedLevel(server.url);
  console.log(`web frame_work_p95_ms ${play.p95.toFixed(2)}`);
  console.log(`web fps ${play.fps.toFixed(1)}`);
} finally {
  await server.close();
}
