// The harness's own measures, on a page of its own: a blank canvas is caught as blank, a tap at a
// design point lands on that point of a canvas scaled to any size, and two screenshots are told
// apart where a picture is missing even when the rest is alike.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { GamePage, launchBrowser } from './harness.mjs';
import { compareScreens, decodePng, encodePng } from './png.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

async function canvasPage(style, draw) {
  const page = await browser.newPage({ viewport: { width: 1300, height: 700 } });
  await page.setContent(`<body style="margin:0"><canvas width="1024" height="768" style="${style}"></canvas></body>`);
  await page.evaluate(draw);
  return new GamePage(page, 'about:blank');
}

test('a blank canvas fails the screenshot check, a drawn one passes', async () => {
  const blank = await canvasPage('width:512px;height:384px', () => {
    const g = document.querySelector('canvas').getContext('2d');
    g.fillStyle = '#3a7bd5';
    g.fillRect(0, 0, 1024, 768);
  });
  await assert.rejects(blank.screenshot(), /looks blank: 1 colours/);
  const drawn = await canvasPage('width:512px;height:384px', () => {
    const g = document.querySelector('canvas').getContext('2d');
    const sky = g.createLinearGradient(0, 0, 1024, 768);
    sky.addColorStop(0, '#87ceeb');
    sky.addColorStop(1, '#f4a460');
    g.fillStyle = sky;
    g.fillRect(0, 0, 1024, 768);
  });
  const { colours } = await drawn.screenshot();
  assert.ok(colours >= 64, `${colours} colours`);
});

test('a tap at a design point reaches that point of a scaled, offset canvas', async () => {
  const game = await canvasPage('position:absolute;left:100px;top:40px;width:800px;height:600px', () => {
    const canvas = document.querySelector('canvas');
    window.taps = [];
    canvas.addEventListener('pointerdown', (e) => {
      const box = canvas.getBoundingClientRect();
      window.taps.push([(e.clientX - box.left) * 1024 / box.width, 768 - (e.clientY - box.top) * 768 / box.height]);
    });
  });
  const points = [[2, 2], [512, 384], [1000, 700], [31, 745]];
  for (const [x, y] of points) await game.tap(x, y);
  const taps = await game.page.evaluate(() => window.taps);
  taps.forEach(([x, y], i) => {
    assert.ok(Math.abs(x - points[i][0]) <= 1.5 && Math.abs(y - points[i][1]) <= 1.5, `tap ${points[i]} landed at ${x},${y}`);
  });
});

test('screenshots compared: alike is 0 apart, a small shift is close, a missing picture shows in its tile and in red', () => {
  const width = 256, height = 192;
  // Stripes, a square of a picture, a one-pixel shift of it and the picture gone.
  const paint = (shift, square) => {
    const rgb = Buffer.alloc(width * height * 3);
    for (let y = 0; y < height; ++y) {
      for (let x = 0; x < width; ++x) {
        const i = (y * width + x) * 3;
        const inSquare = square && x >= 160 + shift && x < 200 + shift && y >= 20 && y < 60;
        rgb[i] = inSquare ? 230 : 40 + ((x >> 3) % 2) * 60;
        rgb[i + 1] = inSquare ? 60 : 90;
        rgb[i + 2] = inSquare ? 40 : 160;
      }
    }
    return encodePng(width, height, rgb);
  };
  const expected = paint(0, true);
  assert.deepEqual(Object.values(compareScreens(expected, expected)).slice(0, 3), [0, 0, 0]);
  const shifted = compareScreens(paint(1, true), expected);
  assert.ok(shifted.mean < 5 && shifted.worstTile < 60, JSON.stringify(shifted));
  const missing = compareScreens(paint(0, false), expected);
  assert.ok(missing.mean < 5, 'the whole picture is close');
  assert.ok(missing.worstTile > 60, `worst tile ${missing.worstTile}`);
  const diff = decodePng(missing.diff);
  const at = (x, y) => [...diff.pixels.subarray((y * width + x) * 3, (y * width + x) * 3 + 3)];
  assert.deepEqual(at(180, 40), [255, 0, 0], 'the missing picture is red');
  assert.notDeepEqual(at(20, 150), [255, 0, 0]);
});
