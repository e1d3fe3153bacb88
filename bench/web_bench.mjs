// The browser build's figures for `./run bench`: a frame of the island in the rain with the day card
// turning, in chromium, against the desktop build's frame of the same state (bench/web_frame_bench.cpp,
// run as `ENGINE_BENCH --web-hub-frame` before each page load), both on the wall clock, and the size
// of the page's download.
//   node bench/web_bench.mjs [ENGINE_BENCH]
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync, readdirSync, statSync } from 'node:fs';
import path from 'node:path';
import { GamePage, launchBrowser, pageDir, repo, serve } from '../tests/web/harness.mjs';

// As in bench/web_frame_bench.cpp.
const SEED = 2;
const FRAMES = 120;
const REPETITIONS = 5;

function printFigure(name, value, goal, sign = '<=') {
  const met = sign === '<=' ? value <= goal : value >= goal;
  console.log(`bench ${name} ${value.toFixed(3)}   goal ${sign} ${goal}${met ? '' : '   MISSED'}`);
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The page's frame, in a fresh tab and saved game played to the measured state by the script.
async function pageFrameMs(browser, server, script) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  try {
    const game = await GamePage.open(context, server.url, { seed: SEED, trace: false, script });
    const exit = await game.scriptExit({ timeout: 120000 });
    if (exit !== 0) throw new Error(`bench/web_hub.txt ended with ${exit}:\n${game.lines.slice(-5).join('\n')}`);
    return await game.page.evaluate((frames) => window.island.frameCost(frames), FRAMES);
  } finally {
    await context.close();
  }
}

// The desktop's frame of the same state, in a process of its own.
const desktopFrameMs = (engineBench) => Number(execFileSync(engineBench, ['--web-hub-frame'], { encoding: 'utf8' }).trim());

// What a first visit downloads (the page's folder holds nothing else) as the server sends it to a
// browser that takes brotli: its precompressed twin where it has one (web/seal_site.py). Of the
// languages' pictures with words (pictures-CODE.*.json) a visit fetches and keeps only its own, so
// only the largest of them counts: the figure is that of the language that weighs most.
const LANGUAGE_PICTURES = /^pictures-.*\.json$/;
function downloadBytes(dir) {
  let total = 0, language = 0;
  for (const entry of readdirSync(dir, { withFileTypes: true })) {
    const file = path.join(dir, entry.name);
    if (entry.isDirectory()) {
      total += downloadBytes(file);
    } else if (entry.isFile() && !/\.(br|gz)$/.test(entry.name)) {
      const bytes = statSync(existsSync(file + '.br') ? file + '.br' : file).size;
      if (LANGUAGE_PICTURES.test(entry.name)) language = Math.max(language, bytes);
      else total += bytes;
    }
  }
  return total + language;
}

const dir = pageDir();
const server = await serve(dir);
const browser = await launchBrowser();
try {
  // Both sides in turn, so that they meet the same machine load.
  const script = readFileSync(path.join(repo, 'bench/web_hub.txt'), 'utf8');
  const engineBench = process.argv[2];
  const web = [], desktop = [];
  for (let i = 0; i < REPETITIONS; ++i) {
    if (engineBench) desktop.push(desktopFrameMs(engineBench));
    web.push(await pageFrameMs(browser, server, script));
  }
  printFigure('web_hub_frame_ms', median(web), 16.7);
  if (engineBench) printFigure('web_hub_frame_ratio', median(web) / median(desktop), 1.5);
  printFigure('web_download_mb', downloadBytes(dir) / (1024 * 1024), 1.5);
} finally {
  await browser.close();
  await server.close();
}
