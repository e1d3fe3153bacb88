// The browser build's figures for `./run bench`: a frame of the island in the rain with the day card
// turning, in chromium, against the desktop build's frame of the same state (bench/web_frame_bench.cpp,
// its "bench web_hub_desktop_ms" line in the log given), and the size of the page's download.
//   node bench/web_bench.mjs [DESKTOP_BENCH_LOG]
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

// Each repetition a fresh tab and saved game, played to the measured state by the script.
async function pageFrameMs(browser, server) {
  const script = readFileSync(path.join(repo, 'bench/web_hub.txt'), 'utf8');
  const costs = [];
  for (let i = 0; i < REPETITIONS; ++i) {
    const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
    try {
      const game = await GamePage.open(context, server.url, { seed: SEED, trace: false, script });
      const exit = await game.scriptExit({ timeout: 120000 });
      if (exit !== 0) throw new Error(`bench/web_hub.txt ended with ${exit}:\n${game.lines.slice(-5).join('\n')}`);
      costs.push(await game.page.evaluate((frames) => window.island.frameCost(frames), FRAMES));
    } finally {
      await context.close();
    }
  }
  return median(costs);
}

// Every file the page loads (its folder holds nothing else) as the server sends it to a browser
// that takes brotli: its precompressed twin where it has one (web/seal_site.py).
function downloadBytes(dir) {
  let total = 0;
  for (const entry of readdirSync(dir, { withFileTypes: true })) {
    const file = path.join(dir, entry.name);
    if (entry.isDirectory()) total += downloadBytes(file);
    else if (entry.isFile() && !/\.(br|gz)$/.test(entry.name)) total += statSync(existsSync(file + '.br') ? file + '.br' : file).size;
  }
  return total;
}

function desktopFrameMs(log) {
  if (!log) return undefined;
  const line = readFileSync(log, 'utf8').split('\n').find((l) => l.startsWith('bench web_hub_desktop_ms '));
  return line ? Number(line.split(/\s+/)[2]) : undefined;
}

const dir = pageDir();
const server = await serve(dir);
const browser = await launchBrowser();
try {
  const web = await pageFrameMs(browser, server);
  printFigure('web_hub_frame_ms', web, 16.7);
  const desktop = desktopFrameMs(process.argv[2]);
  if (desktop > 0) printFigure('web_hub_frame_ratio', web / desktop, 1.5);
  printFigure('web_download_mb', downloadBytes(dir) / (1024 * 1024), 1.5);
} finally {
  await browser.close();
  await server.close();
}
