// Headless Chromium for the web build's tests and benchmarks, driven by puppeteer-core: the chromium on
// PATH (or $CHROMIUM), a fresh profile each launch, the page at a phone's size with touch, and helpers that
// read the game's state dump and touch the screen in the game's own canvas units.
import { execFileSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';

export const PHONE = { width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
export const WIDE = { width: 1280, height: 720, deviceScaleFactor: 1, isMobile: false, hasTouch: false };

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no chromium on PATH (install it, or set CHROMIUM)');
}

export async function launch() {
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--autoplay-policy=no-user-gesture-required'];
  // Chromium refuses to start as root without it; a user's run keeps the sandbox.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromiumPath(), headless: true, args });
}

// The game's state dump, or null before the game runs.
export async function state(page) {
  const text = await page.evaluate(() => (window.Module && Module.plummetState ? Module.plummetState() : ''));
  return text ? JSON.parse(text) : null;
}

export async function waitFor(page, test, what, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const s = await state(page).catch(() => null);
    if (s && test(s)) return s;
    if (Date.now() > end) throw new Error(`timed out after ${seconds} s waiting for ${what}`);
    await sleep(50);
  }
}

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

export function object(s, path) {
  return s.objects.find((o) => o.path === path);
}

// A point of the game's 1080 × 1920 canvas (centre origin, y up) in page pixels: the picture keeps its
// 9:16 shape in the middle of the viewport.
export function pagePoint(viewport, [x, y]) {
  const scale = Math.min(viewport.width / 1080, viewport.height / 1920);
  return { x: viewport.width / 2 + x * scale, y: viewport.height / 2 - y * scale };
}

export async function tap(page, viewport, at) {
  const p = pagePoint(viewport, at);
  await page.touchscreen.touchStart(p.x, p.y);
  await sleep(80);
  await page.touchscreen.touchEnd();
  await sleep(80);
}

// A finger from one canvas point to another over about seconds.
export async function drag(page, viewport, from, to, seconds) {
  const a = pagePoint(viewport, from);
  const b = pagePoint(viewport, to);
  const steps = Math.max(2, Math.round(seconds * 60));
  await page.touchscreen.touchStart(a.x, a.y);
  for (let i = 1; i <= steps; ++i) {
    await page.touchscreen.touchMove(a.x + ((b.x - a.x) * i) / steps, a.y + ((b.y - a.y) * i) / steps);
    await sleep((seconds * 1000) / steps);
  }
  await page.touchscreen.touchEnd();
}
