// `make test-web`: the web build played end to end in headless Chromium at a phone's size. A first visit
// shows a loading sign until the game's first frame, and says so, with a button to try again, when the game
// cannot be fetched offline; the page loads over a local server and shows the menu with its title; a drag starts the level and play goes on until
// the level's state changes; a setting changed in the menu is still there after a reload, and after a spell
// of failing writes to IndexedDB; the level field takes a number from a phone's keyboard; the settings'
// fullscreen switch and F11 fill the screen; a hidden tab pauses; a second tab plays without saving; and
// with the server stopped, a second load plays from the service worker's store.
// Usage: node test_web.mjs PAGE_DIR. Prints one line per check and "N passed, M failed" last.
import { drag, launch, object, PHONE, sleep, state, tap, waitFor, WIDE } from './browser.mjs';
import { serve } from './serve.mjs';

const dir = process.argv[2];
const results = { passed: 0, failed: 0 };

async function check(name, body) {
  try {
    await body();
    results.passed += 1;
    console.log(`ok - ${name}`);
  } catch (error) {
    results.failed += 1;
    console.log(`FAIL - ${name}: ${error.message}`);
  }
}

function expect(condition, what) {
  if (!condition) throw new Error(what);
}

// How much of the picture is in the title's golden yellow, and how many colours it has in all: a blank or
// failed page has one or two.
async function lookAt(page) {
  const png = await page.screenshot({ encoding: 'base64' });
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const colours = new Set();
    let golden = 0;
    for (let i = 0; i < pixels.length; i += 4) {
      const [r, g, b] = [pixels[i], pixels[i + 1], pixels[i + 2]];
      colours.add((r << 16) | (g << 8) | b);
      if (r > 220 && g > 150 && g < 215 && b < 90) golden += 1;
    }
    return { colours: colours.size, golden: golden / (pixels.length / 4) };
  }, png);
}

const inMenu = (s) => s.scene === 'Main' && s.frame > 10 && object(s, 'Canvas/Menu')?.active;

// A first visit in a context of its own (no cache, no service worker) whose requests for the game's code
// wait until open(through) is called: then and from then on they go through, or fail as a lost network
// makes them fail, as through says.
async function heldVisit(browser, viewport) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  await page.setRequestInterception(true);
  let through = false;
  let opened;
  const gate = new Promise((resolve) => { opened = resolve; });
  page.on('request', (request) => {
    const code = request.url().endsWith('.wasm');
    (code ? gate : Promise.resolve())
      .then(() => (code && !through ? request.abort('internetdisconnected') : request.continue()))
      .catch(() => {});  // the page closed meanwhile
  });
  await page.goto(`${server.url}plummet.html`, { waitUntil: 'domcontentloaded' });
  const open = (pass) => {
    through = pass;
    opened();
  };
  return { context, page, open };
}

// The loading sign as the player sees it: its words and the box its shown parts cover, or null once gone.
function sign(page) {
  return page.evaluate(() => {
    const element = document.getElementById('loading');
    if (!element) return null;
    const shown = [...element.children].filter((child) => !child.hidden).map((child) => child.getBoundingClientRect());
    return {
      text: element.innerText, failed: element.className === 'failed',
      left: Math.min(...shown.map((r) => r.left)), right: Math.max(...shown.map((r) => r.right)),
      top: Math.min(...shown.map((r) => r.top)), bottom: Math.max(...shown.map((r) => r.bottom)),
      button: element.querySelector('button').hidden ? null : element.querySelector('button').getBoundingClientRect().toJSON(),
    };
  });
}

const server = await serve(dir);
const browser = await launch();
let page = await browser.newPage();
const problems = [];
page.on('pageerror', (error) => problems.push(error.message));
await page.setViewport(PHONE);

try {
  for (const viewport of [PHONE, WIDE]) {
    await check(`a first visit shows the loading sign, centred and whole, until the first frame (${viewport.width}x${viewport.height})`, async () => {
      const visit = await heldVisit(browser, viewport);
      try {
        const shown = await sign(visit.page);
        expect(shown && /PLUMMET/.test(shown.text) && /Loading/.test(shown.text), `the sign says "${shown?.text}"`);
        expect(shown.left >= 0 && shown.top >= 0 && shown.right <= viewport.width && shown.bottom <= viewport.height,
          `the sign runs off the page: ${JSON.stringify(shown)}`);
        const middle = [(shown.left + shown.right) / 2 - viewport.width / 2, (shown.top + shown.bottom) / 2 - viewport.height / 2];
        expect(Math.abs(middle[0]) < 2 && Math.abs(middle[1]) < 2, `the sign is off the middle by ${middle}`);
        visit.open(true);
        await waitFor(visit.page, inMenu, 'the menu');
        expect(await sign(visit.page) === null, 'the sign is still on the page over the game');
      } finally {
        await visit.context.close();
      }
    });
  }

  await check('a first visit offline says the game could not load, and its button loads it with the network back', async () => {
    const visit = await heldVisit(browser, PHONE);
    try {
      await visit.page.waitForFunction(() => window.Module && Module.plummetFrameDone, { timeout: 10000 });
      await visit.page.setOfflineMode(true);
      visit.open(false);
      await visit.page.waitForFunction(() => document.getElementById('loading')?.className === 'failed', { timeout: 10000 })
        .catch(() => { throw new Error('no word of the failure'); });
      const shown = await sign(visit.page);
      expect(/could not load/.test(shown.text) && /offline/.test(shown.text) && !/Loading/.test(shown.text),
        `the sign says "${shown.text}"`);
      expect(shown.button && shown.bottom <= PHONE.height, `no button to try again on the page: ${JSON.stringify(shown)}`);
      await visit.page.setOfflineMode(false);
      visit.open(true);
      await visit.page.touchscreen.tap(shown.button.x + shown.button.width / 2, shown.button.y + shown.button.height / 2);
      await waitFor(visit.page, inMenu, 'the menu after trying again');
    } finally {
      await visit.context.close();
    }
  });

  await check('the page shows the menu with its title', async () => {
    await page.goto(`${server.url}plummet.html`);
    const s = await waitFor(page, inMenu, 'the menu');
    expect(object(s, 'Canvas/Menu/Title')?.text === 'PLUMMET', 'no title in the menu');
    const look = await lookAt(page);
    expect(look.colours > 500, `a blank picture: ${look.colours} colours`);
    expect(look.golden > 0.005, `no golden title in the picture: ${(look.golden * 100).toFixed(2)} %`);
  });

  await check('a drag starts the level and play goes on until its state changes', async () => {
    const before = await state(page);
    await drag(page, PHONE, [0, -300], [250, -300], 0.4);
    await waitFor(page, (s) => !object(s, 'Canvas/Menu')?.active, 'the menu to go');
    // Steer from side to side until the ball has landed, scored, died or won.
    const end = Date.now() + 30000;
    let s = await state(page);
    for (let side = -1; s.ball.state === before.ball.state && s.main.Score === 0 && Date.now() < end; side = -side) {
      await drag(page, PHONE, [0, -300], [side * 300, -300], 0.5);
      s = await state(page);
    }
    expect(s.ball.state !== before.ball.state || s.main.Score > 0,
      `the ball stayed ${s.ball.state} with score ${s.main.Score}`);
  });

  await check('a setting changed in the menu is kept across a reload', async () => {
    await page.reload();
    let s = await waitFor(page, inMenu, 'the menu after a reload');
    const large = s.prefs.largeText;
    await tap(page, PHONE, object(s, 'Canvas/Menu/SettingsButton').position);
    s = await waitFor(page, (t) => object(t, 'Canvas/Menu/Settings')?.active, 'the settings panel');
    await tap(page, PHONE, object(s, 'Canvas/Menu/Settings/LargeTextButton').position);
    await waitFor(page, (t) => t.prefs.largeText !== large, 'large text to switch');
    await sleep(500);
    await page.reload();
    s = await waitFor(page, inMenu, 'the menu after the second reload');
    expect(s.prefs.largeText !== large, `large text is ${s.prefs.largeText} again after the reload`);
    expect(s.prefs.currentLevel >= 1 && 'highScore' in s.prefs, 'the saved game is gone');
  });

  await check('a write to IndexedDB that keeps failing is tried every 5 s and when hidden, logged once, and the newest lands', async () => {
    const said = [];
    const listen = (message) => said.push(message.text());
    page.on('console', listen);
    await page.reload();
    let s = await waitFor(page, inMenu, 'the menu after a reload');
    const before = { large: s.prefs.largeText, motion: s.prefs.reducedMotion };
    // The store refuses every write until told otherwise, as a full quota does.
    await page.evaluate(() => {
      const real = FS.syncfs;
      window.saveTries = 0;
      window.savesFail = true;
      FS.syncfs = function (populate, done) {
        if (populate || !window.savesFail) return real.call(FS, populate, done);
        window.saveTries += 1;
        setTimeout(() => done(new Error('the quota is full')), 0);
      };
    });
    await tap(page, PHONE, object(s, 'Canvas/Menu/SettingsButton').position);
    s = await waitFor(page, (t) => object(t, 'Canvas/Menu/Settings')?.active, 'the settings panel');
    await tap(page, PHONE, object(s, 'Canvas/Menu/Settings/LargeTextButton').position);
    await waitFor(page, (t) => t.prefs.largeText !== before.large, 'large text to switch');
    await sleep(1500);
    await tap(page, PHONE, object(s, 'Canvas/Menu/Settings/ReducedMotionButton').position);
    await waitFor(page, (t) => t.prefs.reducedMotion !== before.motion, 'less motion to switch');
    await sleep(1000);
    const tries = () => page.evaluate(() => window.saveTries);
    expect(await tries() === 1, `${await tries()} writes in the first 2.5 s of failures, not 1`);
    await sleep(3000);
    expect(await tries() === 2, `${await tries()} writes in the first 5.5 s of failures, not 2`);
    // The store works again, and a hidden page tries at once.
    await page.evaluate(() => {
      window.savesFail = false;
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await sleep(500);
    const failures = said.filter((line) => /cannot write them to IndexedDB/.test(line));
    expect(failures.length === 1, `the failure was logged ${failures.length} times: ${failures.join(' | ')}`);
    expect(said.some((line) => /written to IndexedDB again/.test(line)), 'no word that the saves work again');
    page.off('console', listen);
    await page.reload();
    s = await waitFor(page, inMenu, 'the menu after the last reload');
    expect(s.prefs.largeText !== before.large && s.prefs.reducedMotion !== before.motion,
      `the saved switches are ${s.prefs.largeText} and ${s.prefs.reducedMotion}, as before the failures`);
  });

  await check('the level field raises a phone\'s keyboard, takes a number from it, and GO jumps there', async () => {
    const field = (t) => object(t, 'Canvas/Menu/LevelNum')?.text;
    let s = await waitFor(page, inMenu, 'the menu');
    await tap(page, PHONE, object(s, 'Canvas/Menu/LevelNum').position);
    // A phone shows its keyboard for a focused text box of the page, never for the canvas.
    await page.waitForFunction(() => document.activeElement?.tagName === 'INPUT', { timeout: 5000 })
      .catch(() => { throw new Error('no text box of the page has the focus: a phone shows no keyboard'); });
    expect(await page.evaluate(() => document.activeElement.inputMode) === 'numeric', 'not a number keyboard');
    await page.keyboard.type('73');
    await page.keyboard.press('Backspace');
    s = await waitFor(page, (t) => field(t) === '7', 'the field to read 7', 5).catch(async () => {
      throw new Error(`the field reads "${field(await state(page))}"`);
    });
    await tap(page, PHONE, object(s, 'Canvas/Menu/LoadLevelButton').position);
    await waitFor(page, (t) => inMenu(t) && t.prefs.currentLevel === 7, 'level 7');
    expect(await page.evaluate(() => document.activeElement?.tagName !== 'INPUT'), 'the keyboard stays up after GO');
  });

  await check('the fullscreen switch and F11 fill the screen and give it back', async () => {
    const fullscreen = () => page.evaluate(() => document.fullscreenElement !== null);
    const label = (t) => object(t, 'Canvas/Menu/Settings/FullscreenButton/Label')?.text;
    let s = await state(page);
    await tap(page, PHONE, object(s, 'Canvas/Menu/SettingsButton').position);
    s = await waitFor(page, (t) => object(t, 'Canvas/Menu/Settings')?.active, 'the settings panel');
    expect(label(s) === 'Fullscreen: Off', `the switch says "${label(s)}"`);
    await tap(page, PHONE, object(s, 'Canvas/Menu/Settings/FullscreenButton').position);
    s = await waitFor(page, (t) => label(t) === 'Fullscreen: On', 'the switch to say On');
    expect(await fullscreen(), 'the switch says On but the page is not fullscreen');
    await page.keyboard.press('F11');
    s = await waitFor(page, (t) => label(t) === 'Fullscreen: Off', 'F11 to leave fullscreen');
    expect(!(await fullscreen()), 'the switch says Off but the page is fullscreen');
  });

  await check('a hidden tab pauses the game, which stays paused when it shows again', async () => {
    await page.reload();
    await waitFor(page, inMenu, 'the menu');
    await drag(page, PHONE, [0, -300], [200, -300], 0.4);
    await waitFor(page, (t) => !object(t, 'Canvas/Menu')?.active && !t.paused, 'play');
    const show = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await show(true);
    await show(false);
    const s = await waitFor(page, (t) => t.paused, 'the pause');
    await sleep(300);
    expect((await state(page)).paused, 'play went on by itself after the tab showed again');
    expect(object(s, 'Canvas/PauseScreen/Panel')?.active, 'no pause screen');
  });

  await check('a second tab plays without saving and says so', async () => {
    const second = await browser.newPage();
    second.on('pageerror', (error) => problems.push(error.message));
    await second.setViewport(PHONE);
    await second.goto(`${server.url}plummet.html`);
    const s = await waitFor(second, inMenu, 'the menu in the second tab');
    expect(/not saved/i.test(s.notice), `the notice says "${s.notice}"`);
    await second.close();
    expect(!/not saved/i.test((await state(page)).notice), 'the first tab says it does not save');
  });

  await check('with the server stopped, a second load plays from the service worker', async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await server.close();
    await page.close();
    page = await browser.newPage();
    page.on('pageerror', (error) => problems.push(error.message));
    await page.setViewport(PHONE);
    await page.goto(`${server.url}plummet.html`);
    const s = await waitFor(page, inMenu, 'the menu offline');
    expect(object(s, 'Canvas/Menu/Title')?.text === 'PLUMMET', 'no title offline');
  });

  await check('no script error on the page', async () => {
    expect(problems.length === 0, problems.join('; '));
  });
} finally {
  await browser.close();
  await server.close().catch(() => {});
}

console.log(`${results.passed} passed, ${results.failed} failed`);
process.exit(results.failed === 0 && results.passed > 0 ? 0 : 1);
