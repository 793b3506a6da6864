// The web build in a phone-sized headless Chromium with touch: the main menu, the garage, a drive
// on the on-screen gas, the coins it earns kept across a reload, the back key, and a console
// without errors.
// Run by scripts/web-test.sh, which serves the page and names it in ZUV_WEB_URL.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { decodePng } from './Png.mjs';

const url = process.env.ZUV_WEB_URL;
// A phone: 360×640 CSS pixels at twice the density, touch, mobile viewport.
const phone = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };
// Where the layout puts them at that size, in CSS pixels.
const playButton = { x: 180, y: 220 };
const driveButton = { x: 180, y: 540 };
const gasPedal = { x: 310, y: 555 };

// The colour (0..255 channels) a widget's Image is painted in the shipped scene, so that a new
// palette does not need the test edited.
function paintOf(scene, path) {
  const content = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'content');
  let objects = JSON.parse(readFileSync(join(content, 'scenes', `${scene}.json`), 'utf8')).objects;
  let object;
  for (const name of path.split('/')) {
    object = objects.find((o) => o.name === name);
    assert.ok(object, `${scene} has ${path}`);
    objects = object.children || [];
  }
  const image = object.components.find((c) => c.type === 'Image');
  return image.fields.color.slice(0, 3).map((c) => Math.round(c * 255));
}

function chromiumOnPath() {
  return process.env.ZUV_CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

function near(actual, expected, tolerance = 12) {
  return actual.every((c, i) => Math.abs(c - expected[i]) <= tolerance);
}

// Resolves once the game's log has printed a line containing `text`.
function logLine(page, text, timeout = 60000) {
  return page.waitForEvent('console', { predicate: (m) => m.text().includes(text), timeout });
}

async function carPosition(page) {
  const text = await page.evaluate(() => Module.UTF8ToString(Module._zuv_test_car_position()));
  return text ? text.split(' ').map(Number) : null;
}

const coins = (page) => page.evaluate(() => Module._zuv_test_coins());

// Takes screenshots until the pixel at `at` (CSS pixels) has `colour`; the last one found.
async function waitForColour(page, at, colour, timeout = 15000) {
  const end = Date.now() + timeout;
  let found;
  do {
    const shot = decodePng(await page.screenshot());
    assert.equal(shot.width, phone.viewport.width * 2, 'the canvas fills the screen in device pixels');
    found = shot.pixel(at.x * 2, at.y * 2);
    if (near(found, colour)) return found;
  } while (Date.now() < end);
  return found;
}

test('the game plays in a phone browser', { timeout: 240000 }, async (t) => {
  assert.ok(url, 'ZUV_WEB_URL names the served page');
  const profile = mkdtempSync(join(tmpdir(), 'zuv-web-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumOnPath(),
    headless: true,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
    ...phone,
  });
  const problems = [];
  const page = context.pages()[0] || (await context.newPage());
  page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
  page.on('pageerror', (e) => problems.push(e.message));
  try {
    await t.test('the main menu appears with its Play button', async () => {
      const started = Date.now();
      const menu = logLine(page, 'Loaded scene MainMenu');
      await page.goto(url);
      await menu;
      console.log(`# start-up to the main menu: ${Date.now() - started} ms`);
      // The button's blue, beside its label, once the menu has faded in.
      const paint = paintOf('MainMenu', 'Canvas/PlayButton');
      const colour = await waitForColour(page, { x: playButton.x - 75, y: playButton.y - 10 }, paint);
      assert.ok(near(colour, paint), `Play is drawn where the layout puts it in ${paint}, found ${colour}`);
    });

    await t.test('a tap on Play reaches the garage', async () => {
      const garage = logLine(page, 'Loaded scene City');
      await page.touchscreen.tap(playButton.x, playButton.y);
      await garage;
      const colour = await waitForColour(page, { x: driveButton.x - 80, y: driveButton.y - 10 }, [9, 130, 27]);
      assert.ok(near(colour, [9, 130, 27]), `the garage's Drive button is shown, found ${colour}`);
      assert.equal(await coins(page), 0, 'a fresh profile starts with no coins');
    });

    let earned = 0;
    await t.test('holding the on-screen gas drives the car and earns coins', async () => {
      await page.touchscreen.tap(driveButton.x, driveButton.y);
      await page.waitForFunction(() => Module.UTF8ToString(Module._zuv_test_car_position()) !== '', null,
        { timeout: 20000 });
      const before = await carPosition(page);
      const cdp = await context.newCDPSession(page);
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ ...gasPedal, id: 1 }] });
      await page.waitForFunction(() => Module._zuv_test_coins() > 0, null, { timeout: 30000 });
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      const after = await carPosition(page);
      const moved = Math.hypot(after[0] - before[0], after[2] - before[2]);
      assert.ok(moved > 10, `the car moved ${moved.toFixed(1)} m from ${before} to ${after}`);
      // Frame time in the city, on the browser's software WebGL.
      const frame = await page.evaluate(() => new Promise((done) => {
        let n = 0;
        const start = performance.now();
        const step = () => (++n === 120 ? done((performance.now() - start) / 120) : requestAnimationFrame(step));
        requestAnimationFrame(step);
      }));
      console.log(`# frame time in the city: ${frame.toFixed(1)} ms`);
    });

    await t.test('the coins earned survive a reload', async () => {
      // The car rolls on, picking up more, until it comes to rest; then the store's writes land.
      await page.waitForFunction(() => {
        const at = Module.UTF8ToString(Module._zuv_test_car_position()).split(' ').map(Number);
        const last = window.zuvLastPosition;
        window.zuvLastPosition = at;
        return last && Math.hypot(at[0] - last[0], at[2] - last[2]) < 0.05;
      }, null, { polling: 500, timeout: 30000 });
      earned = await coins(page);
      assert.ok(earned > 0);
      await page.waitForFunction(() => !Module.zuvStoreWrites, null, { timeout: 10000 });
      const menu = logLine(page, 'Loaded scene MainMenu');
      await page.reload();
      await menu;
      assert.equal(await coins(page), earned);
    });

    await t.test("the phone's back key takes the city back to the main menu", async () => {
      const city = logLine(page, 'Loaded scene City');
      await waitForColour(page, { x: playButton.x - 75, y: playButton.y - 10 }, [51, 128, 230]);
      await page.touchscreen.tap(playButton.x, playButton.y);
      await city;
      await waitForColour(page, { x: driveButton.x - 80, y: driveButton.y - 10 }, [9, 130, 27]);
      const menu = logLine(page, 'Loaded scene MainMenu');
      await page.evaluate(() => history.back());  // what the phone's back key does to a page
      await menu;
    });

    await t.test('the console shows no error', () => {
      assert.deepEqual(problems, []);
    });
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  }
});
