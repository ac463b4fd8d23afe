// Rasterises SVG text with librsvg, at 1× and at 2× for high-density screens.
import { execFileSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { dirname } from 'node:path';

export function svgToPng(svg, out) {
  mkdirSync(dirname(out), { recursive: true });
  execFileSync('rsvg-convert', ['--format=png', '-o', out], { input: svg });
}

export const at2x = (png) => png.replace(/\.png$/, '@2x.png');

// `draw(zoom)` returns the SVG of the picture at that zoom; both sizes are written.
export function pngPair(out, draw) {
  svgToPng(draw(1), out);
  svgToPng(draw(2), at2x(out));
}

export function svgDoc(w, h, zoom, viewBox, body) {
  return `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" `
    + `width="${w * zoom}" height="${h * zoom}" viewBox="${viewBox ?? `0 0 ${w} ${h}`}">${body}</svg>`;
}
