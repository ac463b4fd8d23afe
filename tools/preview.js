// Sheets for looking at the artwork: the map with every overlay and circle in
// place, the question panel pictures and the flags. Written to tools/preview/.
import { readFileSync, mkdirSync, writeFileSync } from 'node:fs';
import { PNG } from 'pngjs';
import { countries, nn } from './lib/countries.js';

const assets = new URL('../assets/', import.meta.url);
const out = new URL('./preview/', import.meta.url);
const read = (name) => PNG.sync.read(readFileSync(new URL(name, assets)));

// Draws `src` over `dst` at (x, y) with alpha blending.
function over(dst, src, x0, y0) {
  for (let y = 0; y < src.height; y++) for (let x = 0; x < src.width; x++) {
    const dx = x0 + x;
    const dy = y0 + y;
    if (dx < 0 || dy < 0 || dx >= dst.width || dy >= dst.height) continue;
    const s = (y * src.width + x) * 4;
    const d = (dy * dst.width + dx) * 4;
    const a = src.data[s + 3] / 255;
    for (let k = 0; k < 3; k++) dst.data[d + k] = Math.round(src.data[s + k] * a + dst.data[d + k] * (1 - a));
    dst.data[d + 3] = 255;
  }
}

function composite(kind, zoom) {
  const suffix = zoom === 2 ? '@2x' : '';
  const map = read(`carte${suffix}.png`);
  for (const c of countries) over(map, read(`${kind}/${kind}_${nn(c.index)}${suffix}.png`), c.pays.left * zoom, c.pays.top * zoom);
  const rond = read(`rond${suffix}.png`);
  for (const c of countries) over(map, rond, c.rond.left * zoom, c.rond.top * zoom);
  return map;
}

mkdirSync(out, { recursive: true });
writeFileSync(new URL('composite_pays.png', out), PNG.sync.write(composite('pays', 1)));
writeFileSync(new URL('composite_pays@2x.png', out), PNG.sync.write(composite('pays', 2)));
writeFileSync(new URL('composite_inv.png', out), PNG.sync.write(composite('inv', 1)));
